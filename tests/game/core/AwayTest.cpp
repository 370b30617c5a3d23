/*
 * Checks what happens when the game window returns after being minimised: nothing, a quick
 * catch-up or a full reload. The fixture loads a new base, and Home puts the load state, window
 * state and session flags back to rest. Absence then moves the wall clock between minimising and
 * restoring, and reads the outcome off those same globals. They keep their values afterwards, so a
 * test calls Home before it measures a fresh absence.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/Assets.h"
#include "content/Styles.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "game/core/Away.h"
#include "game/core/Balances.h"
#include "game/core/Controller.h"
#include "game/core/WindowState.h"
#include "game/economy/Deliveries.h"
#include "game/persistence/LoadState.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"
#include "support/NewBase.h"
#include "support/SceneFixture.h"

namespace {

enum Outcome { NOTHING, CATCHUP, RELOAD };

class Away : public SceneFixture {
  protected:
    Away() {
        // A loaded base shows the HUD.
        Content::InstallSkin(Content::FindAssetFolder(std::filesystem::path(__FILE__).parent_path()));
        Object::Create("Main Camera", {0, 43, 0}).Add<Passive::Controller>();
        Step();
        PlayNewBase();
        Home();
    }

    static void Home() {
        SaveLoad::loadState = SaveLoad::LOADED;
        SaveLoad::savedSecondsOffline = 0;
        Passive::windowState = NONE;
        Passive::loading = Passive::updatingSession = false;
    }

    /// Minimises the game for that long by the wall clock, and says what it did about it.
    Outcome Absence(double seconds) {
        Frame::SetMinimised(true);
        wallClock += seconds;
        Frame::SetMinimised(false);
        // Read before the Step below, since a frame may move the loading on. The loading flag is
        // tested first, so a reload counts as RELOAD whatever loadState says.
        const Outcome outcome = Passive::loading                           ? RELOAD
                                : SaveLoad::loadState == SaveLoad::LOADING ? CATCHUP
                                                                           : NOTHING;
        Step();
        return outcome;
    }
};

TEST_F(Away, TheLengthOfAnAbsenceDecidesHowTheBaseCatchesUp) {
    struct Case {
        double seconds;
        Outcome outcome;
        float caughtUp;
    };
    // Only whole seconds are credited: 4.6 gives 4 and 9.99 gives 9. At 10 the base reloads
    // instead, and a clock set back by 30 seconds does nothing.
    const Case cases[] = {{0.8, NOTHING, 0}, {4.6, CATCHUP, 4}, {9.99, CATCHUP, 9}, {10, RELOAD, 0}, {-30, NOTHING, 0}};
    for (const Case& c : cases) {
        Home();
        EXPECT_EQ(Absence(c.seconds), c.outcome) << c.seconds << " s";
        EXPECT_EQ(SaveLoad::savedSecondsOffline, c.caughtUp) << c.seconds << " s";
    }
}

TEST_F(Away, AfterTwentyQuickCatchUpsTheServerHasTheBase) {
    for (int i = 0; i < 20; ++i) {
        Home();
        ASSERT_EQ(Absence(2), CATCHUP) << i;
    }
    // Home does not reset the run of catch-ups, so the same two seconds now bring a reload.
    Home();
    EXPECT_EQ(Absence(2), RELOAD);
}

TEST_F(Away, NothingHappensAwayFromTheOwnQuietBase) {
    Passive::windowState = Passive::SHOP;
    EXPECT_EQ(Absence(30), NOTHING);
    Home();
    Objectives::complete = false;
    EXPECT_EQ(Absence(30), NOTHING);
    Objectives::complete = true;
    Home();
    SaveLoad::loadState = SaveLoad::LOADING;
    EXPECT_EQ(Absence(30), CATCHUP) << "still loading, as it was";
    // Absence reports CATCHUP for any LOADING state, so this zero is what shows that no new
    // catch-up began.
    EXPECT_EQ(SaveLoad::savedSecondsOffline, 0);
}

// A speed-up rebuilds the base from a record of it: money still flying to its bar is in that record, not lost.
TEST_F(Away, MoneyInTheAirWhenTimeIsSkippedIsKept) {
    const int64_t before = Passive::money;
    Passive::BigPay(1000);
    RunFor(0.3f);
    ASSERT_LT(Passive::money, before + 1000) << "some is still in the air";
    Passive::FastForwardEverything(600);
    RunFor(10);
    ASSERT_EQ(SaveLoad::loadState, SaveLoad::LOADED);
    EXPECT_EQ(Passive::money, before + 1000);
}

}  // namespace
