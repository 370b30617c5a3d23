/*
 * Drives selection the way a finger does: a ground position is turned into a screen point, touches
 * are sent there, frames run, and the global selection, window and camera state is compared. The
 * tests cover the hen's move in two taps, the choice of the nearest object, the hold that lifts
 * one, what cuts a hold short, and the opening of buildings.
 */
#include <gtest/gtest.h>

#include "CoreScene.h"
#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Pointer.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Interactable.h"
#include "rules/Ids.h"

namespace {

using Selecting = CoreScene;

// The first tap selects her and the second is read as her goal, not as a new selection.
TEST_F(Selecting, TheChickenGoesWhereThePlayerTapsNext) {
    TapGround(Passive::chickenPos);
    EXPECT_TRUE(Passive::chickenSelected);
    EXPECT_EQ(Passive::windowState, Passive::MOVECHICKEN);

    const Vec3 goal{8, 0, -5};
    TapGround(goal);
    EXPECT_FALSE(Passive::chickenSelected);
    EXPECT_EQ(Passive::windowState, NONE);
    EXPECT_EQ(Passive::selectedType, NONE);
    // The goal goes to the screen and back to the ground, so it returns only nearly the same; the
    // height must still be exactly 0.
    EXPECT_NEAR(cursor::target.x, goal.x, 0.05f);
    EXPECT_NEAR(cursor::target.z, goal.z, 0.05f);
    EXPECT_EQ(cursor::target.y, 0);

    RunFor(3);
    EXPECT_TRUE(cursor::arrived);
    EXPECT_TRUE(Passive::chickenMoved);
    // Compared with the cursor's target and not with goal, since the target is the point she
    // really walks to.
    EXPECT_EQ(Passive::chickenPos, cursor::target);
    EXPECT_EQ(hen->Position(), cursor::target);
}

TEST_F(Selecting, ATapPicksTheNearestThingWithinFourUnits) {
    struct Case {
        Vec3 tap;
        int type;
    };
    // The guns stand 3 apart, so a tap between them can be in reach of both. At x = 12 the sniper
    // is 1 away and the machine gun 2, and the nearer wins. At z = 13.9 and 14.1 the machine gun
    // is 3.9 and 4.1 away, on either side of the limit of four.
    Place(MACHINEGUN, {10, 0, 10});
    Place(SNIPER, {13, 0, 10});
    const Case cases[] = {
        {{10.5f, 0, 10}, MACHINEGUN}, {{12, 0, 10}, SNIPER},
        {{10, 0, 13.9f}, MACHINEGUN}, {{10, 0, 14.1f}, NONE},  // too far from everything: the tap deselects
        {{1, 0, 1}, CHICKEN},
    };
    for (const Case& c : cases) {
        Press(ScreenPoint(c.tap));
        // Read before the release: the press alone selects.
        EXPECT_EQ(Passive::selectedType, c.type) << "tap at " << c.tap.x << ", " << c.tap.z;
        Release(ScreenPoint(c.tap));
        // Once selected, the hen waits for a goal. This extra tap gives her one, so the selection
        // is not left open.
        if (Passive::chickenSelected) TapGround({1, 0, 1});
    }
}

TEST_F(Selecting, HoldingAnObjectShrinksItAndLiftsItAfterThePressTime) {
    Object& gun = Place(MACHINEGUN, {10, 0, 10});
    const Vec2 at = ScreenPoint(gun.Position());
    Press(at);
    RunFor(0.3f);
    // At 0.3 seconds the gun is still shrinking, so its size is held between two bounds.
    EXPECT_LT(gun.localScale.x, 0.96f);
    EXPECT_GT(gun.localScale.x, 0.9f);
    EXPECT_EQ(Passive::selectedType, MACHINEGUN);

    // Together with the first wait this makes 0.7 seconds, past the press time.
    RunFor(0.4f);
    EXPECT_EQ(Passive::selectedType, NONE) << "lifted into placement";
    // The gun that was tapped has given way to the copy on the finger.
    ASSERT_TRUE(Passive::positioning);
    EXPECT_EQ(Passive::positioning->localScale, Vec3(1)) << "and carried at its own size";
    Release(at);
}

TEST_F(Selecting, AQuickTapLeavesTheObjectItsSize) {
    Object& gun = Place(MACHINEGUN, {10, 0, 10});
    const Vec2 at = ScreenPoint(gun.Position());
    Press(at);
    // The hold test finds the gun shrunken after this same time, so the full size below comes from
    // the release.
    RunFor(0.3f);
    Release(at);
    EXPECT_EQ(gun.localScale, Vec3(1));
    EXPECT_EQ(Passive::selectedType, MACHINEGUN);
}

// A hold that something else interrupts is not a hold any more, and the object must not stay shrunken.
TEST_F(Selecting, AHoldCutShortGivesTheObjectItsSizeBack) {
    enum Interruption { BUTTON, SECONDFINGER, WINDOW };
    for (const Interruption cut : {BUTTON, SECONDFINGER, WINDOW}) {
        Object& gun = Place(MACHINEGUN, {10, 0, 10});
        const Vec2 at = ScreenPoint(gun.Position());
        // The last value tells the fingers apart: 0 here, 1 for the second finger further down.
        InputFeed::Push({InputEvent::Kind::TouchDown, at, 0, 0});
        Step();
        RunFor(0.3f);
        // Without this, a gun that never shrank would pass the check below.
        ASSERT_LT(gun.localScale.x, 0.96f) << cut;

        switch (cut) {
            case BUTTON: Passive::overButton = true; break;
            case SECONDFINGER: InputFeed::Push({InputEvent::Kind::TouchDown, at + Vec2{200, 0}, 0, 1}); break;
            case WINDOW: Passive::windowState = Passive::MENU; break;
        }
        // One frame must be enough to notice the interruption.
        Step();
        EXPECT_EQ(gun.localScale, Vec3(1)) << cut;

        // The three rounds share one scene. The next gun stands on the same spot, so the old one
        // has to go, and it leaves the list before it is destroyed so that the list never holds a
        // dead object.
        InputFeed::Reset();
        Passive::windowState = NONE;
        Passive::ResetSelection();
        Passive::placedObjects[MACHINEGUN].clear();
        Destroy(gun);
        Step();
    }
}

TEST_F(Selecting, ATapShowsTheRangeAndOpensABuilding) {
    // The ring needs a template to be made from. An empty one will do, since only its size and
    // place are checked.
    Passive::rangeRadius = Template("Ring", [](Object&) {});
    Object& gun = Place(MACHINEGUN, {10, 0, 10});
    TapGround(gun.Position());
    ASSERT_TRUE(Passive::currentRangeRadius);
    EXPECT_EQ(Passive::currentRangeRadius->localScale, Vec3(-60));
    EXPECT_EQ(Passive::currentRangeRadius->Position(), gun.Position());

    Object& minter = Place(MINTER, {-10, 0, 10});
    Object& view = Object::Create("View", {-10, 10, 5});
    auto& building = minter.Add<Interactable>();
    building.flyToObject = true;
    // The camera flies to a view object, which here also serves as the point to look at.
    building.flyLoc = building.flyLookAt = view;
    TapGround(minter.Position());
    EXPECT_FALSE(Passive::currentRangeRadius) << "a minter has no range";
    EXPECT_TRUE(building.interacting);
    EXPECT_TRUE(Passive::interacting);
    EXPECT_TRUE(Passive::camFlying);
}

TEST_F(Selecting, NoBuildingOpensWhileTheCameraIsAwayFromRest) {
    Object& minter = Place(MINTER, {-10, 0, 10});
    auto& building = minter.Add<Interactable>();
    // Still climbing back from another building, and held there while time stands still.
    Passive::originalHeight = 50;
    Time::scale = 0;
    TapGround(minter.Position());
    // The tap still selects the minter; only the opening is held back.
    EXPECT_EQ(Passive::selectedType, MINTER);
    EXPECT_FALSE(building.interacting);
    EXPECT_FALSE(Passive::interacting);
}

}  // namespace
