/*
 * Covers explosions and the flights they cause. Explode picks zombies in reach and has some
 * thrown; Catapult works out an end point with FlyLocation and ThrowZombie enters the flight in a
 * table, flyList and flyEnds, with numFlying as its count. FlyingZombiesUpdate then moves or lands
 * them as the clock advances. Landing sets the zombie's next state, which depends on whether
 * InsideWalls finds the point within the ring. Distances are random but seeded, so tests that
 * compare throws call ResetSeeds first.
 */
#include <cmath>

#include "EffectsFixture.h"
#include "game/zombies/Ground.h"
#include "game/zombies/InsideWalls.h"

namespace {

using Passive::Explode;

TEST_F(EffectsTest, BlastHurtsTwoAndThrowsTheRestWithinItsReach) {
    // The first two in list order are hurt, not thrown; the reach is measured on the ground only.
    Zombie& first = Add({1, 0, 0});
    Zombie& second = Add({0, 0, 2});
    // The reach of 8 is exclusive: 7.9 is thrown and exactly 8 is not. The diagonal one is under 8
    // along both axes, so it is the true distance that counts.
    Zombie& third = Add({7.9f, 0, 0});
    Zombie& outside = Add({8, 0, 0});
    Zombie& diagonal = Add({5.7f, 0, 5.7f});  // 8.06 away
    Explode({0, 0, 0});
    EXPECT_EQ(first.state, Zombie::FOLLOWING);
    EXPECT_EQ(second.state, Zombie::FOLLOWING);
    EXPECT_EQ(third.state, Zombie::FLYING);
    EXPECT_EQ(outside.state, Zombie::FOLLOWING);
    EXPECT_EQ(diagonal.state, Zombie::FOLLOWING);
    EXPECT_EQ(Passive::numFlying, 1);
}

TEST_F(EffectsTest, BlastLeavesStatuesShamansLaddersAndHeldZombiesWhereTheyAre) {
    // These two use up the places of those who are merely hurt. Without them the statue and the
    // shaman would take those places and stay on the ground for the wrong reason.
    Add({1, 0, 0});
    Add({1, 0, 1});
    Zombie& statue = Add({2, 0, 0});
    statue.stone = true;
    Zombie& shaman = Add({2, 0, 1}, Zombie::SHAMAN);
    Zombie& ladder = Add({2, 0, 2}, Zombie::LADDER);
    Zombie& spiked = Add({2, 0, 3});
    spiked.state = Zombie::SPIKED;
    Explode({0, 0, 0});
    EXPECT_EQ(Passive::numFlying, 0);
    EXPECT_EQ(statue.state, Zombie::FOLLOWING);
    EXPECT_EQ(spiked.state, Zombie::SPIKED);
    EXPECT_EQ(shaman.state, Zombie::FOLLOWING);
    EXPECT_EQ(ladder.state, Zombie::FOLLOWING);
}

TEST_F(EffectsTest, ThrowGoesAwayFromTheBlastAndRises) {
    const Vec3 start{3, Zombie::BASEHEIGHT, 4};
    const Vec3 end = Passive::FlyLocation(start, {0, 0, 0});
    // The length includes the rise, so the limits apply along the slope and not on the ground. The
    // lower limit can be reached, the upper cannot.
    const float reach = Length(end - start);
    EXPECT_GE(reach, Passive::MINTHROW);
    EXPECT_LT(reach, Passive::MAXTHROW);
    // Out along the line from the blast, and up by 1.8 for every 5 out.
    EXPECT_NEAR((end.x - start.x) / (end.z - start.z), 0.75f, 1e-4f);
    EXPECT_NEAR((end.y - start.y) / GroundDistance(start, end), Zombie::BASEHEIGHT / 5, 1e-4f);
    // Standing on the blast, a zombie goes straight up.
    const Vec3 onTop = Passive::FlyLocation(start, start);
    EXPECT_FLOAT_EQ(onTop.x, start.x);
    EXPECT_FLOAT_EQ(onTop.z, start.z);
}

TEST_F(EffectsTest, HeavyZombiesFlyAQuarterOfTheWay) {
    for (const bool armour : {false, true}) {
        // The same seed before both throws gives them the same random distance, so the weight is
        // the one difference left. numFlying goes back to 0 so that the plain zombie is entry 0
        // and the heavy one entry 1 on both rounds.
        Passive::ResetSeeds();
        Passive::numFlying = 0;
        Zombie& plain = Add({10, 0, 0});
        Passive::Catapult(plain, {0, 0, 0});
        const Vec3 plainEnd = Passive::flyEnds[0];
        Passive::ResetSeeds();
        Zombie& heavy = Add({10, 0, 0}, armour ? Zombie::ZOMBIE : Zombie::GIANT);
        heavy.armoured = armour;
        Passive::Catapult(heavy, {0, 0, 0});
        // The quarter applies to the distance covered and not to the coordinate, so the starting x
        // of 10 is taken off first.
        EXPECT_NEAR(Passive::flyEnds[1].x - 10, (plainEnd.x - 10) / 4, 1e-4f) << "armoured " << armour;
        EXPECT_NEAR(Passive::flyEnds[1].z, plainEnd.z / 4, 1e-4f) << "armoured " << armour;
    }
}

TEST_F(EffectsTest, ThrowTowardTheChickenIsPushedPastHer) {
    // She stands beyond the zombie, in the way of the throw.
    Passive::chickenPos = {20, 0.025f, 0};
    Passive::ResetSeeds();
    // Takes the unpushed end point from the same seed that Catapult will use. Without the second
    // reset Catapult would go on to the next random number and the two could not be compared.
    const Vec3 raw = Passive::FlyLocation({10, Zombie::BASEHEIGHT, 0}, {0, 0, 0});
    Passive::ResetSeeds();
    Zombie& zombie = Add({10, 0, 0});
    Passive::Catapult(zombie, {0, 0, 0});
    // The push goes from the chicken towards the raw end point, by a fixed length however near
    // that point is.
    const Vec3 pushed = raw + Normalized(raw - Passive::chickenPos) * Passive::CHICKENPUSH;
    EXPECT_NEAR(Passive::flyEnds[0].x, pushed.x, 1e-4f);
    EXPECT_NEAR(Passive::flyEnds[0].z, pushed.z, 1e-4f);
    // The rise in FlyLocation's result is not kept: the stored end is at standing height.
    EXPECT_FLOAT_EQ(Passive::flyEnds[0].y, Zombie::BASEHEIGHT);
}

TEST_F(EffectsTest, ThrownZombieFliesStraightAndLandsWhenItsTimeIsUp) {
    Zombie& zombie = Add({0, 0, 0});
    Passive::ThrowZombie(zombie, {0, 0, 15});
    // The time grows with the square of the distance: 225 gives 1.5 s, so twice the distance would
    // take four times as long, 6 s.
    const float duration = 15 * 15 / Passive::SQRHORIZONTALSPEED;  // 1.5 s
    AdvanceTo(100 + duration / 3);
    Passive::FlyingZombiesUpdate();
    EXPECT_EQ(zombie.state, Zombie::FLYING);
    // A third of the time covers a third of the way, so the speed is even over the flight.
    EXPECT_NEAR(zombie.myPosition.z, 5, 1e-3f);
    // The height holds at BASEHEIGHT although the end was given with y 0.
    EXPECT_FLOAT_EQ(zombie.myPosition.y, Zombie::BASEHEIGHT);
    AdvanceTo(100 + duration);
    Passive::FlyingZombiesUpdate();
    EXPECT_EQ(zombie.state, Zombie::FLYING) << "lands only once more than the flight's time has passed";
    AdvanceTo(100 + duration + 0.01f);
    Passive::FlyingZombiesUpdate();
    EXPECT_EQ(zombie.state, Zombie::FINDPLAYER);
    EXPECT_FLOAT_EQ(zombie.myPosition.z, 15);
    EXPECT_EQ(Passive::numFlying, 0);
}

TEST_F(EffectsTest, WalledAreaClampsPointsBeyondTheRingAndFlagsThem) {
    struct Case {
        Vec3 point;
        float factor;
        Vec3 expected;  // y is the flag
    };
    // The ring reaches 36 along x and 40 along z, less a margin that grows with the other
    // coordinate. For (10, 60) the margin is 0.016 * 10 + 0.5 = 0.66, so z becomes 39.34; for (50,
    // 10) it is 0.088 * 10 + 0.5 = 1.38, so x becomes 34.62. The factor shrinks the whole area: at
    // 0.5 the x limit on the axis is 17.75, so 30 counts as outside.
    const Case cases[] = {
        {{10, 0, 10}, 1, {10, Passive::INSIDE, 10}},
        {{10, 0, 60}, 1, {10, Passive::OUTSIDE, 40 - (0.016f * 10 + 0.5f)}},
        {{-20, 0, -50}, 1, {-20, Passive::OUTSIDE, -40 + (0.016f * 20 + 0.5f)}},
        // The x bounds take their margin from the z that the z bounds left.
        {{50, 0, 10}, 1, {36 - (0.088f * 10 + 0.5f), Passive::OUTSIDE, 10}},
        {{-50, 0, 0}, 0.5f, {(-36 + 0.5f) * 0.5f, Passive::OUTSIDE, 0}},
        {{30, 0, 0}, 0.5f, {(36 - 0.5f) * 0.5f, Passive::OUTSIDE, 0}},
    };
    for (const Case& c : cases) {
        const Vec3 got = Passive::InsideWalls(c.point, c.factor);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.point.x << ", " << c.point.z;
        EXPECT_EQ(got.y, c.expected.y) << c.point.x << ", " << c.point.z;
        EXPECT_NEAR(got.z, c.expected.z, 1e-4f) << c.point.x << ", " << c.point.z;
    }
}

TEST_F(EffectsTest, ZombieLandingOutsideTheRingChoosesItsWayAgain) {
    Zombie& outside = Add({0, 0, 30});
    Zombie& inside = Add({0, 0, 10});
    Passive::ThrowZombie(outside, {0, 0, 45});
    Passive::ThrowZombie(inside, {0, 0, 20});
    // Both flights are long over by then: 15 units take 1.5 s and 10 take about 0.67 s.
    AdvanceTo(110);
    Passive::FlyingZombiesUpdate();
    Passive::FlyingZombiesUpdate();  // the second landing moved into the first's entry
    EXPECT_EQ(outside.state, Zombie::FOLLOWING) << "no wall is built: it makes for the chicken";
    EXPECT_EQ(inside.state, Zombie::FINDPLAYER);

    Passive::wallLevel = 1;
    // With a wall built and standing, the same kind of landing sends the zombie to a wall instead,
    // here number 2 for a point far out along z.
    Passive::wallHealths.fill(1000);
    Passive::ThrowZombie(outside, {0, 0, 50});
    AdvanceTo(120);
    Passive::FlyingZombiesUpdate();
    EXPECT_EQ(outside.state, Zombie::MOVETOWALL);
    EXPECT_EQ(outside.targetWall, 2);
}

TEST_F(EffectsTest, ZombieThrownInItsFirstTicksStillComesDown) {
    Zombie& zombie = Add({0, 0, 0});
    zombie.justSpawned = true;
    // A throw to where it already stands takes no time, so it must land at the next update without
    // the clock moving.
    Passive::ThrowZombie(zombie, {0, 0, 0});
    Passive::FlyingZombiesUpdate();
    EXPECT_EQ(zombie.state, Zombie::FINDPLAYER);
    EXPECT_EQ(Passive::numFlying, 0);
}

TEST_F(EffectsTest, FlightEndsWithoutLandingWhenTheLifeEndsInTheAir) {
    Zombie& killed = Add({0, 0, 0});
    Zombie& repooled = Add({1, 0, 0});
    Zombie& flier = Add({2, 0, 0});
    // They take entries 0, 1 and 2 in this order, which decides whose turn comes first below.
    for (Zombie* zombie : {&killed, &repooled, &flier}) Passive::ThrowZombie(*zombie, zombie->myPosition);
    killed.dead = true;
    // Taken out of play, and spawned again as another zombie before the flights' turn.
    Passive::AbandonFlights(repooled);
    // A landing would have written FINDPLAYER over this, so the state tells whether the old flight
    // still has a hold on the new life.
    repooled.state = Zombie::MOVETOWALL;
    Passive::FlyingZombiesUpdate();
    // When the entry at 0 is dropped, the last one takes its place, and the loop has already
    // passed 0.
    EXPECT_EQ(Passive::numFlying, 1) << "the entry moved in from the end waits for the next tick";
    EXPECT_EQ(Passive::flyList[0], &flier);
    EXPECT_EQ(killed.state, Zombie::FLYING);
    EXPECT_EQ(repooled.state, Zombie::MOVETOWALL);
    Passive::FlyingZombiesUpdate();
    EXPECT_EQ(Passive::numFlying, 0);
    EXPECT_EQ(flier.state, Zombie::FINDPLAYER);
}

TEST_F(EffectsTest, FlightEndsWithTheLifeEvenWhenTheZombieWasSentToTheWallInTheAir) {
    Zombie& zombie = Add({0, 0, 0});
    // Gives the zombie its place in the list by hand before RemoveZombie is called on it below.
    zombie.myIndex = 0;
    Passive::ThrowZombie(zombie, {0, 0, 15});
    zombie.state = Zombie::MOVETOWALL;  // a repaired wall sends every zombie outside to it again
    zombie.dead = true;
    // The state is no longer FLYING here, so the removal cannot go by the state to decide whether
    // there is a flight to give up.
    zombie.RemoveZombie();
    // The same zombie begins another life before the flights' turn.
    zombie.dead = false;
    zombie.state = Zombie::FOLLOWING;
    zombie.myPosition = {20, Zombie::BASEHEIGHT, 20};
    AdvanceTo(110);
    Passive::FlyingZombiesUpdate();
    EXPECT_EQ(Passive::numFlying, 0);
    EXPECT_EQ(zombie.state, Zombie::FOLLOWING);
    // The old flight would have set the zombie down at x 0, and the clock is well past its 1.5 s.
    EXPECT_FLOAT_EQ(zombie.myPosition.x, 20);
}

TEST_F(EffectsTest, FullFlyingTableRefusesTheNextThrow) {
    // Fills the table to its last entry. The next throw is then turned away by both routes,
    // directly and through Catapult, and the zombie must stay as it was, since a FLYING one
    // without an entry would never be landed.
    for (int i = 0; i < Passive::MAXFLYING; ++i) Passive::ThrowZombie(Add({0, 0, 0}), {0, 0, 10});
    Zombie& late = Add({0, 0, 0});
    Passive::ThrowZombie(late, {0, 0, 10});
    Passive::Catapult(late, {0, 0, -1});
    EXPECT_EQ(Passive::numFlying, Passive::MAXFLYING);
    EXPECT_EQ(late.state, Zombie::FOLLOWING);
    EXPECT_EQ(Passive::flyList.back()->state, Zombie::FLYING);
}

TEST_F(EffectsTest, SameSeedsGiveTheSameBlasts) {
    auto run = [this] {
        // Seeds, flights and zombies all go back to their start, as anything carried over from the
        // first run would change the second.
        Passive::ResetSeeds();
        Passive::numFlying = 0;
        Zombie::numZombies = 0;
        for (int i = 0; i < 6; ++i) Add({static_cast<float>(i), 0, static_cast<float>(i % 3)});
        Explode({0, 0, 0});
        Explode({4, 0, 1});
        std::vector<Vec3> ends(Passive::flyEnds.begin(), Passive::flyEnds.begin() + Passive::numFlying);
        return ends;
    };
    const std::vector<Vec3> once = run();
    // The first blast hurts two of the six and throws the other four. The second adds no flights,
    // as those four are already in the air.
    ASSERT_EQ(once.size(), 4u);
    // Compared exactly and without a tolerance: the same seeds must repeat the same floats.
    EXPECT_EQ(run(), once);
}

}  // namespace
