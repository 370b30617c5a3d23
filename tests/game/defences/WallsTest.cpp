// The wall ring: its layout, levels, breaches, repairs, shaking and the metal that pays for repairs.
#include <gtest/gtest.h>

#include "DefenceScene.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Clock.h"
#include "game/core/Tint.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "rules/None.h"

using namespace Passive;

namespace {

class WallRing : public DefenceScene {};

// The sum of a segment's position and its forward vector must lie nearer the origin than the
// position does, so a flipped normal on one side fails here with its index.
TEST_F(WallRing, SegmentsLineTheFourSidesFacingIn) {
    for (int i = 0; i < NUMWALLS; ++i) {
        const Vec3 at = wallPosns[i];
        const Vec3 in = wallForwards[i];
        // Facing in means a step forward goes toward the centre.
        EXPECT_LT(Length(at + in), Length(at)) << "segment " << i;
        EXPECT_NEAR(Length(wallSinCoses[i]), 1, 1e-5f);
        // The dot product of the segment's direction and its inward normal has to vanish. The
        // absolute value lets the direction run either way along the wall.
        EXPECT_NEAR(std::abs(wallSinCoses[i].x * in.x + wallSinCoses[i].z * in.z), 0, 1e-5f) << "runs across";
        // Vertical segments stand at x = +/-WALLX and the others at z = +/-WALLZ. The absolute
        // value accepts both opposite sides, so the order of the sides is pinned only by the four
        // samples below.
        EXPECT_NEAR(WallVertical(i) ? std::abs(at.x) : std::abs(at.z), WallVertical(i) ? WALLX : WALLZ, 1e-4f);
    }
    EXPECT_NEAR(wallPosns[0].z, 40, 1e-4f);
    EXPECT_NEAR(wallPosns[5].z, -40, 1e-4f);
    EXPECT_NEAR(wallPosns[10].x, -36, 1e-4f);
    EXPECT_NEAR(wallPosns[16].x, 36, 1e-4f);
    // 14.4 is a fifth of the 72 between x -36 and 36, and 13.333 is a sixth of the 80 between z
    // -40 and 40.
    EXPECT_NEAR(WallLayout(0).length, 14.4f, 1e-4f);
    EXPECT_NEAR(WallLayout(12).length, 13.333f, 1e-3f);
}

TEST_F(WallRing, EachLevelHealsTheRingAndShowsItsModel) {
    BuildWall(1);
    EXPECT_EQ(wallHealths[0], 1000);
    EXPECT_EQ(wallObjects[0]->name, "Wall1");
    EXPECT_EQ(maxMetal, 660);

    wallHealths[3] = 0;
    // The test sets the health to zero itself and then calls BreakWall, which swaps the model and
    // raises the repair flag.
    BreakWall(3);
    EXPECT_EQ(wallObjects[3]->name, "Broken");
    EXPECT_TRUE(canRepairWall);

    // Building heals broken segments as well: segment 3 goes from 0 to the new level's 2000, and
    // with nothing left to mend the repair flag drops.
    BuildWall(3);
    EXPECT_EQ(wallHealths[3], 2000);
    EXPECT_FALSE(canRepairWall);
    // The last model serves every higher level.
    EXPECT_EQ(wallObjects[3]->name, "Wall2");
}

TEST_F(WallRing, RepairCostsMetalForTheMissingHealthUpToTheStore) {
    BuildWall(1);
    EXPECT_EQ(GetRepairCost(), 0);
    wallHealths[0] = 500;
    EXPECT_EQ(GetRepairCost(), 15);  // 500 x 0.03
    // An empty level 1 segment costs 1000 x 0.03 = 30 metal. Index 16 is in use, so the whole ring
    // costs at least 17 x 30 = 510, well over the cap of 100 set next.
    for (int i = 0; i < NUMWALLS; ++i) wallHealths[i] = 0;
    maxMetal = 100;
    EXPECT_EQ(GetRepairCost(), 100);

    HealWalls();
    EXPECT_EQ(GetRepairCost(), 0);
    EXPECT_EQ(wallObjects[0]->name, "Wall1");
}

TEST_F(WallRing, NothingHealsBeforeThereIsAWall) {
    // Raised by hand so that the test can tell whether HealWalls left it alone while the wall
    // level is still that of a new game.
    canRepairWall = true;
    HealWalls();
    EXPECT_TRUE(canRepairWall);
    EXPECT_EQ(wallHealths[0], 0);
}

TEST_F(WallRing, ButtressesMultiplyHealthAndTheMetalCap) {
    BuildWall(8);
    EXPECT_EQ(maxMetal, 6600);
    // Writing the level directly changes nothing else, so the cap has to be worked out again
    // before it is read. This one buttress adds 2700 to the wall's own 6600.
    buttressLevels[4] = 5;
    CalcMaxMetal();
    EXPECT_EQ(maxMetal, 6600 + 2700);
    HealWalls();
    EXPECT_EQ(wallHealths[4], 100000);
}

TEST_F(WallRing, ABaseWithoutAWallKeepsTheNewGameCap) {
    // A value that is neither zero nor the starting cap, so the check proves that CalcMaxMetal
    // writes the cap even without a wall.
    maxMetal = 5;
    CalcMaxMetal();
    EXPECT_EQ(maxMetal, INITMAXMETAL);
}

TEST_F(WallRing, UpgradingKeepsTheFenceCharged) {
    BuildWall(1);
    // The order matters: the fence is bought between two wall levels, so the second BuildWall has
    // to put the charge on models that did not exist when it was bought.
    UpgradeDefence(DEFENCE_ELECTRICITY, 0);
    BuildWall(2);
    // Slot 0 guards segments 0 to 4: their new models must carry the charge too.
    for (int i = 0; i < NUMWALLS; ++i) {
        const Material& body = wallObjects[i]->Get<Renderer>()->materials[1];
        // Comparing both sides as booleans also fails when a segment from 5 upward is charged by
        // mistake.
        EXPECT_EQ(body.color == ELECTRICWALLCOLOUR, i < 5) << "segment " << i;
    }
}

TEST_F(WallRing, ShakingGrowsWithAttackersUpToACap) {
    BuildWall(1);
    // Sample where the triangle wave is at its top.
    SetClock(0.1f);
    const auto offsetWith = [](int attackers) {
        // The flag is raised again for each sample, so no call depends on what the one before left
        // in it.
        wallZombies[2] = attackers;
        shakingWall = true;
        WallShakeUpdate();
        return wallObjects[2]->Position().z - wallPosns[2].z;
    };
    // Two attackers give 0.06, or 0.03 each. At that rate 50 would give 1.5, but the offset stops
    // at 0.3, and ten more do not move it.
    EXPECT_NEAR(offsetWith(2), 0.06f, 1e-4f);
    EXPECT_NEAR(offsetWith(50), 0.3f, 1e-4f);
    EXPECT_NEAR(offsetWith(60), 0.3f, 1e-4f);
    // This was the only segment given attackers, so the next update finds none and ends the
    // shaking by itself.
    wallZombies[2] = 0;
    WallShakeUpdate();
    EXPECT_FALSE(shakingWall);
}

TEST_F(WallRing, ButtressesBelongToTheNearestSegment) {
    // The buttress stands about 1.8 units off the segment's centre, so the match has to go by
    // distance and not by equal positions.
    Object& buttress = Object::Create("Buttress", wallPosns[7] + Vec3{0.5f, 0, 1.7f});
    EXPECT_EQ(GetButtressWall(buttress), 7);
    // Halfway between two, the lower wins.
    buttress.SetPosition((wallPosns[1] + wallPosns[2]) * 0.5f);
    EXPECT_EQ(GetButtressWall(buttress), 1);
}

// No wall is built in these tests, so INITMAXMETAL is the cap in force.
class Metal : public DefenceScene {};

TEST_F(Metal, StepsComeEveryIntervalAndStayUnderTheCap) {
    metalPerHour = 5;
    metal = 0;
    metalTimer = 0;
    // With the timer at 0 a step is due at 1. It adds the full 5 and sets the next one
    // METALINTERVAL later, which is why the second call in the same frame adds nothing.
    SetClock(1);
    MetalUpdate();
    MetalUpdate();  // never two in one frame
    EXPECT_EQ(metal, 5);
    SetClock(1 + METALINTERVAL + 0.5f);
    MetalUpdate();
    EXPECT_EQ(metal, 10);

    // A store already above the cap is cut down to it when the next step comes, not merely kept
    // from growing.
    metal = 2000;
    SetClock(100);
    MetalUpdate();
    EXPECT_EQ(metal, static_cast<float>(INITMAXMETAL));
}

TEST_F(Metal, ALoadOnAnEarlierClockStartsTheStepsAgain) {
    metalPerHour = 1;
    metal = 0;
    // The last session's clock ran hours ahead of this one's.
    metalTimer = 5 * 3600;
    SetClock(2);
    MetalUpdate();
    EXPECT_EQ(metal, 1);
    EXPECT_FLOAT_EQ(metalTimer, 2 + METALINTERVAL);
    MetalUpdate();
    EXPECT_EQ(metal, 1);
}

TEST_F(WallRing, DamageMarksStopAtTheirTable) {
    BuildWall(1);
    for (int i = 0; i < MAXWALLHITS + 3; ++i) AddWallHit({static_cast<float>(i), 0});
    EXPECT_EQ(wallHits, MAXWALLHITS);
    // The last entry still holds its own index, so the three surplus hits were dropped and did not
    // overwrite it.
    EXPECT_EQ(wallHitPosns[MAXWALLHITS - 1].x, MAXWALLHITS - 1);
}

}  // namespace
