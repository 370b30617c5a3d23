/*
 * Drives the money and gem bars, the difficulty meter and the zombie page through real GUI passes:
 * a test sets the game's shared variables and the clock, runs GuiHarness::Frame, then reads back
 * the pictures and texts that were drawn. That state lives outside the fixture, so a test sets
 * what it depends on before the pass. A tap is fed as Down, a frame, Up and another frame, and its
 * effect is read after the second frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/Skin.h"
#include "game/battle/Hall.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "game/ui/CurrencyBars.h"
#include "game/ui/DifficultyMeter.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Hud : public UiFixture {
  protected:
    // Opens the three tutorial gates, since a closed one would leave its bar out of the draw list,
    // and starts the clock at 100, the moment from which the tests count their delays.
    Hud() {
        Objectives::canSeeMoney = Objectives::canSeeGems = Objectives::canSeeDifficulty = true;
        SetClock(100);
    }

    // A missing fill counts as width 0, so a bar that was not drawn fails its width check instead
    // of dereferencing null.
    static float FillWidth(std::string_view style) {
        const GuiDrawCommand* fill = FirstPicture(style);
        return fill ? fill->rect.width : 0;
    }
};

TEST_F(Hud, BarsShowTheWholeBalanceAndFillToTheirMaximum) {
    money = 25000;
    gems = 500;
    GuiHarness::Frame([] {
        ShowMoneyBar();
        ShowGemBar();
    });
    EXPECT_THAT(GuiHarness::Texts(), ElementsAre("25000", "500"));
    EXPECT_FLOAT_EQ(FillWidth("WindowColourYellow"), 142) << "a full bar, inside its border";
    EXPECT_FLOAT_EQ(FillWidth("WindowColourPink"), 56);

    // A gate that the tutorial has not opened draws nothing at all.
    Objectives::canSeeMoney = false;
    GuiHarness::Frame(ShowMoneyBar);
    EXPECT_THAT(Gui::DrawList(), IsEmpty());
}

TEST_F(Hud, TheMoneyButtonComesWithTheFirstPracticeWin) {
    GuiHarness::Frame(ShowMoneyBar);
    EXPECT_EQ(FirstPicture("Button+"), nullptr);
    Arena::rejectWins = 1;
    GuiHarness::Frame(ShowMoneyBar);
    EXPECT_NE(FirstPicture("Button+"), nullptr);

    GuiHarness::Down({180, 25});
    GuiHarness::Frame(ShowMoneyBar);
    GuiHarness::Up({180, 25});
    GuiHarness::Frame(ShowMoneyBar);
    EXPECT_EQ(windowState, GOLDMENU);
    // The draw list holds the latest pass, and the tap took effect during that pass, so one more
    // is needed to see the bar with the menu already open.
    GuiHarness::Frame(ShowMoneyBar);
    EXPECT_EQ(FirstPicture("Button+"), nullptr) << "not while the gold menu is open";
}

TEST_F(Hud, ArrivingIconsLightTheBarsWithRays) {
    dollarsFlying = gemsFlying = firstHit = true;
    // With a win recorded the plus button would be due, so its absence below comes from the flags
    // of the flying icons.
    Arena::rejectWins = 1;
    GuiHarness::Frame([] {
        ShowMoneyBar();
        ShowGemBar();
    });
    EXPECT_EQ(FirstPicture("Button+"), nullptr);
    EXPECT_NE(FirstPicture("RaysGold"), nullptr);
    EXPECT_NE(FirstPicture("RaysPurple"), nullptr);
}

TEST_F(Hud, WobblesEndWhenTheirButtonIsDrawnAfterTheirTime) {
    Arena::rejectWins = 1;
    struct Case {
        WobbleButton button;
        void (*draw)();
        float endsAfter;
    };
    // Both wobbles are sampled 0.1 s either side of their end: the gold menu's at 102.9 and 103.1,
    // the gems' at 103.9 and 104.1.
    for (const Case c : {Case{WOBBLE_GOLDMENU, ShowMoneyBar, 3}, Case{WOBBLE_GEMS, ShowGemBar, 4}}) {
        SCOPED_TRACE(c.endsAfter);
        SetClock(100);
        wobbleButton = NONE;
        ButtonWobble(c.button);
        SetClock(100 + c.endsAfter - 0.1f);
        GuiHarness::Frame(c.draw);
        EXPECT_NE(FirstPicture("Button+Green"), nullptr);
        SetClock(100 + c.endsAfter + 0.1f);
        // The draw function does the clearing, so a frame has to run after the clock has moved
        // before wobbleButton reads NONE.
        GuiHarness::Frame(c.draw);
        EXPECT_EQ(wobbleButton, NONE);
    }
}

TEST_F(Hud, TheMeterCountsDownToTheNextStepUnlessPaused) {
    difficulty = 1;
    // At clock 100 this leaves 90.5 s, which the meter shows in whole seconds as 01:30.
    nextDifficultyTime = 190.5f;
    GuiHarness::Frame(ShowDifficulty);
    EXPECT_THAT(GuiHarness::Texts(), ElementsAre("x1")) << "no next step is shown at difficulty 1";

    difficulty = 2;
    GuiHarness::Frame(ShowDifficulty);
    EXPECT_THAT(GuiHarness::Texts(), ElementsAre("x2", "01:30"));
    EXPECT_EQ(Gui::DrawList().back().style, "Font18WhiteC");

    paused = true;
    // While paused, the time left is counted from timePaused and not from the running clock: 190.5
    // - 150 leaves 40.5 s, shown as 00:40, where the clock at 170 would have given 00:20.
    timePaused = 150;
    SetClock(170);
    GuiHarness::Frame(ShowDifficulty);
    EXPECT_THAT(GuiHarness::Texts(), ElementsAre("x2", "00:40"));
    EXPECT_EQ(Gui::DrawList().back().style, "Font18RedC");
    // The flag belongs to the game's shared state and not to the fixture, so the test lowers it
    // again itself.
    paused = false;
}

TEST_F(Hud, InAWindowTheMeterMovesBesideTheSkillSlots) {
    windowState = ATTACKING;
    numSlots = 3;
    GuiHarness::Frame(ShowDifficulty);
    const GuiDrawCommand* icon = FirstPicture("ZombieDifficulty");
    ASSERT_NE(icon, nullptr);
    // The pointer leads into the draw list, so it is read before the next frame draws a new one.
    EXPECT_EQ(icon->rect.x, 305);
    EXPECT_EQ(icon->rect.y, 526);

    // In an attack a press opens the page on the zombies, and a second leaves it open.
    for (int press = 0; press < 2; ++press) {
        // The point lies 25 right of and 24 below the icon's corner, so it follows the meter to
        // its place in the window.
        GuiHarness::Down({330, 550});
        GuiHarness::Frame(ShowDifficulty);
        GuiHarness::Up({330, 550});
        GuiHarness::Frame(ShowDifficulty);
        EXPECT_TRUE(infoScreen);
    }
}

// Grown from the size that the screen gives the style, on a screen of any shape; the style itself keeps that size.
TEST_F(Hud, CountDownDigitsGrowToFullSizeInAMoment) {
    // Draws a frame and gives the size of the first text in the count-down style, or 0 if there is
    // none, which no expected size matches.
    const auto drawn = [] {
        GuiHarness::Frame(ShowDifficulty);
        for (const GuiDrawCommand& text : Gui::DrawList()) {
            if (text.kind == GuiDrawCommand::Kind::Text && text.style == "CountDownFont2") return text.size;
        }
        return 0.0f;
    };
    for (const auto& [width, height] : {std::pair{1024, 600}, {1920, 1080}, {800, 600}}) {
        SCOPED_TRACE(width);
        Screen(width, height);
        RescaleSkin();
        const float full = std::trunc(40 * FontScale());
        difficultyAnim = true;
        animEnding = false;
        difficultyText = "4";
        difficultySetTime = 100;
        // The sizes fit a growth of 1.25 times full size a second from difficultySetTime: 0.4 s
        // gives half, 1 s would give 1.25 but is held at full, and 2 s with animEnding set gives
        // 2.5, no longer held.
        SetClock(100.4f);
        EXPECT_EQ(drawn(), std::trunc(full / 2));
        SetClock(101);
        EXPECT_EQ(drawn(), full);

        // The new level grows on as it fades.
        animEnding = true;
        difficultyText = "x3";
        SetClock(102);
        EXPECT_EQ(drawn(), std::trunc(2.5f * full));
        EXPECT_FLOAT_EQ(Gui::DrawList().back().tint.a, 0.5f);
        // Had the enlarged size been written into the shared style, the next frame would grow from
        // a size already grown.
        EXPECT_EQ(Skin::Get("CountDownFont2").fontSize, static_cast<int>(full));
        difficultyAnim = false;
    }
}

TEST_F(Hud, TheZombiePageClosesByItsCrossOrATapElsewhere) {
    infoScreen = true;
    openWindowTime = 100;
    GuiHarness::Frame(ShowZombieInfo);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Difficulty 1"));
    // A tap 0.3 s after openWindowTime is ignored, while one after a whole second closes the page,
    // so the tap that opens it cannot close it at once.
    SetClock(100.3f);
    GuiHarness::Down({50, 50});
    GuiHarness::Frame(ShowZombieInfo);
    GuiHarness::Up({50, 50});
    GuiHarness::Frame(ShowZombieInfo);
    EXPECT_TRUE(infoScreen) << "too soon after it was opened";
    SetClock(101);
    GuiHarness::Down({50, 50});
    GuiHarness::Frame(ShowZombieInfo);
    GuiHarness::Up({50, 50});
    GuiHarness::Frame(ShowZombieInfo);
    EXPECT_FALSE(infoScreen);
}

}  // namespace
