/*
 * Calls the game's per-frame entry points by hand and checks what they do to global counters: the
 * frame count, the play time with its bonus level, and the screen size. Engine frames only move
 * the clock here, so a counter changes when a test calls for it. The tests also cover what holds
 * the counters back: a catch-up, a caught chicken and a pause.
 */
#include <gtest/gtest.h>

#include "engine/InputFeed.h"
#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Clock.h"
#include "game/core/Controller.h"
#include "game/core/Simulation.h"
#include "game/core/WindowState.h"
#include "game/economy/Presents.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Layout.h"
#include "support/SceneFixture.h"

namespace {

using FrameDriver = SceneFixture;

TEST_F(FrameDriver, StandsAsideWhileACatchUpRuns) {
    SaveLoad::currentFrame = 10;
    Objectives::canSeePlayTime = true;
    Passive::playTime = 5;
    // Together with a clock near 0 this makes a play time of 100. The 5 set before is a marker
    // that must survive the call made during the catch-up.
    Passive::sessionStart = -100;
    SaveLoad::fastForwarding = true;
    Passive::Update();
    EXPECT_EQ(SaveLoad::currentFrame, 10);
    EXPECT_EQ(Passive::playTime, 5);

    SaveLoad::fastForwarding = false;
    Passive::Update();
    EXPECT_EQ(SaveLoad::currentFrame, 11);
    EXPECT_EQ(Passive::playTime, 100);
}

TEST_F(FrameDriver, ACaughtChickenStopsTheFrameCount) {
    Passive::caughtPlayer = false;
    SaveLoad::currentFrame = 0;
    Passive::MasterUpdate();
    // Moves the clock on, so that caughtTime is compared with a time other than the start. The
    // count of 1 at the end shows that these frames are not counted.
    Step(3);
    Passive::ZombiesCaughtYou();
    EXPECT_EQ(Passive::caughtTime, Time::Now());
    Passive::MasterUpdate();
    Passive::MasterUpdate();
    EXPECT_EQ(SaveLoad::currentFrame, 1);
}

TEST_F(FrameDriver, PlayTimeCountsWholeSecondsAndRaisesTheBonusALevelAtATime) {
    Objectives::canSeePlayTime = true;
    Passive::loadedOtherPlayer = false;
    Passive::paused = false;
    struct Case {
        float played;
        int playTime;
    };
    // Halves go to the even second.
    for (const Case c : {Case{299.5f, 300}, Case{300.5f, 300}, Case{301.5f, 302}}) {
        Passive::playTimeBonus = Passive::NUMBONUSLEVELS - 1;  // at the top, so only the count is seen
        // The play time is the distance from sessionStart to now, so a session of any length is
        // made by moving its start back.
        Passive::sessionStart = Time::Now() - c.played;
        Passive::PlayTimeUpdate();
        EXPECT_EQ(Passive::playTime, c.playTime) << c.played;
    }

    Passive::playTimeBonus = 1;
    Passive::sessionStart = Time::Now() - 4000;  // past the first three thresholds
    Passive::windowState = NONE;
    Passive::broadcastMessage.clear();
    Passive::PlayTimeUpdate();
    // Three thresholds are passed, yet one call raises the level by one only; the next call brings
    // 3.
    EXPECT_EQ(Passive::playTimeBonus, 2);
    EXPECT_EQ(Passive::broadcastMessage, "Playtime Bonus level 2!");
    Passive::windowState = Passive::SHOP;
    Passive::PlayTimeUpdate();
    EXPECT_EQ(Passive::playTimeBonus, 3) << "an open window hides the news, not the level";

    Passive::paused = true;
    Passive::PlayTimeUpdate();
    // A pause takes the play time off the display but keeps the bonus already earned.
    EXPECT_EQ(Passive::playTime, NONE);
    EXPECT_EQ(Passive::playTimeBonus, 3);
}

TEST_F(FrameDriver, TakesOverTheScreensSizeWhenItChanges) {
    Passive::Update();
    EXPECT_EQ(Passive::screenWidth, 1024) << "the design canvas needs no rescaling";
    EXPECT_EQ(Passive::smallScreenMult, 1.0f);

    // Changes only what the device reports. The game's own sizes follow at the next Update.
    InputFeed::SetScreenSize(600, 1024);  // the device is turned
    Passive::Update();
    EXPECT_EQ(Passive::screenWidth, 600);
    EXPECT_EQ(Passive::screenHeight, 1024);
    // Turned upright the width is the tight side, so the factor is 600 / 1024, about 0.59.
    EXPECT_FLOAT_EQ(Passive::smallScreenMult, 600.0f / 1024.0f);

    // A new game starts from the canvas again, and so takes the real screen over on its first frame.
    Passive::StartUp();
    EXPECT_EQ(Passive::screenWidth, 1024);
    Passive::Update();
    EXPECT_EQ(Passive::screenWidth, 600);
}

}  // namespace
