/*
 * Steps the interface animations through game time and checks the globals they write. Some are
 * update functions that the test calls by hand after each Step; the others are routines that
 * Launch starts, running their first part at once, and that later steps carry on. Timings are
 * therefore checked as frame counts or seconds of game time.
 */
#include <gtest/gtest.h>

#include "engine/Routine.h"
#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/WindowState.h"
#include "game/economy/Researcher.h"
#include "game/ui/Animations.h"
#include "game/ui/EnergyBar.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

class Animations : public SceneFixture {};

TEST_F(Animations, AButtonWithNewsHopsEveryThreeSeconds) {
    wallUpdated = true;
    int frames = 0;
    // Leaves after six frames if no hop begins; the rise below is then never counted and the 21
    // fails, instead of the test hanging.
    while (!wallButton.goingUp || frames == 0) {
        Step();
        WallAnimUpdate();
        ++frames;
        if (frames > 5) break;
    }
    // The rise eases toward 20 units: past 19 on the 21st frame, then back down.
    int rising = 1;
    while (wallButton.goingUp) {
        Step();
        WallAnimUpdate();
        ++rising;
        ASSERT_LT(rising, 100);
    }
    EXPECT_EQ(rising, 21);
    EXPECT_GT(wallButton.y, 19);
    for (int i = 0; i < 30; ++i) {
        Step();
        WallAnimUpdate();
    }
    EXPECT_EQ(wallButton.y, 0) << "down again well before the next hop";

    // Cleared news freezes the button where it is.
    wallButton.y = 7;
    wallUpdated = false;
    Step();
    WallAnimUpdate();
    EXPECT_EQ(wallButton.y, 7);
}

TEST_F(Animations, AClosingWindowShrinksForAThirdOfASecond) {
    windowState = SHOP;
    closeWindow = true;
    // This first update runs before the clock moves, so the shrinking is timed from the start read
    // next: 0.1 s in, the scale is 1 - 0.1 / 0.3, about 0.67.
    CloseWindowUpdate();
    const float start = Time::Now();
    while (windowState != NONE) {
        Step();
        CloseWindowUpdate();
        if (windowState != NONE) {
            EXPECT_LE(Time::Now() - start, 0.3f + 1e-4f);
            EXPECT_NEAR(closeWindowScale, 1 - (Time::Now() - start) / 0.3f, 1e-4f);
        }
    }
    EXPECT_GT(Time::Now() - start, 0.3f);
    EXPECT_FALSE(closeWindow);
    EXPECT_EQ(closeWindowTime, NONE);
    EXPECT_EQ(closeWindowScale, 1);
}

TEST_F(Animations, SlidesMoveInEqualStepsTheFirstAtOnce) {
    // Ten steps of -30: one at the launch, eight more reach -270, the tenth lands on -300 and
    // further frames change nothing.
    Launch(SlideGUI(0, -300, 0.3f, 10));
    EXPECT_EQ(slidePos, -30);
    Step(8);
    EXPECT_FLOAT_EQ(slidePos, -270);
    Step(1);
    EXPECT_FLOAT_EQ(slidePos, -300);
    Step(5);
    EXPECT_FLOAT_EQ(slidePos, -300);
}

TEST_F(Animations, FlashesAndTheCoinsArrivalRunTheirCourse) {
    Launch(GemFlash());
    EXPECT_TRUE(gemFlash);
    // The launch has already switched the flash on, so that change is counted beforehand.
    int toggles = 1;
    bool last = gemFlash;
    for (int i = 0; i < 200; ++i) {
        Step();
        if (gemFlash != last) ++toggles;
        last = gemFlash;
    }
    EXPECT_EQ(toggles, 22);  // eleven blinks: on and off
    EXPECT_FALSE(gemFlash);

    // The argument is a delay: the flag stays down for half a second, then rises briefly.
    Launch(MoneyFlash(0.5f));
    EXPECT_FALSE(moneyFlash);
    RunFor(0.5f);
    EXPECT_TRUE(moneyFlash);
    RunFor(0.25f);
    EXPECT_FALSE(moneyFlash);

    Launch(GoldAnim());
    EXPECT_TRUE(firstHit && dollarsFlying && moneyFlash);
    RunFor(0.15f);
    EXPECT_FALSE(firstHit || dollarsFlying || moneyFlash);
}

TEST_F(Animations, ThePresentSwellsAndShrinksToNothing) {
    Launch(AnimatePresent());
    EXPECT_TRUE(animatingPresent);
    // The peak has to be caught on the way, since the scale has shrunk away by the time the flag
    // drops.
    float largest = eggScale;
    for (int i = 0; i < 300 && animatingPresent; ++i) {
        Step();
        largest = std::max(largest, eggScale);
    }
    EXPECT_FALSE(animatingPresent);
    EXPECT_NEAR(largest, 1.5f, 1e-4f);
    EXPECT_LE(eggScale, 0);

    // During a catch-up it changes nothing.
    eggScale = 1;
    SaveLoad::fastForwarding = true;
    Launch(AnimatePresent());
    EXPECT_FALSE(animatingPresent);
    EXPECT_EQ(eggScale, 1);
    SaveLoad::fastForwarding = false;
}

TEST_F(Animations, HighlightsRiseAndFade) {
    Researcher::animatedTurret = 3;
    Launch(ResearchAnim());
    Launch(ShopButtonAnim());
    EXPECT_FLOAT_EQ(Researcher::animatedColour, 0.1f);
    EXPECT_FLOAT_EQ(shopButtonAnim, 0.2f);
    // 0.2 at the launch and 0.2 more in each of four frames makes 1.
    Step(4);
    EXPECT_FLOAT_EQ(shopButtonAnim, 1);
    RunFor(1.0f);
    EXPECT_EQ(shopButtonAnim, NONE);
    EXPECT_LT(Researcher::animatedColour, 1);
    EXPECT_EQ(Researcher::animatedTurret, 3) << "still highlighted";
    RunFor(6.0f);
    EXPECT_EQ(Researcher::animatedTurret, NONE);
    // The colour keeps its last faint value instead of reaching zero; the end shows in
    // animatedTurret.
    EXPECT_NEAR(Researcher::animatedColour, 1.0f / 60, 1e-4f);
}

}  // namespace
