/*
 * Drives the difficulty clock through global state: a test sets the level, the deadline and the
 * flags, calls DifficultyUpdate, then reads back the level, next deadline, banner, window and
 * waiting enemy. The first fixture writes the engine's time by hand and runs no frames, so one
 * call is one reading. The later ones use a scene: one for the list of upgradable objects and the
 * new enemy's models, one for the count-down, which needs real frames because it runs as a
 * launched routine. As the state outlives a test, each SetUp resets it first and then overrides
 * what its tests rely on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/NewEnemy.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Researcher.h"
#include "game/economy/SpeedUps.h"
#include "game/ui/DifficultyMeter.h"
#include "game/zombies/Waves.h"

namespace {

using namespace Passive;

class DifficultyClock : public ::testing::Test {
  protected:
    // The resets come first, as they would undo values set before them. The price table is written
    // here so that the expected deadlines follow from 60, 120, 300 and the rise of 600, not from
    // the game's own balance. The clock then starts at 100, ten seconds short of the deadline that
    // DueTo sets.
    void SetUp() override {
        ResetDifficulty();
        ResetBanners();
        ResetWindowState();
        isPositioning = false;
        paused = false;
        unlockedResearch = NONE;
        Researcher::upgrades.clear();
        Researcher::researchIndex = NONE;
        prices.difficultyIntervals = {60, 120, 300};
        prices.difficultyIncrease = 600;
        // The count-down has its own routine; these readings leave it be.
        difficultyAnim = true;
        At(100.0f);
    }

    // Writes the engine's time without running a frame, so nothing moves between two readings but
    // what the test calls. Time may also be set backwards.
    static void At(float now) { Time::Detail::now = now; }

    /// The clock one step short of `level`, due at 110.
    static void DueTo(int level) {
        // One below the wanted level, so that a single reading past 110 lands on it: DueTo(5)
        // leaves level 4.
        difficulty = level - 1;
        nextDifficultyTime = 110.0f;
    }

    // A row is known by its place in the list, and unlockedResearch holds that place, so the order
    // of the calls decides the numbers a test expects.
    static void AddResearch(int level, int turret) {
        auto row = std::make_shared<ResearchRow>();
        row->level = level;
        row->myTurret = turret;
        Researcher::upgrades.push_back(row);
    }
};

// Levels 0 to 2 read the table. Beyond it the last entry grows by 600 a level: level 3 gives 300 +
// 600 = 900, and level 10 gives 300 + 8 * 600 = 5100.
TEST_F(DifficultyClock, IntervalsRunOutIntoALinearRise) {
    const std::pair<int, int> cases[] = {{0, 60}, {1, 120}, {2, 300}, {3, 900}, {4, 1500}, {10, 5100}};
    for (const auto& [level, seconds] : cases) EXPECT_EQ(DifficultyInterval(level), seconds) << level;
}

TEST_F(DifficultyClock, StepsOnceWhenStrictlyPastAndDriftsByTheOvershoot) {
    DueTo(2);
    // Exactly on the deadline is not yet past it, so the level stays.
    At(110.0f);
    DifficultyUpdate();
    EXPECT_EQ(difficulty, 1);

    At(110.4f);
    DifficultyUpdate();
    EXPECT_EQ(difficulty, 2);
    // The new wait counts from the reading at 110.4, not from the deadline at 110, so the 0.4 s
    // carries into later steps. Its length belongs to the level just left: level 1 gives 120.
    EXPECT_FLOAT_EQ(nextDifficultyTime, 110.4f + 120.0f);
    EXPECT_EQ(broadcastMessage, "Zombies got harder..");

    // Long overdue: still one step a reading.
    At(1000.0f);
    // The deadline was 230.4, and the 770 seconds missed since are not made up. The next wait is
    // level 2's 300, counted from 1000.
    DifficultyUpdate();
    EXPECT_EQ(difficulty, 3);
    EXPECT_FLOAT_EQ(nextDifficultyTime, 1300.0f);
}

TEST_F(DifficultyClock, StandsStillWhenStoppedPausedOrAttacking) {
    // The reset leaves level 1 and no deadline, so even a late reading does nothing.
    At(500.0f);
    DifficultyUpdate();
    EXPECT_EQ(difficulty, 1);  // NONE: not started

    for (const int window : {ATTACKING, BATTLEREPLAY}) {
        // Set anew for each window, so that both start from a deadline 390 seconds overdue and
        // only the window can hold the clock.
        DueTo(2);
        windowState = window;
        DifficultyUpdate();
        EXPECT_EQ(difficulty, 1) << window;
    }
    // The window is closed before the pause is tested, so the pause alone must stop the step.
    windowState = NONE;
    paused = true;
    DifficultyUpdate();
    EXPECT_EQ(difficulty, 1);
}

// The engine's clock still reads 100, before the deadline, so the step can only come from fakeTime
// at 111, and the next deadline is counted from there too. The 7 in nextGiantTime is a marker: a
// silent step must not schedule the giant.
TEST_F(DifficultyClock, CatchUpStepsSilently) {
    DueTo(UNLOCK_GIANT);
    SaveLoad::fixedFrameRate = true;
    SaveLoad::fakeTime = 111.0f;
    ZombieSpawner::nextGiantTime = 7.0f;
    DifficultyUpdate();
    // Switched off before the checks, since the flag is global and would make later tests read
    // fakeTime.
    SaveLoad::fixedFrameRate = false;

    EXPECT_EQ(difficulty, UNLOCK_GIANT);
    EXPECT_FLOAT_EQ(nextDifficultyTime, 111.0f + 300.0f);
    EXPECT_TRUE(broadcastMessage.empty());
    EXPECT_EQ(windowState, NONE);
    EXPECT_EQ(ZombieSpawner::nextGiantTime, 7.0f);
}

TEST_F(DifficultyClock, AnnouncesSixKindsOfZombie) {
    const struct {
        int level;
        bool announced;
    } cases[] = {{UNLOCK_GIANT, true},    {UNLOCK_GOLD, true},    {UNLOCK_DOG, true},
                 {UNLOCK_KNIGHTS, true},  {UNLOCK_BLOOD, true},   {UNLOCK_CHEETAH, true},
                 {UNLOCK_LADDERS, false}, {UNLOCK_SHAMAN, false}, {4, false}};
    // A previous case leaves the new enemy window open, and an open window can hold back the next
    // announcement, so windows and banners are reset each time round. The banner text is the same
    // whether or not a kind is announced.
    for (const auto& [level, announced] : cases) {
        ResetWindowState();
        ResetBanners();
        DueTo(level);
        At(111.0f);
        DifficultyUpdate();
        EXPECT_EQ(windowState == NEWENEMY, announced) << level;
        EXPECT_EQ(broadcastMessage, "Zombies got harder..");
    }
    // The last three cases announce nothing, so the text is still the cheetah's.
    EXPECT_EQ(enemyDescription, "The Zombie Cheetah causes nearby Zombies to move faster!");

    // The first giant follows ten seconds after its announcement.
    DueTo(UNLOCK_GIANT);
    // The time is still 111 from the loop, already past the deadline of 110, so the next reading
    // steps.
    ResetWindowState();
    DifficultyUpdate();
    EXPECT_FLOAT_EQ(ZombieSpawner::nextGiantTime, SimTime() + 10.0f);
}

// The level itself does not wait, only the announcement. It is held in pendingEnemy, which has
// room for one kind, and is looked at on each reading: the last two calls make no step, yet the
// second of them opens the window.
TEST_F(DifficultyClock, ANewEnemyWaitsUntilThePlayerHasPlacedTheObject) {
    DueTo(UNLOCK_DOG);
    isPositioning = true;
    At(111.0f);
    DifficultyUpdate();
    EXPECT_EQ(pendingEnemy, UNLOCK_DOG);
    EXPECT_EQ(windowState, NONE);

    // A later kind takes the place of the one that waits.
    nextDifficultyTime = 111.0f;
    difficulty = UNLOCK_KNIGHTS - 1;
    At(112.0f);
    DifficultyUpdate();
    EXPECT_EQ(pendingEnemy, UNLOCK_KNIGHTS);

    isPositioning = false;
    // Putting the object down is not enough while another window is open.
    windowState = SHOP;
    DifficultyUpdate();
    EXPECT_EQ(pendingEnemy, UNLOCK_KNIGHTS);

    windowState = NONE;
    DifficultyUpdate();
    EXPECT_EQ(pendingEnemy, NONE);
    EXPECT_EQ(windowState, NEWENEMY);
    EXPECT_EQ(enemyDescription, "Zombie Knights take heavy hits with thick armour plating!");
}

// The level is reached while the spinner, due to end at 112, still has a second to run. Opening
// the enemy window now would replace the speed-up window before it has made the skip.
TEST_F(DifficultyClock, ANewEnemyWaitsForAGrantedSpeedUpToBeMade) {
    DueTo(UNLOCK_DOG);
    windowState = SPEEDUPS;
    loadSpinnerEnds = 112.0f;  // the window fades out, and then makes the skip
    At(111.0f);
    DifficultyUpdate();
    EXPECT_EQ(windowState, SPEEDUPS);
    EXPECT_EQ(pendingEnemy, UNLOCK_DOG);
    loadSpinnerEnds = NONE;
}

// Unlike a battle, a victory window lets the level rise, but it keeps both the banner and the
// enemy window away.
TEST_F(DifficultyClock, AVictoryWindowHidesTheStep) {
    DueTo(UNLOCK_DOG);
    windowState = VICTORY;
    At(111.0f);
    DifficultyUpdate();
    EXPECT_EQ(difficulty, UNLOCK_DOG);
    EXPECT_EQ(windowState, VICTORY);
    EXPECT_TRUE(broadcastMessage.empty());
}

TEST_F(DifficultyClock, UnlocksTheFirstNewResearchNotOfTheRunningKind) {
    const struct {
        int running;
        int unlockedBefore;
        int unlocked;
    } cases[] = {
        {NONE, NONE, 4},  // rows 4 and 7 open at 5: the first is news
        {1, NONE, 7},     // row 1 works on row 4's kind of object, so 4 is no news
        {NONE, 5, 7},     // one that waits already is replaced only by a later row
        {NONE, 7, 7},
    };
    for (const auto& [running, unlockedBefore, unlocked] : cases) {
        Researcher::upgrades.clear();
        // Eight rows: 4 and 7 open at level 5, the others at 1. Rows 1 and 4 work on SAM, the
        // others on SNIPER, so running row 1 rules out row 4 but not row 7.
        for (int i = 0; i < 8; ++i) AddResearch(i == 4 || i == 7 ? 5 : 1, i == 1 || i == 4 ? SAM : SNIPER);
        Researcher::researchIndex = running;
        unlockedResearch = unlockedBefore;
        DueTo(5);
        At(111.0f);
        ResetWindowState();
        DifficultyUpdate();
        EXPECT_EQ(unlockedResearch, unlocked) << running << " " << unlockedBefore;
    }
}

TEST_F(DifficultyClock, CountDownStartsFiveSecondsAhead) {
    // Lifts the block that SetUp puts on the count-down, which would otherwise count as already
    // running.
    difficultyAnim = false;
    DueTo(2);
    SaveLoad::fastForwarding = true;
    At(105.5f);
    DifficultyUpdate();
    EXPECT_FALSE(difficultyAnim);  // never in a catch-up
    SaveLoad::fastForwarding = false;

    // 5.02 seconds are left, just too many; at 105.0 exactly five are left and the count begins.
    At(104.98f);
    DifficultyUpdate();
    EXPECT_FALSE(difficultyAnim);
    At(105.0f);
    DifficultyUpdate();
    EXPECT_TRUE(difficultyAnim);
    // No frame has run, so the routine writes its first text as soon as it is launched.
    EXPECT_EQ(difficultyText, "5");
}

}  // namespace

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/economy/Minter.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

// Tests that need real objects. The lists of placed objects and the camera pointer are global, so
// TearDown empties them before the base fixture's own, and nothing refers to this scene's objects
// afterwards.
class DifficultyScene : public SceneFixture {
  protected:
    void SetUp() override {
        ResetDifficulty();
        ResetBanners();
        ResetWindowState();
        for (auto& list : placedObjects) list.clear();
    }
    void TearDown() override {
        for (auto& list : placedObjects) list.clear();
        mainCamTrans = nullptr;
        SceneFixture::TearDown();
    }

    // Creating the object is not enough: the search for upgrades goes through placedObjects, so
    // the minter is entered there as well.
    static Object& PlaceMinter(Vec3 at, int version) {
        Object& object = Object::Create("Minter", at);
        object.Add<Minter>().version = version;
        placedObjects[MINTER].emplace_back(&object);
        return object;
    }
};

TEST_F(DifficultyScene, ListsWhatBecameUpgradableAtExactlyThisLevel) {
    // A minter's second upgrade needs 10, its third 12; a lab never counts.
    PlaceMinter({1, 0, 2}, 1);
    PlaceMinter({3, 0, 4}, 2);
    PlaceMinter({5, 0, 6}, 5);
    placedObjects[RESEARCHER].emplace_back(&Object::Create("Lab"));

    // Version 1 waits for its second upgrade, which needs exactly 10, so only the minter at (1, 0,
    // 2) is listed. upgradesShown goes false because there is now something to show.
    difficulty = 10;
    SetUpgradableTurrets();
    ASSERT_EQ(upgradableTurrets.size(), 1u);
    EXPECT_EQ(upgradableTurrets[0], Vec3(1, 0, 2));
    EXPECT_FALSE(upgradesShown);
    EXPECT_EQ(broadcastMessage, "New Upgrades available!");

    // The second upgrade is still open at 11 but no longer new, and the third needs 12. With
    // nothing to list, upgradesShown turns true.
    difficulty = 11;
    SetUpgradableTurrets();
    EXPECT_TRUE(upgradableTurrets.empty());
    EXPECT_TRUE(upgradesShown);
}

TEST_F(DifficultyScene, NewEnemyStandsInFrontOfTheCameraAndGoesWithIt) {
    Object& camera = Object::Create("Camera", {0, 40, 0});
    mainCamTrans = &camera;
    // The builders do nothing, so the camera's children are just the two bare objects and can be
    // counted.
    aMonsterBackdrop = Template("Backdrop", [](Object&) {});
    enemyDogGraphic = Template("Dog", [](Object&) {});

    NewEnemyScreen(UNLOCK_DOG);
    EXPECT_EQ(windowState, NEWENEMY);
    EXPECT_TRUE(showingNewEnemy);
    EXPECT_EQ(enemyDescription, "Zombie Dogs run fast and jump over walls!");
    ASSERT_EQ(camera.Children().size(), 2u);
    // Both hang below the camera at height 40. The first is 0.2 further away, so from above it
    // stands behind the second.
    EXPECT_NEAR(camera.Children()[0]->Position().y, 40 - 2.2f, 1e-4f);
    EXPECT_NEAR(camera.Children()[1]->Position().y, 40 - 2.0f, 1e-4f);

    // A second screen replaces the first one's models.
    NewEnemyScreen(UNLOCK_DOG);
    // The children are counted after a frame, by which time the replaced pair must have left the
    // camera.
    Step();
    EXPECT_EQ(camera.Children().size(), 2u);

    RemoveNewEnemy();
    Step();
    EXPECT_FALSE(showingNewEnemy);
    EXPECT_TRUE(camera.Children().empty());
    // The templates are global, so they are emptied again for the tests that follow.
    aMonsterBackdrop = {};
    enemyDogGraphic = {};
}

}  // namespace

#include "engine/Component.h"
#include "engine/Skin.h"

namespace {

using namespace Passive;

/// Reads the difficulty clock once a frame, as the controller does, and notes each text that the meter was given.
struct ClockReader : Component {
    std::vector<std::string> shown;

    void Update() override { DifficultyUpdate(); }
    void LateUpdate() override {
        // Notes a text only when it differs from the last, so a "5" that stands for a whole second
        // leaves one entry.
        if (shown.empty() || shown.back() != difficultyText) shown.push_back(difficultyText);
    }
};

class CountDown : public SceneFixture {
  protected:
    // The count-down recolours this style, so it must exist beforehand. It starts white to make
    // both the turn to red and the return visible. Level 7 is set so that a step shows as "x8".
    void SetUp() override {
        Style style;
        style.name = "CountDownFont2";
        style.fontSize = 40;
        style.textColor = {1, 1, 1, 1};
        Skin::Add(style);
        ResetDifficulty();
        ResetWindowState();
        paused = false;
        difficulty = 7;
        prices.difficultyIntervals = {60, 120, 300};
        prices.difficultyIncrease = 600;
    }
};

TEST_F(CountDown, CountsFiveSecondsThenAnnouncesTheLevelJustReachedInRed) {
    ClockReader& reader = Object::Create("Clock").Add<ClockReader>();
    // Due on a frame's own time, as a step timed from a reading is: the count-down's last second ends on that very
    // frame, before the clock has stepped.
    nextDifficultyTime = Time::Now() + 10;
    bool announced = false;
    // Ten seconds lead to the deadline, and the bound of fifteen ends the loop if the announcement
    // never comes.
    for (int frame = 0; frame < 15 * Time::FRAME_RATE && !announced; ++frame) {
        Step();
        announced = animEnding;
    }
    ASSERT_TRUE(announced);
    EXPECT_EQ(difficulty, 8);
    EXPECT_EQ(difficultyText, "x8") << "the horn sounds with the new level";
    // The empty text belongs to the first five seconds, before the count begins. An "x7" before
    // the "x8" would mean that the level was read before the clock had stepped.
    EXPECT_EQ(reader.shown, (std::vector<std::string>{"", "5", "4", "3", "2", "1", "x8"}));
    EXPECT_EQ(Skin::Get("CountDownFont2").textColor, (Color{1.0f, 0.1f, 0.1f, 1.0f}));

    RunFor(2.1f);
    EXPECT_FALSE(difficultyAnim);
    EXPECT_EQ(Skin::Get("CountDownFont2").textColor, (Color{1, 1, 1, 1}));
}

TEST_F(CountDown, AClockThatStandsStillLeavesTheLevelAsItIs) {
    // Launched directly and without a ClockReader, so nothing raises the level and the closing
    // text must still come, with the old level 7.
    Launch(DifficultyAnim(false));
    for (const char* shown : {"5", "4", "3", "2", "1"}) {
        EXPECT_EQ(difficultyText, shown);
        EXPECT_FALSE(animEnding);
        RunFor(1.0f);
    }
    RunFor(1.0f);
    EXPECT_EQ(difficultyText, "x7");
    EXPECT_TRUE(animEnding);
}

TEST_F(CountDown, AfterAnOfflineBattleOnlyTheLevelIsShown) {
    // With true the count is skipped: the level stands there before any frame has run.
    Launch(DifficultyAnim(true));
    EXPECT_EQ(difficultyText, "x7");
    EXPECT_TRUE(animEnding);
}

}  // namespace
