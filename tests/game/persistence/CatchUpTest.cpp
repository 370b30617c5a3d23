// The fixed-step catch-up: how many steps a time away makes, the clock that they run on, and that a run repeats.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Opponents.h"
#include "game/core/Away.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/ReferenceBases.h"
#include "game/defences/Walls.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Presents.h"
#include "game/economy/Researcher.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/OwnBase.h"
#include "game/server/Session.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "support/HomeScene.h"
#include "support/NewBase.h"
#include "support/SceneFixture.h"

// Every allocation of the program, for the test that a catch-up step makes none. AddressSanitizer keeps the heap to
// itself, so under it the count is left out.
namespace {
std::atomic<int64_t> allocations{0};
#if defined(__SANITIZE_ADDRESS__)
constexpr bool COUNTS_ALLOCATIONS = false;
#else
constexpr bool COUNTS_ALLOCATIONS = true;
#endif
}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

using namespace SaveLoad;

TEST(CatchUpFrames, CountTwentyStepsASecondAndNeverRunOver) {
    struct Case {
        double seconds;
        float theTime;
        int frames;
    };
    constexpr int MAXINT = std::numeric_limits<int>::max();
    const Case cases[] = {
        {0.04, 0, 0},                  // less than a step
        {3600.7, 0, 72014},            //
        {86400, 5000, 1728000},        // a day
        {-30, 0, 0},                   // the clock was put back
        {std::nan(""), 0, 0},          //
        {1e12, 0, MAXINT},             // the clock was put forward by ages
        {1e12, 1000, MAXINT - 20000},  // and the run counts from the clock's start
        {std::numeric_limits<double>::infinity(), 0, MAXINT},
    };
    for (const Case& c : cases) EXPECT_EQ(CatchUpFrames(c.seconds, c.theTime), c.frames) << c.seconds;
}

class CatchUp : public SceneFixture {
  protected:
    CatchUp() {
        LoadHomeScene();
        Step();
        PlayNewBase();
        Step();
        Passive::windowState = NONE;
    }

    /// No wave comes for ages, so that nothing can end a run early.
    static void HoldTheWaves() {
        Passive::ClearZombies();
        using namespace ZombieSpawner;
        for (float* timer :
             {&nextCycleTime, &nextBunchTime, &nextSpawnTime, &nextGiantTime, &nextGoldTime, &nextLadderTime,
              &nextShamanTime, &nextDogTime, &nextBloodTime, &nextKnightsTime, &nextCheetahTime}) {
            *timer = 1e9f;
        }
    }

    /// What the battlefield is like after a step, to tell where two runs part.
    struct Fingerprint {
        int zombies = 0;
        float x = 0;
        float z = 0;
        int health = 0;
        int difficulty = 0;
        int walls = 0;

        bool operator==(const Fingerprint&) const = default;
    };

    static Fingerprint Take() {
        Fingerprint print{Zombie::numZombies, 0, 0, 0, Passive::difficulty, 0};
        for (const Zombie* zombie : Zombie::Live()) {
            print.x += zombie->myPosition.x;
            print.z += zombie->myPosition.z;
            print.health += zombie->myHealth;
        }
        for (int health : Passive::wallHealths) print.walls += health;
        return print;
    }

    /// Runs a whole catch-up, letting frames through as the routine asks.
    void RunCatchUp(int frames, float theTime) {
        Launch(FastForward(frames, theTime));
        while (fastForwarding) Step();
    }
};

TEST_F(CatchUp, StepsTheFixedClockAndCreditsWholeSeconds) {
    HoldTheWaves();
    StartFastForward(3599, 12.34f);
    ASSERT_TRUE(FastForwardStep());
    EXPECT_EQ(fframeCounter, 0);
    EXPECT_EQ(fakeTime, 12.34f);
    EXPECT_EQ(Passive::SimTime(), 12.34f);
    int steps = 1;
    while (FastForwardStep()) ++steps;
    EndFastForward();
    EXPECT_EQ(steps, 3599);
    EXPECT_EQ(fakeTime, 12.34f + FFDELTA * 3598);
    EXPECT_EQ(secondsOfflineUnpaused, 179.0f);
    EXPECT_FALSE(fixedFrameRate || fastForwarding);

    // A paused base is caught up, but not credited with the time.
    Passive::paused = true;
    StartFastForward(400, 0);
    while (FastForwardStep()) {
    }
    EndFastForward();
    EXPECT_EQ(secondsOfflineUnpaused, 0.0f);
}

TEST_F(CatchUp, LetsAFrameThroughAtEveryStepOfTheClockThatIsAMultipleOfTheInterval) {
    HoldTheWaves();
    // From step 19,999 of the clock the first pause comes after one step; a run from 0 keeps going for 20,000.
    Launch(FastForward(3, 19999.0f / OFFLINEFRAMERATE));
    EXPECT_TRUE(fastForwarding);
    EXPECT_EQ(fframeCounter, 0);
    Step();
    EXPECT_FALSE(fastForwarding);
    EXPECT_EQ(fframeCounter, 2);

    Launch(FastForward(PROGRESSINTERVALS - 1, 0));
    EXPECT_FALSE(fastForwarding);
    EXPECT_EQ(killedFrame, NONE);
}

TEST_F(CatchUp, TheSameCatchUpTwiceGivesTheSameBase) {
    Passive::BuildReferenceBase(*Passive::FindReferenceBase("mid"));
    const std::optional<Rules::SaveRecord> start = Rules::ParseSaveRecord(Save());
    ASSERT_TRUE(start.has_value());
    const Rules::SecureRecord secure = SecureState();
    std::string after[2];
    int caught[2];
    for (int run = 0; run < 2; ++run) {
        ClearMap();
        secondsOffline = 600;
        ASSERT_TRUE(Load(&*start, secure, Time::Now(), Rules::PERSONAL));
        RunCatchUp(CatchUpFrames(600, Time::Now()), Time::Now());
        after[run] = Save();
        caught[run] = killedFrame;
    }
    EXPECT_EQ(after[0], after[1]);
    EXPECT_EQ(caught[0], caught[1]);
}

// The catch-up is the live game on a fixed clock with nothing drawn: the same base, stepped once a frame on the same
// clock, goes through the same states. On a mismatch the test names the first step that differs. The difficulty is
// held: a catch-up step raises it before the waves come and the live frame after them, so in a step where both fall
// due the two would bring the zombie at different strengths.
TEST_F(CatchUp, TheLiveTickOnTheFixedClockFollowsTheCatchUpStepForStep) {
    Passive::BuildReferenceBase(*Passive::FindReferenceBase("late"));
    const std::optional<Rules::SaveRecord> start = Rules::ParseSaveRecord(Save());
    ASSERT_TRUE(start.has_value());
    const Rules::SecureRecord secure = SecureState();
    constexpr int STEPS = 5 * 60 * OFFLINEFRAMERATE;
    const float theTime = Time::Now();

    ClearMap();
    secondsOffline = 0;
    ASSERT_TRUE(Load(&*start, secure, theTime, Rules::PERSONAL));
    Passive::nextDifficultyTime = 1e9f;
    std::vector<Fingerprint> expected;
    StartFastForward(STEPS, theTime);
    while (FastForwardStep()) expected.push_back(Take());
    EndFastForward();
    ASSERT_EQ(killedFrame, NONE);
    ASSERT_GT(expected.back().zombies, 0) << "the waves have not begun";

    ClearMap();
    ASSERT_TRUE(Load(&*start, secure, theTime, Rules::PERSONAL));
    Passive::nextDifficultyTime = 1e9f;
    Passive::ResetSeeds();
    fixedFrameRate = true;
    deltaTime = FFDELTA;
    int firstDifference = NONE;
    for (int k = 0; k < STEPS && firstDifference == NONE; ++k) {
        fakeTime = theTime + FFDELTA * static_cast<float>(k);
        Step(1, false);
        if (!(Take() == expected[static_cast<size_t>(k)])) firstDifference = k;
    }
    fixedFrameRate = false;
    EXPECT_EQ(firstDifference, NONE) << "the live tick parts from the catch-up at step " << firstDifference;
}

// A speed-up and a short absence skip time on the spot: the base is written to its records, cleared, rebuilt from them
// and caught up, and comes back whole with the time credited.
TEST_F(CatchUp, ASpeedUpAndAShortAbsenceCatchUpThroughTheLocalSnapshot) {
    Passive::BuildReferenceBase(*Passive::FindReferenceBase("mid"));
    Step();
    Passive::windowState = NONE;
    // What the server guards beside the base itself, which the snapshot must carry too.
    Passive::battlesLeft = 3;
    Passive::battlesResetTime = Time::Now() + 5000;
    Arena::titleFightTime = Time::Now() + 500;
    Arena::myMotto = "Come and try";
    Arena::bestTitle = 6;
    Researcher::researchIndex = 0;
    Researcher::readyTime = Time::Now() + 100;
    const Rules::SecureRecord before = SecureState();
    loadState = LOADED;

    auto skipped = [&](auto skip, float seconds) {
        const float now = Time::Now();
        const float research = Researcher::readyTime;
        skip();
        for (int i = 0; i < 10 && loadState != LOADED; ++i) Step();
        ASSERT_EQ(loadState, LOADED);
        EXPECT_EQ(Passive::windowState, Passive::OFFLINEBATTLE);
        EXPECT_EQ(Passive::offlineBattleTime, static_cast<int>(seconds));
        EXPECT_EQ(secondsOfflineUnpaused, seconds);
        // The lab ran on through the skip; everything else that is guarded stands as it was.
        EXPECT_NEAR(Researcher::readyTime - Time::Now(), research - now - seconds, 1.0f);
        Rules::SecureRecord after = SecureState();
        EXPECT_EQ(after.objects, before.objects);
        EXPECT_EQ(after.buttresses, before.buttresses);
        EXPECT_EQ(after.battlesLeft, 3);
        EXPECT_NEAR(Arena::titleFightTime - Time::Now(), 500 - (Time::Now() - now), 1.0f);
        EXPECT_EQ(Arena::myMotto, "Come and try");
        EXPECT_EQ(Arena::bestTitle, 6);
        EXPECT_EQ(Researcher::researchIndex, 0);
        Passive::windowState = NONE;
    };
    skipped([] { Passive::FastForwardEverything(60); }, 60);

    // A purchase that the server has yet to answer is put down before the base is taken for the skip.
    Passive::waitingForServer = true;
    Passive::FastForwardEverything(30);
    Step(3);
    EXPECT_EQ(loadState, LOADED);
    EXPECT_EQ(Passive::windowState, NONE);
    skipped(
        [this] {
            Passive::waitingForServer = false;
            Step();
        },
        30);
    // So is any other spend: its answer would charge a base that the snapshot then puts back uncharged.
    Passive::serverCalls = 1;
    Passive::FastForwardEverything(30);
    Step(3);
    EXPECT_EQ(loadState, LOADED);
    skipped(
        [this] {
            Passive::serverCalls = 0;
            Step();
        },
        30);

    // Back after a few seconds in the background.
    Objectives::complete = true;
    Passive::ResetAbsences();
    skipped(
        [this] {
            Passive::OnApplicationPause(true);
            wallClock += 6;
            Passive::OnApplicationPause(false);
        },
        6);
}

// A day away is 1.7 million steps: an ordinary one must not touch the heap. A growing pool, a breach or a present may.
TEST_F(CatchUp, AnOrdinaryStepAllocatesNothing) {
    if (!COUNTS_ALLOCATIONS) GTEST_SKIP() << "the sanitizer owns the heap";
    Passive::BuildReferenceBase(*Passive::FindReferenceBase("late"));
    StartFastForward(CatchUpFrames(3600, Time::Now()), Time::Now());
    for (int i = 0; i < 1500; ++i) FastForwardStep();
    ASSERT_GT(Zombie::numZombies, 0) << "the waves have not begun";
    Passive::nextRewardTime = 1e9f;  // no egg is laid meanwhile
    int steps = 0;
    int allocatingSteps = 0;
    for (; steps < 1000; ++steps) {
        const int64_t before = allocations;
        if (!FastForwardStep()) break;
        if (allocations != before) ++allocatingSteps;
    }
    EndFastForward();
    EXPECT_GT(steps, 500);
    EXPECT_LE(allocatingSteps, steps / 100) << "of " << steps << " steps";
}

TEST_F(CatchUp, ADefeatReplayStepsItsClockOnceAFrameAfterTheFirst) {
    Passive::windowState = Passive::REPLAY;
    loggedOnTime = 100;
    frameCounter = 1;
    fakeTime = loggedOnTime + FFDELTA;
    skipFrame = true;
    AdvanceReplayClock();
    EXPECT_EQ(frameCounter, 1);
    EXPECT_EQ(fakeTime, 100.05f);
    for (int i = 0; i < 20; ++i) AdvanceReplayClock();
    EXPECT_EQ(frameCounter, 21);
    // Counted from the start, not summed step by step.
    EXPECT_EQ(fakeTime, loggedOnTime + (1.0f / OFFLINEFRAMERATE) * 21);

    Passive::windowState = Passive::BATTLEREPLAY;
    battleFramerate = 38;
    frameCounter = 0;
    fakeTime = 0;
    skipFrame = true;
    AdvanceReplayClock();
    EXPECT_EQ(frameCounter, 0) << "a battle replay, too, runs its step 0 in the frame after its start";
    EXPECT_EQ(fakeTime, 0);
    AdvanceReplayClock();
    EXPECT_EQ(frameCounter, 1);
    EXPECT_EQ(fakeTime, 1.0f / 38);

    fastForwarding = true;
    AdvanceReplayClock();
    EXPECT_EQ(frameCounter, 1);
    fastForwarding = false;
}

}  // namespace
