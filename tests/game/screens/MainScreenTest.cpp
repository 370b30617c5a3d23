/*
 * Draws the whole main screen in its different states and reads back which texts came out. The
 * load state, the reload flag and the open window decide how far a pass gets, and the error banner
 * shows whether it reached its end. The last test compares the egg's countdown in the HUD with the
 * one in its own window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Clock.h"
#include "game/core/WindowState.h"
#include "game/economy/Presents.h"
#include "game/persistence/LoadState.h"
#include "game/screens/MainScreen.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class MainScreen : public UiFixture {
  protected:
    MainScreen() {
        SaveLoad::loadState = SaveLoad::LOADED;
        // The banner is set for all the tests, so that its presence or absence tells whether a
        // pass came as far as the banners.
        error = "Cant Afford!";
    }
};

TEST_F(MainScreen, NothingIsDrawnBeforeABaseIsLoaded) {
    SaveLoad::loadState = SaveLoad::LOADING;
    GuiHarness::Frame(DrawMainScreen);
    EXPECT_THAT(Gui::DrawList(), IsEmpty()) << "not even the error banner";
}

TEST_F(MainScreen, AReloadShowsOnlyTheLoadingText) {
    loading = true;
    GuiHarness::Frame(DrawMainScreen);
    EXPECT_THAT(GuiHarness::Texts(), ElementsAre("Loading."));
}

TEST_F(MainScreen, TheLoadingDotsComeAndGoEveryOneAndAHalfSeconds) {
    loading = true;
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // The clock reads 10, 11.6, 13.2 and 14.8. Steps of 1.6 seconds are just longer than the
        // interval, so each frame finds one change, and three dots are followed by one.
        SetClock(10 + 1.6f * static_cast<float>(i));
        GuiHarness::Frame(DrawMainScreen);
        seen.push_back(GuiHarness::Texts().front());
    }
    EXPECT_THAT(seen, ElementsAre("Loading..", "Loading...", "Loading.", "Loading.."));
}

TEST_F(MainScreen, AShrinkingWindowEndsThePassBeforeTheBanners) {
    windowState = GOLDMENU;
    GuiHarness::Frame(DrawMainScreen);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Cant Afford!"));
    // The window state still names the open window: the closing flag alone must be enough to end
    // the pass early.
    closeWindow = true;
    GuiHarness::Frame(DrawMainScreen);
    EXPECT_THAT(GuiHarness::Texts(), Not(Contains("Cant Afford!")));
}

TEST_F(MainScreen, AWindowThatOpensAnotherFinishesDrawingItselfFirst) {
    // The broken session's "No!" turns to its second page in the next pass, not in this one.
    windowState = SESSIONBROKEN;
    GuiHarness::Frame(DrawMainScreen);
    EXPECT_THAT(GuiHarness::Texts(), Contains("OOPS!!"));
    windowState = 999;  // what the trailer uses: no window and no HUD
    GuiHarness::Frame(DrawMainScreen);
    EXPECT_THAT(GuiHarness::Texts(), ElementsAre("Cant Afford!"));
}

TEST_F(MainScreen, AfterATimeAwayTheHudsEggCountsTheSameAsTheEggWindow) {
    Objectives::canPause = Objectives::canSeeBonus = true;
    windowState = NONE;
    SetClock(100);
    // At a clock of 100 this leaves 120 seconds, shown as 02:00. Measured by the simulation's
    // clock, which stands at 1900, the egg would be long due.
    nextRewardTime = 220;
    // Half an hour played through on the way back leaves the simulation's clock that far ahead of the interface's.
    SaveLoad::secondsOfflineUnpaused = 1800;
    GuiHarness::Frame(DrawMainScreen);
    EXPECT_THAT(GuiHarness::Texts(), Contains("02:00"));
    windowState = REWARDS;
    GuiHarness::Frame(DrawMainScreen);
    EXPECT_THAT(GuiHarness::Texts(), Contains("Next Egg: 02:00"));
    // The offset is a global that outlives the test, so it is put back for whatever runs next.
    SaveLoad::secondsOfflineUnpaused = 0;
}

}  // namespace
