// A defeat while the player was away is shown again live, and ends at the step at which the catch-up lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Simulation.h"
#include "game/core/WindowState.h"
#include "game/defences/ReferenceBases.h"
#include "game/economy/Presents.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/OwnBase.h"
#include "game/server/Account.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "support/HomeScene.h"
#include "support/NewBase.h"
#include "support/SceneFixture.h"

namespace {

using namespace SaveLoad;

/// What the zombies are doing at a step, to tell where two runs part.
struct Fingerprint {
    int zombies = 0;
    float x = 0;
    float z = 0;
    int health = 0;

    bool operator==(const Fingerprint&) const = default;
};

Fingerprint Take() {
    Fingerprint print;
    print.zombies = Zombie::numZombies;
    for (const Zombie* zombie : Zombie::Live()) {
        print.x += zombie->myPosition.x;
        print.z += zombie->myPosition.z;
        print.health += zombie->myHealth;
    }
    return print;
}

/// A base that falls while the player is away: a reference base, at a difficulty that overruns it, and with the
/// lesson step that its record carries.
struct Fallen {
    const char* base;
    int difficulty;  ///< NONE for the base's own
    int objective;   ///< NONE for the step that the base's lessons reached
};

class OfflineDefeat : public SceneFixture {
  protected:
    OfflineDefeat() {
        LoadHomeScene();
        Step();
        PlayNewBase();
        Step();
        Passive::windowState = NONE;
        Build({"early", NONE, NONE});  // the first base falls within minutes
    }

    void Build(const Fallen& fallen) {
        ClearMap();
        Passive::BuildReferenceBase(*Passive::FindReferenceBase(fallen.base));
        record_ = *Rules::ParseSaveRecord(Save());
        secure_ = SecureState();
        if (fallen.difficulty != NONE) secure_.difficulty = fallen.difficulty;
        if (fallen.objective != NONE) record_.objective = fallen.objective;
    }

    /// The catch-up's own run, step by step, with what each step left: the base loaded as the own base's load
    /// leaves it, the interface open where the lessons stood.
    std::vector<Fingerprint> CatchUpSteps(int frames) {
        ClearMap();
        secondsOffline = AWAY;
        Load(&record_, secure_, Time::Now(), Rules::PERSONAL);
        UnlockGame();
        std::vector<Fingerprint> prints;
        StartFastForward(frames, Time::Now());
        while (FastForwardStep()) prints.push_back(Take());
        EndFastForward();
        return prints;
    }

    /// Plays the live replay one step a frame, each frame's tick at the clock of step frameCounter, until the chicken
    /// is caught. The first step that parts from the catch-up, and the step of the catch.
    std::pair<int, int> PlayReplay(const std::vector<Fingerprint>& expected) {
        int firstDifference = NONE;
        int caughtStep = NONE;
        for (int frames = 0; frames < 2 * MINREPLAY * Time::FRAME_RATE && !Passive::caughtPlayer; ++frames) {
            const int step = frameCounter;
            Step();
            // From the frame before the catch nobody dies in the replay, so that it ends as the defeat did: a zombie
            // that the catch-up shot down in those last frames still stands.
            const bool deathsAsInTheCatchUp = currentFrame < savedKilledFrame - 1;
            if (firstDifference == NONE && deathsAsInTheCatchUp && step < static_cast<int>(expected.size()) &&
                !(Take() == expected[step])) {
                firstDifference = step;
            }
            if (Passive::caughtPlayer) caughtStep = step;
        }
        return {firstDifference, caughtStep};
    }

    static constexpr float AWAY = 1800;
    Rules::SaveRecord record_;
    Rules::SecureRecord secure_;
};

class OfflineDefeats : public OfflineDefeat, public ::testing::WithParamInterface<Fallen> {};

// Every load of the replay, the run-up and the skip, opens the interface where the lessons stood as the own base's
// load does: on a base whose record carries a lesson step that stops the difficulty clock, a run-up that left it
// running brought stronger zombies and caught the chicken eleven steps early.
TEST_P(OfflineDefeats, TheReplayCatchesTheChickenAtTheStepOfTheCatchUp) {
    Build(GetParam());
    const std::vector<Fingerprint> expected = CatchUpSteps(CatchUpFrames(AWAY, 0));
    const int caughtAt = killedFrame;
    ASSERT_NE(caughtAt, NONE) << "the base must fall";
    ASSERT_GT(caughtAt, MINREPLAY * OFFLINEFRAMERATE) << "the base must hold out longer than the replay";
    const int objective = Objectives::objective;

    ClearMap();
    savedSecondsOffline = AWAY;
    loadState = LOADING;
    SetClock(Time::Now());
    currentFrame = 100000;  // the ticks of a game that has run a while before the load
    Launch(LoadOwnBase(record_, secure_));
    for (int i = 0; i < 100 && loadState != LOADED; ++i) Step();
    ASSERT_EQ(loadState, LOADED);
    EXPECT_TRUE(Passive::offlineDefeat);
    EXPECT_EQ(savedKilledFrame, caughtAt);
    ASSERT_EQ(Passive::windowState, Passive::REPLAY);
    EXPECT_EQ(frameCounter, caughtAt - MINREPLAY * OFFLINEFRAMERATE);
    EXPECT_EQ(Passive::offlineBattleTime, (caughtAt + OFFLINEFRAMERATE - 1) / OFFLINEFRAMERATE);
    EXPECT_EQ(offlineBonusIcons.size(), static_cast<size_t>(Passive::offlineBonuses));

    const auto [firstDifference, caughtStep] = PlayReplay(expected);
    EXPECT_EQ(firstDifference, NONE) << "the replay parts from the catch-up at step " << firstDifference;
    ASSERT_TRUE(Passive::caughtPlayer);
    EXPECT_EQ(caughtStep, caughtAt);

    // Played again from the same records, it reaches the same state and the same catch.
    for (int again = 0; again < 2; ++again) {
        Launch(RestartReplay());
        for (int i = 0; i < 100 && loadState != LOADED; ++i) Step();
        ASSERT_EQ(loadState, LOADED);
        ASSERT_EQ(Passive::windowState, Passive::REPLAY);
        EXPECT_EQ(frameCounter, caughtAt - MINREPLAY * OFFLINEFRAMERATE);
        const auto [restartDifference, restartCaught] = PlayReplay(expected);
        EXPECT_EQ(restartDifference, NONE)
            << "the restarted replay parts from the catch-up at step " << restartDifference;
        EXPECT_EQ(restartCaught, caughtAt);
    }

    // Skipping leaves the base as at the defeat, paused, with the summary open and the lessons where they stood.
    EndReplay();
    EXPECT_EQ(Passive::windowState, Passive::OFFLINEBATTLE);
    EXPECT_TRUE(Passive::paused);
    EXPECT_FALSE(fixedFrameRate);
    EXPECT_EQ(secondsOfflineUnpaused, static_cast<float>(caughtAt / OFFLINEFRAMERATE));
    EXPECT_EQ(Objectives::objective, objective);
}

INSTANTIATE_TEST_SUITE_P(Bases, OfflineDefeats,
                         ::testing::Values(Fallen{"early", NONE, NONE}, Fallen{"early", NONE, 15},
                                           Fallen{"mid", 60, NONE}, Fallen{"late", 90, NONE}),
                         [](const ::testing::TestParamInfo<Fallen>& info) {
                             std::string name = info.param.base;
                             if (info.param.difficulty != NONE)
                                 name += "AtDifficulty" + std::to_string(info.param.difficulty);
                             if (info.param.objective != NONE)
                                 name += "AtLesson" + std::to_string(info.param.objective);
                             return name;
                         });

// The clock of a base saved paused stood still while the player was away: nothing is caught up.
TEST_F(OfflineDefeat, APausedBaseIsNotCaughtUpAndAVeteranSeesTheOffers) {
    record_.paused = true;
    for (const int difficulty : {9, 10}) {
        secure_.difficulty = difficulty;
        ClearMap();
        savedSecondsOffline = AWAY;
        loadState = LOADING;
        numFastForwards = 0;
        Launch(LoadOwnBase(record_, secure_));
        ASSERT_EQ(loadState, LOADED) << difficulty;
        EXPECT_EQ(numFastForwards, 0);
        EXPECT_TRUE(Passive::fastPaused);
        EXPECT_EQ(secondsOfflineUnpaused, 0.0f);
        EXPECT_EQ(Passive::windowState == Passive::OFFERS, difficulty > 9) << difficulty;
    }
}

// A paused span fought nothing: its summary shows none of the span before it, and no new enemy comes of it.
TEST_F(OfflineDefeat, APausedSpanReadsNothingOfTheSpanBefore) {
    record_.paused = true;
    secure_.difficulty = 6;
    ClearMap();
    // As half an hour away left them.
    Passive::offlineZombiesKilled = 1492;
    Passive::offlineBonuses = 4;
    Passive::offlineBattleTime = 1800;
    Passive::offlineBonusStart = 1;
    Passive::offlineBonusEnd = 3;
    Passive::offlineDifficultyStart = 2;
    Passive::offlineDifficultyEnd = 5;
    savedSecondsOffline = 900;
    loadState = LOADING;
    Launch(LoadOwnBase(record_, secure_));
    ASSERT_EQ(loadState, LOADED);
    ASSERT_TRUE(Passive::fastPaused);
    EXPECT_EQ(Passive::offlineZombiesKilled, 0);
    EXPECT_EQ(Passive::offlineBonuses, 0);
    EXPECT_EQ(Passive::offlineBattleTime, 0);
    EXPECT_EQ(Passive::offlineBonusStart, Passive::playTimeBonus);
    EXPECT_EQ(Passive::offlineBonusEnd, Passive::playTimeBonus);
    EXPECT_EQ(Passive::offlineDifficultyStart, 6);
    EXPECT_EQ(Passive::offlineDifficultyEnd, 6);
}

}  // namespace
