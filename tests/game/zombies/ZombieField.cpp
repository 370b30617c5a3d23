/*
 * Builds the battlefield that the zombie tests share and moves its clock. The constructor lays out
 * the wall ring and puts the game on a fixed step, then a test spawns zombies and advances time
 * with Tick or RunWaves. Both move the clock before anything updates, so zombies see the new time
 * within the same step; only RunWaves also runs the spawner.
 */
#include "ZombieField.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Renderer.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/defences/Walls.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Waves.h"
#include "game/zombies/ZombieBody.h"
#include "game/zombies/ZombieSpawner.h"

namespace {

// The ring of the farm: five segments on each z side, six on each x side.
void BuildRing() {
    // Centres run from x -28.8 to 28.8, and segment i faces segment 5 + i across the yard.
    for (int i = 0; i < 5; ++i) {
        const float x = -28.8f + 14.4f * static_cast<float>(i);
        Passive::wallPosns[i] = {x, 0, 40};
        Passive::wallPosns[5 + i] = {x, 0, -40};
        Passive::wallSinCoses[i] = Passive::wallSinCoses[5 + i] = {1, 0, 0};
    }
    // Centres run from z -33.33 to about 33.3. The direction vector is now along z, the way these
    // sides run.
    for (int i = 0; i < 6; ++i) {
        const float z = -33.33f + 13.33f * static_cast<float>(i);
        Passive::wallPosns[10 + i] = {-36, 0, z};
        Passive::wallPosns[16 + i] = {36, 0, z};
        Passive::wallSinCoses[10 + i] = Passive::wallSinCoses[16 + i] = {0, 0, 1};
    }
    // Each corner lies 2 units outside both wall lines. Corner i joins map side i to side i + 1,
    // and corner 3 leads back to side 0, so the order matters to zombies walking round.
    Passive::wallCorners = {Vec3{38, 0, 42}, Vec3{38, 0, -42}, Vec3{-38, 0, -42}, Vec3{-38, 0, 42}};
    Passive::wallLevel = 1;
    Passive::wallHealths.fill(1000);
}

}  // namespace

ZombieField::ZombieField() {
    BuildRing();
    Passive::chickenPos = {0, 0, 0};
    Passive::difficulty = 0;
    SaveLoad::fixedFrameRate = true;
    // The initializer of now has already run, so the game clock starts at 100 too.
    SaveLoad::fakeTime = now;
    SaveLoad::deltaTime = STEP;
    Objectives::canSpawnZombies = true;
}

void ZombieField::Tick() {
    now += STEP;
    SaveLoad::fakeTime = now;
    Zombie::UpdateAll();
}

void ZombieField::TickFor(float seconds) {
    // The division is not exact in floats, so it is rounded rather than cut off: 1.4 s gives 28
    // ticks.
    const auto steps = std::lround(seconds / STEP);
    for (long i = 0; i < steps; ++i) Tick();
}

void ZombieField::RunWaves(int steps) {
    for (int i = 0; i < steps; ++i) {
        now += STEP;
        SaveLoad::fakeTime = now;
        ZombieSpawner::MyUpdate();
        // The count is read after the spawner has run, so a zombie spawned in this step is updated
        // in it too.
        for (int z = 0; z < Zombie::numZombies; ++z) Zombie::spawnedZombieScripts[z]->MyUpdate();
    }
}

void ZombieField::GiveModels() {
    auto mesh = std::make_shared<Mesh>();
    auto clips = std::make_shared<std::vector<Clip>>();
    // The clip names must match those given to the body below.
    for (const char* name : {"ZombieWalk1", "ZombieHit", "ZombieRun", "ZombieStuck"}) clips->push_back({.name = name});
    ZombieBody& plain = ZombieSpawner::bodies[ZombieBody::PLAIN];
    plain.walkAnimation1 = "ZombieWalk1";
    plain.hitAnimation = "ZombieHit";
    plain.runAnimation = "ZombieRun";
    plain.stuckAnimation = plain.jumpAnimation = "ZombieStuck";
    plain.regularMesh = mesh;
    plain.damagedMesh = std::make_shared<Mesh>();
    // The pointers are captured by value, which keeps mesh and clips alive after this function
    // returns.
    plain.bones = Template("Zombie", [mesh, clips](Object& model) {
        model.Add<Renderer>(mesh);
        model.Add<Animator>(clips);
    });
    plain.armour = Template("Armour", [](Object&) {});
    ZombieSpawner::aZombieGold = Template("Gold bag", [](Object&) {});
    ZombieSpawner::aCarriedLadder = Template("Carried ladder", [](Object&) {});
}

Zombie& ZombieField::Spawn(int type, Vec3 at) {
    // The spawner also makes the zombie choose its target, so callers can check wall and state
    // without a tick.
    Zombie* zombie = ZombieSpawner::SpawnZombie(type, at);
    EXPECT_NE(zombie, nullptr);
    return *zombie;
}
