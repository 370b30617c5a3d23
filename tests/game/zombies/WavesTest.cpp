/*
 * Checks the wave scheduler: how big its bunches are, how long it waits, which kinds it sends, and
 * that a run can be repeated exactly. The fixture fills in the tuning tables, and the tests then
 * set the difficulty and the cycle step and either ask ZombieSpawner for a number or let RunWaves
 * drive scheduler and zombies together. The scheduler keeps its timers and counters in static
 * members, so a test that replays a run has to put them all back first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ZombieField.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/Randy.h"
#include "game/core/WindowState.h"
#include "game/defences/Walls.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Waves.h"
#include "game/zombies/ZombieSpawner.h"

namespace {

class Waves : public ZombieField {
  protected:
    Waves() {
        // The expected sizes, waits and counts below are worked out from these values, so a change
        // here shifts them.
        Rules::WaveTuning& waves = Passive::prices.waves;
        waves.baseZombieIntervals = 10;
        waves.minInterval = 1;
        waves.giantSpawnMult = 4;
        waves.dogSpawnMin = 2;
        waves.dogSpawnMax = 3;
        waves.goldSpawn = 60;
        waves.cheetahSpawn = 90;
        waves.knightSpawnMin = 100;
        waves.knightSpawnMax = 140;
        waves.minBunchInterval = 20;
        waves.maxBunchInterval = 40;
        waves.baseBunchSize = 5;
        waves.maxBunchSize = 45;
        Rules::ZombieTuning& zombies = Passive::prices.zombies;
        zombies.giantSpeedMult = 0.5f;
        zombies.dogSpeed = 3;
        zombies.cheetahSpeed = 5;
        zombies.cheetahRange = 6;
        zombies.cheetahSpeedDuration = 4;
    }

    /// What is on the map: every zombie's kind, state, health and place, in list order.
    static std::vector<std::tuple<int, int, int, float, float>> Field() {
        // List order is part of the result, so two runs that hold the same zombies in a different
        // order count as different.
        std::vector<std::tuple<int, int, int, float, float>> field;
        for (const Zombie* z : Zombie::Live()) {
            field.emplace_back(z->zombieType, z->state, z->myHealth, z->myPosition.x, z->myPosition.z);
        }
        return field;
    }
};

TEST_F(Waves, BunchesGrowWithTheDifficultyAndTheCycle) {
    struct Case {
        int difficulty;
        int cycle;
        int bunch;
    };
    // Step 2 gives the full size, on a straight line from baseBunchSize to maxBunchSize: 5 + 40 x
    // 50 / 100 = 25 at difficulty 50. Step 0 gives about five eighths of that, so 45 becomes 28
    // and 5 becomes 3.
    for (const Case& c :
         {Case{0, 2, 5}, Case{0, 0, 3}, Case{50, 2, 25}, Case{50, 1, 19}, Case{100, 2, 45}, Case{100, 0, 28}}) {
        Passive::difficulty = c.difficulty;
        ZombieSpawner::difficultyCycle = c.cycle;
        EXPECT_EQ(ZombieSpawner::GetBunchValue(), c.bunch) << c.difficulty << " in step " << c.cycle;
    }
}

TEST_F(Waves, WaitsShortenWithTheDifficultyDownToTheFloor) {
    struct Case {
        int difficulty;
        int cycle;
        float zombie;
        float giant;
    };
    // In step 0 the wait falls from twice baseZombieIntervals at difficulty 0 to just that at 100.
    // Step 2 cuts the 10 to 6.25, and a giant takes giantSpawnMult times as long: 4 x 6.25 = 25.
    for (const Case& c : {Case{0, 0, 20, 80}, Case{50, 0, 15, 60}, Case{100, 0, 10, 40}, Case{100, 2, 6.25f, 25}}) {
        Passive::difficulty = c.difficulty;
        ZombieSpawner::difficultyCycle = c.cycle;
        EXPECT_FLOAT_EQ(ZombieSpawner::SpawnInterval(Zombie::ZOMBIE), c.zombie) << c.difficulty;
        EXPECT_FLOAT_EQ(ZombieSpawner::SpawnInterval(Zombie::GIANT), c.giant) << c.difficulty;
    }
    // Difficulty 100 and step 2 still stand from the last case.
    ZombieSpawner::numBloodZombies = 120;
    EXPECT_FLOAT_EQ(ZombieSpawner::SpawnInterval(Zombie::BLOOD), 780);
    EXPECT_FLOAT_EQ(ZombieSpawner::SpawnInterval(Zombie::SHAMAN), 180);
}

TEST_F(Waves, EachKindComesOnlyFromItsOwnDifficulty) {
    std::map<int, int> seen;
    const auto count = [&] {
        seen.clear();
        for (const Zombie* z : Zombie::Live()) ++seen[z->zombieType];
    };
    Passive::difficulty = 2;
    RunWaves(20);
    count();
    EXPECT_GT(seen[Zombie::ZOMBIE], 0);
    // Reading seen[type] adds a missing key, so the size is only meaningful because the line above
    // looks up the one kind that is expected.
    EXPECT_EQ(seen.size(), 1u) << "nothing but ordinary zombies at 2";

    Passive::ClearZombies();
    Passive::difficulty = 30;
    RunWaves(20);
    count();
    for (int type : {Zombie::GIANT, Zombie::GOLD, Zombie::LADDER, Zombie::SHAMAN, Zombie::DOG, Zombie::CHEETAH}) {
        EXPECT_GT(seen[type], 0) << "type " << type;
    }
    // 0.4 x 30 = 12, so exactly one group has come in this second.
    EXPECT_EQ(seen[Zombie::LADDER], 12) << "a ladder group of 0.4 x the difficulty";
    EXPECT_EQ(ZombieSpawner::numBloodZombies, 1) << "the first blood wave is empty and only grows the next";
    int knights = 0;
    // Knights have no type of their own in this count; they are told apart by the armoured flag.
    for (const Zombie* z : Zombie::Live()) knights += z->armoured;
    EXPECT_GT(knights, 0);
    for (const Zombie* z : Zombie::Live()) {
        if (z->armoured) {
            EXPECT_EQ(z->myWalkSpeed, 1.3f);
        }
    }
}

TEST_F(Waves, TheSchedulerWaitsForTheTutorialAndThePause) {
    Objectives::canSpawnZombies = false;
    RunWaves(5);
    EXPECT_EQ(Zombie::numZombies, 0);
    // The tutorial's gate opens again before the pause is set, so the second half shows that the
    // pause alone holds the waves back.
    Objectives::canSpawnZombies = true;
    Passive::paused = true;
    RunWaves(5);
    EXPECT_EQ(Zombie::numZombies, 0);
}

TEST_F(Waves, TheSameSeedsGiveTheSameRunWithOrWithoutModels) {
    // Long enough for breaches, chases and kills on the defended wall, and the pools to refill.
    Passive::difficulty = 40;
    Passive::windowState = Passive::GOTYOU;  // a catch then only marks the run, with models or without
    GiveModels();
    // Plays 120 seconds from a fixed start and returns the field after each second, with the wall
    // healths at the end. Whatever one run leaves behind that can steer the next must be reset
    // here: seeds, walls, timers, the blood count, the shuffle and the clock. Anything forgotten
    // would make the second run drift from the first.
    const auto run = [&](bool catchUp) {
        SaveLoad::fastForwarding = catchUp;
        Passive::ResetSeeds();
        Passive::wallHealths.fill(300);
        ZombieSpawner::difficultyCycle = 0;
        ZombieSpawner::nextCycleTime = ZombieSpawner::nextBunchTime = ZombieSpawner::nextSpawnTime = 0;
        ZombieSpawner::nextGiantTime = ZombieSpawner::nextGoldTime = ZombieSpawner::nextLadderTime = 0;
        ZombieSpawner::nextShamanTime = ZombieSpawner::nextDogTime = ZombieSpawner::nextBloodTime = 0;
        ZombieSpawner::nextKnightsTime = ZombieSpawner::nextCheetahTime = 0;
        ZombieSpawner::numBloodZombies = 30;
        Zombie::findShuffle = 0;
        now = 100;
        std::vector<decltype(Field())> frames;
        for (int second = 0; second < 120; ++second) {
            // Twenty steps of 1/20 s make one second. The damage loop below reads numZombies
            // afresh on each pass, so it stays within a list that shrinks under it.
            RunWaves(20);
            // Now and then a turret's worth of damage, so that lives end and pooled zombies come back.
            for (int i = 0; i < Zombie::numZombies; i += 3) Zombie::spawnedZombieScripts[i]->Damage(Zombie::SHOT, 40);
            frames.push_back(Field());
        }
        // Copied before the field is cleared, so the result holds the walls as the run left them.
        auto walls = Passive::wallHealths;
        Passive::ClearZombies();
        return std::make_pair(frames, walls);
    };
    const auto first = run(true);
    // The first repeat has the same settings and shows that the reset is complete; the second
    // turns the catch-up off, so a difference there comes from the models.
    for (bool catchUp : {true, false}) {
        const auto again = run(catchUp);
        ASSERT_EQ(first.first.size(), again.first.size());
        for (size_t s = 0; s < first.first.size(); ++s) {
            // Floats are compared exactly, and the ASSERT stops at the first second that differs,
            // which is where to start looking.
            ASSERT_EQ(first.first[s], again.first[s]) << "second " << s << (catchUp ? "" : " with models");
        }
        EXPECT_EQ(first.second, again.second);
    }
    // Guards against an empty success: two runs in which nothing happened would match as well.
    // Walls start at 300, so any lower value means a hit.
    EXPECT_TRUE(std::ranges::any_of(first.second, [](int health) { return health < 300; }))
        << "the run was too short to reach the wall";
    EXPECT_GT(first.first.back().size(), 20u);
}

}  // namespace
