/*
 * Checks what Passive::Pause does to the game's global timers. SetUp gives each listed timer its
 * own starting value, PauseAt and ResumeAt set the clock by hand before they call Pause, and
 * ExpectShiftedBy compares the timers with those starts. The state is global and outlives a test,
 * so SetUp writes it afresh.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/economy/Presents.h"
#include "game/economy/Researcher.h"
#include "game/server/Sync.h"
#include "game/zombies/Waves.h"

namespace {

// What a resume moves on: the difficulty step, the egg's two animation moments and the wave timers.
std::vector<float*> ShiftedTimers() {
    return {&Passive::nextDifficultyTime,    &Passive::presentStartTime,    &Passive::presentFlipTime,
            &ZombieSpawner::nextSpawnTime,   &ZombieSpawner::nextCycleTime, &ZombieSpawner::nextGiantTime,
            &ZombieSpawner::nextDogTime,     &ZombieSpawner::nextGoldTime,  &ZombieSpawner::nextKnightsTime,
            &ZombieSpawner::nextCheetahTime, &ZombieSpawner::nextBloodTime, &ZombieSpawner::nextShamanTime,
            &ZombieSpawner::nextLadderTime,  &ZombieSpawner::nextBunchTime};
}

class Pausing : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Detail::now = 0;
        Passive::paused = false;
        Passive::timePaused = NONE;
        Passive::windowState = NONE;
        float start = 150.5f;
        // The values run 150.5, 151.5 and so on in list order, so a timer that is skipped or mixed
        // up with its neighbour shows. Halves are exact in a float, which lets the tests compare
        // with EXPECT_EQ.
        for (float* timer : ShiftedTimers()) *timer = start++;
        Passive::nextRewardTime = 500;
        Researcher::readyTime = 600;
        ZombieSpawner::numBloodZombies = 7;
    }

    static void PauseAt(float now) {
        Time::Detail::now = now;
        Passive::Pause(true);
    }
    static void ResumeAt(float now) {
        Time::Detail::now = now;
        Passive::Pause(false);
    }

    static void ExpectShiftedBy(float seconds) {
        float start = 150.5f;
        // Walks the list in SetUp's order, so start++ finds each timer's own start again: after a
        // shift of 12 the first must read 162.5, the second 163.5.
        for (float* timer : ShiftedTimers()) EXPECT_EQ(*timer, start++ + seconds);
    }
};

TEST_F(Pausing, ResumingMovesOnlyTheListedTimersAndOnlyByWholeSeconds) {
    PauseAt(100);
    EXPECT_TRUE(Passive::paused);
    EXPECT_EQ(Passive::nextRewardTimeDiff, 400) << "the egg's timer is held where it stood";

    ResumeAt(112.7f);
    // The pause lasted 12.7 seconds and the fraction is dropped.
    ExpectShiftedBy(12);
    EXPECT_EQ(Passive::nextRewardTime, 500);
    EXPECT_EQ(Researcher::readyTime, 600);
    EXPECT_EQ(ZombieSpawner::numBloodZombies, 2);
    EXPECT_FALSE(Passive::paused);
    EXPECT_EQ(Passive::timePaused, NONE);
    EXPECT_EQ(Passive::sessionStart, 112.7f);
    EXPECT_EQ(Passive::syncTimer, 112.7f + 5);
}

TEST_F(Pausing, ASecondPauseCountsFromItsOwnMoment) {
    PauseAt(100);
    PauseAt(105.5f);
    ResumeAt(110);
    // The second pause replaces the first moment: 110 - 105.5 is 4.5, cut to 4. Counted from 100
    // it would be 10.
    ExpectShiftedBy(4);
}

TEST_F(Pausing, BeforeTheDifficultyClockRunsNothingMoves) {
    Passive::nextDifficultyTime = NONE;
    PauseAt(100);
    ResumeAt(130);
    const std::vector<float*> timers = ShiftedTimers();
    // The difficulty step is entry 0 and now holds NONE, so the check starts at entry 1, whose
    // start was 151.5. The 30 seconds away must leave no trace.
    float start = 151.5f;
    for (size_t i = 1; i < timers.size(); ++i) EXPECT_EQ(*timers[i], start++);
    EXPECT_EQ(Passive::nextDifficultyTime, NONE);
    EXPECT_EQ(ZombieSpawner::numBloodZombies, 7);
    EXPECT_FALSE(Passive::paused);
}

TEST_F(Pausing, PausingForfeitsThePlayTimeBonus) {
    Passive::playTimeBonus = 4;
    Passive::playTime = 321;
    PauseAt(10);
    EXPECT_EQ(Passive::playTimeBonus, 1);
    EXPECT_EQ(Passive::playTime, 0);
}

}  // namespace
