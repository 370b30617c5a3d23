/*
 * Tests the chicken's walk by giving cursor a target and stepping frames, then reading her
 * position and the shared flags.
 */
#include <gtest/gtest.h>

#include "CoreScene.h"
#include "engine/Time.h"
#include "game/core/Chicken.h"
#include "game/core/Pointer.h"
#include "game/core/Selection.h"
#include "game/server/Sync.h"

namespace {

using ChickenWalk = CoreScene;

TEST_F(ChickenWalk, SheRunsAtFiveUnitsASecondAndStopsOnTheSpot) {
    const Vec3 start = Passive::chickenPos;
    // A frame covers 1/6 of a unit, so 0.25 takes two: the second has only 1/12 left and must end
    // on the target, not at 1/3.
    cursor::WalkTo(start + Vec3{0.25f, 0, 0});
    Step();
    EXPECT_NEAR(Passive::chickenPos.x - start.x, 1.0f / 6, 1e-4f);
    EXPECT_FALSE(cursor::arrived);
    Step();
    EXPECT_TRUE(cursor::arrived);
    EXPECT_EQ(Passive::chickenPos, cursor::target);
    EXPECT_TRUE(Passive::chickenMoved);
    EXPECT_EQ(Passive::syncTimer, Time::Now() + 5) << "her new place is sent a little later";
}

TEST_F(ChickenWalk, SheWaitsWhileSelectedButHerShadowStillFollows) {
    Object& shadow = Object::Create("Shadow");
    cursor::shadow = shadow;
    Passive::chickenSelected = true;
    // Set beforehand so that the last check can show it is cleared even while she is held.
    Passive::overButton = true;
    cursor::WalkTo({5, 0, 5});
    Step(10);
    EXPECT_EQ(Passive::chickenPos, Vec3(0, 0.025f, 0));
    EXPECT_EQ(shadow.Position(), Vec3(-0.4f, 0.025f, -0.4f));
    EXPECT_FALSE(Passive::overButton);
}

}  // namespace
