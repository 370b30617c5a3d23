/*
 * Follows the hen through a knock-out on the shared CoreScene. Setting Passive::reviveTimer makes
 * the next frame put up the dizzy object and fly her body away, and the timer's end undoes both.
 * The fixture does the knocking out, so each test begins with her already down.
 */
#include <gtest/gtest.h>

#include "CoreScene.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Rotations.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"

namespace {

class KnockedOut : public CoreScene {
  protected:
    KnockedOut() {
        Passive::aDizzyObject = Template("Dizzy", [](Object&) {});
        // Taken before the step, which moves her body.
        standing = hen->Position();
        Passive::reviveTimer = Time::Now() + 5;
        Step();
    }
    Vec3 standing;
};

TEST_F(KnockedOut, SheLiesDizzyUntilTheTimerEnds) {
    ASSERT_TRUE(Passive::dizzyObject);
    EXPECT_NE(hen->Position(), standing);
    EXPECT_TRUE(Passive::reviveFlyLoc);
    EXPECT_EQ(Passive::chickenPos, standing) << "where she stands for the rules does not change";
    RunFor(2);
    EXPECT_TRUE(Passive::dizzyObject);

    // With the 2 seconds above this makes 5.5, just past the timer's 5.
    RunFor(3.5f);
    EXPECT_EQ(Passive::reviveTimer, NONE);
    EXPECT_FALSE(Passive::dizzyObject);
    EXPECT_FALSE(Passive::reviveFlyLoc);
    EXPECT_EQ(hen->Position(), standing);
}

TEST_F(KnockedOut, ARevivePaidForWakesHerAtTheNextFrame) {
    // Zero is a timer that has run out, unlike NONE, which means that none is set.
    Passive::reviveTimer = 0;
    Step();
    EXPECT_FALSE(Passive::dizzyObject);
    EXPECT_EQ(hen->Position(), standing);
}

TEST_F(KnockedOut, ATapOnHerOpensTheReviveViewAndItsEndClosesIt) {
    TapGround(Passive::chickenPos);
    EXPECT_EQ(Passive::windowState, Passive::REVIVING);
    EXPECT_TRUE(Passive::camFlying);
    EXPECT_FALSE(Passive::chickenSelected);

    RunFor(5);
    EXPECT_EQ(Passive::windowState, NONE);
    EXPECT_FALSE(Passive::camFlying);
}

TEST_F(KnockedOut, WakingUpLeavesAnyOtherWindowOpen) {
    // Waking closes the revive view only, so the shop must survive it.
    Passive::windowState = Passive::SHOP;
    RunFor(6);
    EXPECT_FALSE(Passive::dizzyObject);
    EXPECT_EQ(Passive::windowState, Passive::SHOP);
}

}  // namespace
