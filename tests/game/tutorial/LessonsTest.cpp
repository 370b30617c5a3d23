// The lessons on the home scene: the intro and its hand-over, the checkpoints that a load comes back to, the staged
// fights and the steps whose way on depends on what the player does.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Earnings.h"
#include "game/economy/Interactable.h"
#include "game/economy/Pickups.h"
#include "game/economy/Presents.h"
#include "game/economy/Researcher.h"
#include "game/economy/SpeedUps.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Intro.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Ids.h"
#include "support/HomeScene.h"
#include "support/SceneFixture.h"

namespace {

using namespace Objectives;

// Each test starts on the home scene one frame in, with its state marked as loaded. The lessons
// keep their state in globals that outlive a test, so what a test may leave changed is put back in
// TearDown as well as set here.
class Lessons : public SceneFixture {
  protected:
    Lessons() {
        LoadHomeScene();
        Step();
        SaveLoad::loadState = SaveLoad::LOADED;
        Arena::rejectWins = 0;
        SaveLoad::accountMaker = false;
    }
    void TearDown() override {
        SaveLoad::ClearMap();
        // The intro runs at half speed, so a test that stops in the middle of it would slow down
        // the next one.
        Time::scale = 1;
        Arena::rejectWins = 0;
        canDragCamera = canCheckTips = false;
        SceneFixture::TearDown();
    }

    static void Place(int type, float x, float z) {
        // The limit on the type goes up together with the building, so a placed building never
        // counts against what the lessons allow.
        ++Passive::buyables[type].maxOwned;
        SaveLoad::SpawnByPosn(type, x, z);
    }

    /// The intro through to the first lesson, as a player's taps would take it.
    void PlayIntro() {
        NewGame();
        // The bound on the frames turns an intro that gets stuck into a failed check instead of an
        // endless loop.
        for (int i = 0; i < 3000 && objective != -7; ++i) Step();
        ASSERT_EQ(objective, -7) << "the chicken has run in";
        objective = -6;  // the rival's "Continue"
        // Set together with the objective, so that the hand-over does not go by a moment left from
        // an earlier step.
        changeTime = Time::Now();
        for (int i = 0; i < 30 && objective != 1; ++i) Step();
        ASSERT_EQ(objective, 1);
    }
};

// Looks at the intro at three points: after its first frame (-8), when the chicken has run in (-7)
// and after the hand-over (1). The counts of guns, tar and walls are read after a single Step, so
// the whole rival base must stand by then.
TEST_F(Lessons, TheIntroBuildsTheRivalsBaseInSlowMotionAndTheHandOverLeavesNothingOfIt) {
    NewGame();
    Step();
    EXPECT_EQ(objective, -8);
    EXPECT_EQ(Passive::placedObjects[MACHINEGUN].size(), 6u);
    EXPECT_EQ(Passive::placedObjects[TAR].size(), 15u);
    EXPECT_EQ(Passive::wallLevel, 6);
    EXPECT_EQ(Passive::placedObjects[BUTTRESS].size(), 5u);
    EXPECT_EQ(Time::scale, 0.5f);
    EXPECT_EQ(Passive::difficulty, 80);
    EXPECT_EQ(Zombie::numZombies, 60);
    for (const Zombie* zombie : Zombie::Live()) EXPECT_EQ(zombie->currentSpeed, 1.5f);

    for (int i = 0; i < 3000 && objective != -7; ++i) Step();
    ASSERT_EQ(objective, -7);
    EXPECT_EQ(Passive::windowState, Passive::ENEMYPOPUP);
    EXPECT_EQ(Time::scale, 1.0f);
    EXPECT_EQ(Passive::difficulty, 1) << "the last waves came at the calm difficulty";
    // The text is compared whole, so the rival is given twenty seconds to say it. The same time
    // lets the guns make the kills that the next check needs.
    RunFor(20);
    EXPECT_EQ(enemyText,
              "Hey you! This is my base. \nGo Build your own. \nI'll see you in the Arena if you can handle it!");
    EXPECT_GT(Passive::zombiesKilled, 0) << "the rival's base has been shooting";
    EXPECT_TRUE(Passive::spawnedEnergies.empty()) << "the rival's kills drop no energy";

    objective = -6;
    changeTime = Time::Now();
    for (int i = 0; i < 30 && objective != 1; ++i) Step();
    ASSERT_EQ(objective, 1);
    // Goes through every type, not just those the rival is known to use, so something new added to
    // that base is also caught if the hand-over leaves it behind. The single machine gun is the
    // one that the first lesson is about.
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        EXPECT_EQ(Passive::placedObjects[type].size(), type == MACHINEGUN ? 1u : 0u) << "type " << type;
    }
    EXPECT_EQ(Passive::wallLevel, 0);
    // The kills counted above were the rival's; the player's own count starts at zero.
    EXPECT_EQ(Passive::zombiesKilled, 0);
    EXPECT_EQ(Passive::maxMetal, Passive::INITMAXMETAL);
    for (int d = 0; d < NUMDEFENCES; ++d) EXPECT_EQ(Passive::defenceVersions[d], 0) << "defence " << d;
    EXPECT_TRUE(Passive::paused);
    // Names the fight to stage again if the chicken is caught: 1 for the first, 2 for the second.
    // The tests on caught chickens below rely on it.
    EXPECT_EQ(resetObjective, 1);
}

TEST_F(Lessons, TheMenuWaitsForTheEndOfTheIntro) {
    NewGame();
    Step();
    EXPECT_TRUE(IntroPlaying());
    objective = 0;
    EXPECT_FALSE(IntroPlaying());
    // NONE is tried as well as 0, since a state without any objective must not hold the menu back
    // either.
    objective = NONE;
    EXPECT_FALSE(IntroPlaying());
}

// One row of the table below: the step in the save, what stands on the base, and the step where
// the lessons go on. For example, saved step 40 with only a minter goes back to 30, while saved
// step 20 with all three buildings and three wins goes forward to 62.
struct Resumption {
    int saved;
    bool minter, lab, hall;
    int wins;
    int wallLevel;
    int resumed;  ///< NONE: the tutorial is complete where it stands
};

// From step 16 on, the buildings and wins outrank the saved number. Steps 40 and 999 both come
// back to 21 on a base with no minter, and the same step 40 goes on to 56 once the hall stands and
// two battles are won.
TEST_F(Lessons, ALoadComesBackToTheCheckpointThatTheBaseHasReached) {
    for (const Resumption& r : {
             Resumption{13, false, false, false, 0, 0, 13},
             Resumption{15, false, false, false, 0, 0, 13},
             Resumption{40, false, false, false, 0, 0, 21},
             Resumption{999, false, false, false, 0, 0, 21},
             Resumption{40, true, false, false, 0, 0, 30},
             Resumption{40, true, true, false, 0, 0, 35},
             Resumption{36, true, true, true, 0, 0, 38},
             Resumption{40, true, true, true, 2, 0, 56},
             Resumption{20, true, true, true, 3, 0, 62},
             Resumption{62, true, true, true, 4, 0, 65},
             Resumption{66, true, true, true, 4, 0, 68},
             Resumption{71, true, true, true, 4, 1, 71},
             Resumption{75, true, true, true, 4, 1, NONE},
         }) {
        // A building or wall left from the row before would move the checkpoint, so each row
        // builds its base from nothing.
        SaveLoad::ClearMap();
        ResetVariables();
        if (r.minter) Place(MINTER, -20, -20);
        if (r.lab) Place(RESEARCHER, 20, -20);
        if (r.hall) Place(ARENA, 0, -30);
        Arena::rejectWins = r.wins;
        for (int level = 0; level < r.wallLevel; ++level) Passive::UpgradeWall();
        objective = r.saved;
        complete = false;
        LoadObjective();
        const std::string at = "saved " + std::to_string(r.saved) + ", wins " + std::to_string(r.wins);
        // A finished tutorial keeps its saved number: 75 stays 75 and only the complete flag
        // changes.
        EXPECT_EQ(objective, r.resumed == NONE ? r.saved : r.resumed) << at;
        EXPECT_EQ(complete, r.resumed == NONE) << at;
        EXPECT_TRUE(canSeeShop && canSelect && canDragCamera) << at;
        // Goes by the saved step and not by the resumed one: saved step 15 leaves the waves off,
        // while saved step 40 has them on even where it comes back to 21.
        EXPECT_EQ(canSpawnZombies, r.saved >= 16) << at << ": the waves wait for the lesson that starts them";
        EXPECT_EQ(canCompleteQuests, r.minter) << at;
        EXPECT_EQ(canSeeSpeeds, r.resumed == NONE) << at;
        if (r.minter) {
            // Place raises this limit itself in the rows with a lab, so the row with a minter
            // alone is the one that shows the load granting it.
            EXPECT_GE(Passive::buyables[RESEARCHER].maxOwned, 1) << at << ": a lab may be built";
        }
    }
}

TEST_F(Lessons, BeforeTheLessonOnTheMeterALoadLeavesTheDifficultyClockStopped) {
    Place(MACHINEGUN, 10, 10);
    Place(MACHINEGUN, -10, 10);
    for (const int saved : {14, 15}) {
        objective = saved;
        // What the save record of a clock that never ran reads back as: a moment gone by.
        Passive::nextDifficultyTime = Time::Now() - 300;
        LoadObjective();
        EXPECT_EQ(objective, 13);
        // A moment gone by would count as due in the first frame of play. The load has to turn it
        // back into NONE, which means that no rise is planned.
        EXPECT_EQ(Passive::nextDifficultyTime, NONE) << saved;
        Passive::Pause(false);
        Step();
        EXPECT_EQ(Passive::difficulty, 1) << saved << ": Play does not raise the difficulty";
        // Paused again, so that the second saved step starts under the same conditions as the
        // first.
        Passive::Pause(true);
    }
}

TEST_F(Lessons, AnEarlyLoadReplaysTheIntroOnAClearedBase) {
    Place(MACHINEGUN, 10, 10);
    Place(MACHINEGUN, -10, 10);
    // This sniper is the player's. If the base were not cleared first, it would stand beside the
    // rival's eight and make nine.
    Place(SNIPER, 0, 10);
    objective = 12;
    LoadObjective();
    // The load has only set the intro up and no frame has run yet; the intro test finds -8 after
    // its first Step.
    EXPECT_EQ(objective, -9);
    EXPECT_EQ(Passive::placedObjects[SNIPER].size(), 8u) << "only the rival's snipers stand";
}

TEST_F(Lessons, CompletionStopsTheTipsFromDifficultyNine) {
    for (const int difficulty : {8, 9}) {
        // Both switches are turned on in each pass, so an off state can only come from the call
        // under test. Eight and nine are the two sides of the limit.
        myTutorial->enabled = true;
        canCheckTips = true;
        Passive::difficulty = difficulty;
        CompleteObjectives();
        EXPECT_TRUE(complete);
        EXPECT_EQ(canCheckTips, difficulty < 9) << difficulty;
        EXPECT_EQ(myTutorial->enabled, difficulty < 9) << difficulty;
    }
}

TEST_F(Lessons, AnAccountMakerSkipsTheLessonsWithTheWallOpen) {
    // Must be set before the load, which chooses its way by it. Step 0 would otherwise belong to
    // the lessons.
    SaveLoad::accountMaker = true;
    objective = 0;
    LoadObjective();
    EXPECT_EQ(objective, ACCOUNTMAKER);
    EXPECT_TRUE(canBuyWall);
    EXPECT_TRUE(complete);
    SaveLoad::accountMaker = false;
}

TEST_F(Lessons, ZombiesNearTheChickenAreMadeEasierOnlyAtLowDifficulty) {
    struct Case {
        int difficulty;
        bool window;
        float distance;
        float speed;
        int health;
    };
    // Below difficulty 5 a near zombie is weakened: with a window open it drops to speed 0.5 and
    // one health. Without a window, difficulty 1 still cuts its health, while difficulty 3 gives
    // it its walking speed and leaves its health at 40. At difficulty 5, or at a distance of 8,
    // nothing changes.
    for (const Case& c : {Case{1, false, 5, 2, 1}, Case{1, true, 5, 0.5f, 1}, Case{3, false, 5, 3, 40},
                          Case{3, true, 5, 0.5f, 1}, Case{5, true, 5, 2, 40}, Case{1, true, 8, 2, 40}}) {
        // With the count back at zero the new zombie takes index 0, where it is looked up below.
        Zombie::numZombies = 0;
        ZombieSpawner::SpawnZombie(Zombie::ZOMBIE, Passive::chickenPos + Vec3{c.distance, 0, 0});
        ASSERT_EQ(Zombie::numZombies, 1);
        Zombie& zombie = *Zombie::spawnedZombieScripts[0];
        zombie.myPosition = Passive::chickenPos + Vec3{c.distance, 0, 0};
        // Three different numbers, so the result tells what happened: 2 means the speed was left
        // alone, 3 that it went to the walking speed and 0.5 that the zombie was slowed.
        zombie.myWalkSpeed = 3;
        zombie.currentSpeed = 2;
        zombie.myHealth = 40;
        Passive::difficulty = c.difficulty;
        Passive::interacting = c.window;
        MakeZombiesEasier();
        const std::string at =
            "difficulty " + std::to_string(c.difficulty) + ", distance " + std::to_string(c.distance);
        EXPECT_EQ(zombie.currentSpeed, c.speed) << at;
        EXPECT_EQ(zombie.myHealth, c.health) << at;
    }
    // The last row leaves this on.
    Passive::interacting = false;
    Passive::ClearZombies();
}

TEST_F(Lessons, AChickenCaughtInTheSecondFightBringsTheColumnBackAfterTheRevive) {
    PlayIntro();
    Passive::ClearZombies();
    Place(MACHINEGUN, -10, 10);
    Place(MACHINEGUN, -15, 10);
    ZombieSpawner::SpawnZombie(Zombie::ZOMBIE, Passive::chickenPos);
    objective = 16;
    // Stands for the second fight being under way, as PlayIntro has left the value at 1.
    resetObjective = 2;
    Passive::windowState = Passive::GOTYOU;
    Step();
    EXPECT_EQ(objective, 16) << "nothing is rebuilt while she is down";
    Passive::ClearZombies();  // the revive clears the field
    Passive::windowState = NONE;
    Step();
    EXPECT_EQ(objective, 13);
    // Used up by the rebuild, so the same catch cannot bring the column back twice.
    EXPECT_EQ(resetObjective, NONE);
    // The field was empty before this Step, so all nine belong to the new column.
    EXPECT_EQ(Zombie::numZombies, 9);
    // One gun from the intro and the two placed above. The first fight, in the next test, replaces
    // its gun instead.
    EXPECT_EQ(Passive::placedObjects[MACHINEGUN].size(), 3u) << "the guns bought meanwhile stay";
}

TEST_F(Lessons, AChickenCaughtInTheFirstFightStagesItAgainWithANewGun) {
    PlayIntro();
    // A Ref reads as empty once its object is destroyed, which is how the replacement shows below
    // even though the number of guns is one before and after.
    const Ref<Object> firstGun = Passive::placedObjects[MACHINEGUN].front();
    objective = 7;
    Passive::windowState = Passive::GOTYOU;
    Step();
    Passive::windowState = NONE;
    Step();
    EXPECT_FALSE(firstGun) << "the first gun is replaced";
    EXPECT_EQ(Passive::oldChickenPos, chickenStart->Position());
    // Unlike the second fight, this one goes through the hand-over again, which takes some frames
    // to reach step 1.
    for (int i = 0; i < 30 && objective != 1; ++i) Step();
    EXPECT_EQ(objective, 1);
    EXPECT_EQ(Passive::placedObjects[MACHINEGUN].size(), 1u);
    EXPECT_EQ(resetObjective, 1);
}

TEST_F(Lessons, ClosingTheShopWithoutBuyingPointsAtItAgain) {
    PlayIntro();
    objective = 12;
    // Step 12 expects the shop to be open; no window at all means that it was closed without a
    // purchase.
    Passive::windowState = NONE;
    Step();
    EXPECT_EQ(objective, 11);
    // Cleared by hand, so the arrow found after the next frame was put up by step 11 itself.
    GUIArrow = false;
    Step();
    EXPECT_TRUE(GUIArrow);
}

TEST_F(Lessons, TheSecondGunLessonWaitsForExactlyTwoGuns) {
    PlayIntro();
    objective = 13;
    // The intro leaves one gun, so these two make three, which is past the number the lesson asks
    // for.
    Place(MACHINEGUN, -10, 10);
    Place(MACHINEGUN, -15, 10);
    Step();
    EXPECT_EQ(objective, 13) << "three guns";
    std::vector<Ref<Object>>& guns = Passive::placedObjects[MACHINEGUN];
    Destroy(guns.back());
    // The list keeps its entry when the object is destroyed, and the lesson counts entries, so
    // both have to go.
    guns.pop_back();
    Step();
    EXPECT_EQ(objective, 14);
}

TEST_F(Lessons, PressingAttackDuringTheFirstBattlesWordsSkipsThemAtDifficultyTwo) {
    for (const int step : {40, 41, 42, 43}) {
        objective = step;
        // The words have a hundred seconds to run, so only the attack can move the step on.
        // Difficulty 7 is just a value that the skip has to overwrite.
        nextButton = Time::Now() + 100;
        Passive::windowState = Passive::ATTACKING;
        Passive::difficulty = 7;
        Step();
        EXPECT_EQ(objective, 44) << step;
        EXPECT_EQ(Passive::difficulty, 2) << step;
    }
    Passive::windowState = NONE;
}

TEST_F(Lessons, TheSecondBattleHintDependsOnWhereTheFirstZombieCameIn) {
    // The two sides of the limit: a zombie beyond -60 leads to hint 52, and one exactly at -60
    // already to 53.
    for (const auto& [z, next] : {std::pair{-60.5f, 52}, std::pair{-60.0f, 53}}) {
        Passive::ClearZombies();
        Passive::windowState = Passive::ATTACKING;
        objective = 51;
        ZombieSpawner::SpawnZombie(Zombie::ZOMBIE, {0, 0, z});
        // The hint reads the zombie's own position, so it is set to the exact value under test.
        Zombie::spawnedZombieScripts[0]->myPosition.z = z;
        Step();
        EXPECT_EQ(objective, next) << z;
    }
    Passive::ClearZombies();
    Passive::windowState = Passive::TIMEOUT;
    objective = 55;
    Step();
    EXPECT_EQ(objective, 53) << "a lost battle plays the hints again";
    Passive::windowState = NONE;
}

TEST_F(Lessons, AGiantLearnedBeforeItsLessonGrantsTheExtraSlotAtOnce) {
    Arena::skillLevels[SKILL_GIANT] = 1;
    Arena::skillLevels[SKILL_EXTRASLOT] = 1;
    objective = 56;
    Step();
    // One frame passes over step 57, since there is no giant left to wait for.
    EXPECT_EQ(objective, 58);
    EXPECT_EQ(Arena::skillLevels[SKILL_EXTRASLOT], 2);
    // Skill levels are shared by all tests, so the values from before are restored.
    Arena::skillLevels[SKILL_GIANT] = 0;
    Arena::skillLevels[SKILL_EXTRASLOT] = 1;
}

TEST_F(Lessons, AfterThePracticeAStandingWallSkipsItsLesson) {
    for (const int wall : {0, 1}) {
        SaveLoad::ClearMap();
        for (int level = 0; level < wall; ++level) Passive::UpgradeWall();
        objective = 67;
        // A second in the past, so the wait before the change is over in the next frame.
        changeTime = Time::Now() - 1;
        Step();
        EXPECT_EQ(objective, wall ? 70 : 68) << wall;
    }
}

TEST_F(Lessons, TheFirstGunLooksWhereItAims) {
    InitTurrets();
    Step(3);
    const Object* gun = machineGun.Get();
    ASSERT_NE(gun, nullptr);
    const MachineGun* script = gun->Get<MachineGun>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->myAngle, 130);
    const Object* turning = gun->Child("Turning");
    ASSERT_NE(turning, nullptr);
    const Vec3 facing = turning->Forward();
    // The angle runs from the z axis towards x: 130 degrees gives a facing of about 0.77 in x and
    // -0.64 in z.
    const float radians = 130 * std::numbers::pi_v<float> / 180;
    EXPECT_NEAR(facing.x, std::sin(radians), 1e-3f) << "its model turned from the first, not only its aim";
    EXPECT_NEAR(facing.z, std::cos(radians), 1e-3f);
}

TEST_F(Lessons, TheFirstEggPaysTheTenThatTheLessonPromises) {
    // Whatever the reward stream would draw: every seed, opened as the player would open it.
    for (int32_t seed = 1; seed <= 20; ++seed) {
        Randy::rewardSeed = Randy::rewardSpaceSeed = seed * 7919;
        objective = 20;
        // Makes the step set its own laying time again for each seed. A flag left from the seed
        // before would keep it from doing so.
        rewardTimeSet = false;
        canSeeBonus = true;
        Passive::windowState = NONE;
        Passive::paused = false;
        Passive::rewards.clear();
        // As the step before leaves it.
        Passive::currentReward = Passive::CreateReward(1);
        // The ordinary egg is a hundred seconds away, so one that comes within the 150 frames
        // below is the lesson's own.
        Passive::nextRewardTime = Time::Now() + 100;
        for (int i = 0; i < 150 && Passive::rewards.empty(); ++i) Step();
        ASSERT_EQ(Passive::rewards.size(), 1u) << "laid two seconds after the arrow shows";
        // The tally keeps growing over the seeds, so only the difference is checked.
        const int64_t paid = Passive::presentTally.rewardMoney;
        Passive::OpenReward(0);
        EXPECT_EQ(Passive::rewards[0].type, Passive::REWARDMONEY) << "seed " << seed;
        EXPECT_EQ(Passive::presentTally.rewardMoney - paid, 10) << "seed " << seed;
    }
}

TEST_F(Lessons, WithNoBattleLeftTheNextEggIsASpeedUp) {
    objective = 71;
    Passive::battlesLeft = 0;
    // An egg already waits, and the player has neither a battle nor a speed-up. The step stays at
    // 71 with the override on until a speed-up is owned.
    Passive::rewards = {Passive::CreateReward(1)};
    Passive::timeRewardOverride = false;
    Step();
    EXPECT_TRUE(Passive::timeRewardOverride);
    EXPECT_EQ(objective, 71);
    Passive::num1HSpeeds = 1;
    Step();
    EXPECT_EQ(objective, 72);
    EXPECT_TRUE(canSeeSpeeds);
    Passive::num1HSpeeds = 0;
    Passive::timeRewardOverride = false;
}

}  // namespace
