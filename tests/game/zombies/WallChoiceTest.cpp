/*
 * Checks which wall segment a zombie picks as it spawns and where that choice sends it. The tests
 * first change the wall tables in Passive, since Spawn has already made the choice when it
 * returns, and then read targetWall, mapSide and state. Segments 0 to 4 stand on the +z side, 5 to
 * 9 on -z, 10 to 15 on -x and 16 to 21 on +x, while mapSide counts 0 for +z, 1 for +x, 2 for -z
 * and 3 for -x.
 */
#include <gtest/gtest.h>

#include "ZombieField.h"
#include "game/defences/Walls.h"

namespace {

using WallChoice = ZombieField;

TEST_F(WallChoice, ABreachWithinReachWinsOverANearerIntactSegment) {
    // From (0, 64) a breach draws a zombie within 36 units; segment 2 is the nearest intact one.
    struct Case {
        float breachZ;
        bool takesBreach;
    };
    // Segment 2 at z 40 is 24 units off. A breach at z 29 is 35 off and still wins; at z 27 it is
    // 37 off and loses.
    for (const Case& c : {Case{29, true}, Case{27, false}}) {
        Passive::wallPosns[6] = {0, 0, c.breachZ};  // a broken segment at that distance
        Passive::wallHealths[6] = 0;
        Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 64});
        EXPECT_EQ(zombie.targetWall, c.takesBreach ? 6 : 2) << "breach at z " << c.breachZ;
        EXPECT_EQ(zombie.mapSide, 0) << "its side stays that of the nearest intact segment";
        zombie.dead = true;
        zombie.RemoveZombie();
    }
}

TEST_F(WallChoice, TheLowerIndexWinsATieAndHoundsKeepToTheirSideWhateverItsHealth) {
    Passive::wallPosns[2] = {0, 0, 40};
    Passive::wallPosns[3] = {10, 0, 40};
    // Both segments lie 5 to the side and 20 ahead of this zombie, an exact tie.
    EXPECT_EQ(Spawn(Zombie::ZOMBIE, {5, 0, 60}).targetWall, 2);
    Passive::wallHealths[17] = Passive::wallHealths[18] = 0;
    // Segment 17 is at z -20 and 18 at about -6.7, so from z -15 segment 17 is the nearer, by 5 to
    // 8.3.
    Zombie& dog = Spawn(Zombie::DOG, {60, 0, -15});
    EXPECT_EQ(dog.mapSide, 1);
    EXPECT_EQ(dog.targetWall, 17) << "a dog leaps a breach rather than walk through it";
}

TEST_F(WallChoice, MapSidesFollowTheirOwnLopsidedLines) {
    struct Case {
        Vec3 at;
        int side;
    };
    // Neighbouring cases bracket a dividing line, such as z -59.8 and -60 for side 2. The last
    // point lies past both the +x and the -z line, and +x wins.
    for (const Case& c : {Case{{0, 0, 64}, 0}, Case{{60, 0, 0}, 1}, Case{{57.4f, 0, 0}, 0}, Case{{0, 0, -60}, 2},
                          Case{{0, 0, -59.8f}, 0}, Case{{-55, 0, 61}, 0}, Case{{-55, 0, 59}, 3}, Case{{-57, 0, 61}, 3},
                          Case{{60, 0, -61}, 1}}) {
        Zombie& dog = Spawn(Zombie::DOG, c.at);
        EXPECT_EQ(dog.mapSide, c.side) << c.at.x << ", " << c.at.z;
        dog.dead = true;
        dog.RemoveZombie();
    }
}

TEST_F(WallChoice, AWalkThatWouldCutAcrossTheRingGoesRoundTheCorner) {
    // A zombie north of the ring, with the only breach on the east side.
    Passive::wallHealths[19] = 0;
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {33, 0, 46});
    // Segment 19 is about 39 units away and intact segment 4 only 7, so the 36 units measured from
    // (0, 64) are not a limit that holds from every place.
    ASSERT_EQ(zombie.targetWall, 19);
    EXPECT_EQ(zombie.mapSide, 0);
    ASSERT_TRUE(zombie.moveToCorner);
    EXPECT_EQ(zombie.cornerWaypoint, Passive::wallCorners[0]);
    EXPECT_EQ(zombie.nextMapSide, 1);
    for (int i = 0; i < 400 && zombie.moveToCorner; ++i) Tick();
    EXPECT_FALSE(zombie.moveToCorner);
    EXPECT_EQ(zombie.mapSide, 1) << "round the corner it is on the east side";
}

TEST_F(WallChoice, WithNoWallEveryoneMakesForTheChicken) {
    Passive::wallLevel = 0;
    EXPECT_EQ(Spawn(Zombie::ZOMBIE, {0, 0, 64}).state, Zombie::FOLLOWING);
    Passive::wallLevel = 1;
    Passive::wallHealths.fill(0);
    Zombie& far = Spawn(Zombie::GIANT, {0, 0, 64});
    EXPECT_EQ(far.state, Zombie::MOVETOWALL) << "the nearest breach is within reach";
}

TEST_F(WallChoice, ZombiesThroughABreachAreDealtTheEightInnerPointsInTurn) {
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    Zombie::findShuffle = 0;
    std::vector<Vec3> points;
    for (int i = 0; i < 9; ++i) {
        // Reloading out of JUMPING is what draws the next point; no tick is needed.
        zombie.Reload(Zombie::JUMPING, 0);
        points.push_back(zombie.findPlayerPoint);
        EXPECT_EQ(zombie.state, Zombie::FINDPLAYER);
    }
    EXPECT_EQ(points[0], Vec3(32, 0, 0));
    EXPECT_EQ(points[1], Vec3(0, 0, -35));
    EXPECT_EQ(points[8], points[0]);
    Zombie::findShuffle = 10001;
    zombie.Reload(Zombie::JUMPING, 0);
    // Only the second draw is checked: a count running on to 10002 would give index 2 of the
    // eight, not index 0.
    zombie.Reload(Zombie::JUMPING, 0);
    EXPECT_EQ(zombie.findPlayerPoint, Vec3(32, 0, 0)) << "the count starts again past 10000";
}

}  // namespace
