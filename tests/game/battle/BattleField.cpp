/*
 * Puts the game's global state into one known starting point, with level 1 walls, a clock at 10
 * that steps by a thirtieth of a second and fresh random seeds, so that results repeat from run to
 * run.
 */
#include "BattleField.h"

#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/defences/Walls.h"
#include "game/zombies/ZombieSpawner.h"

BattleField::BattleField() {
    for (int wall = 0; wall < Passive::NUMWALLS; ++wall) Passive::wallPosns[wall] = Passive::WallLayout(wall).position;
    Passive::wallLevel = 1;
    Passive::wallHealths.fill(1000);
    Passive::chickenPos = {0, 0.025f, 0};
    Passive::difficulty = 1;
    SaveLoad::fastForwarding = true;
    SaveLoad::fixedFrameRate = true;
    SaveLoad::fakeTime = 10;
    SaveLoad::deltaTime = 1.0f / 30;
    Passive::ResetSeeds();
}

Zombie& BattleField::Spawn(int type, Vec2 at, int state) {
    Zombie& zombie = *ZombieSpawner::SpawnZombie(type, {at.x, Zombie::BASEHEIGHT, at.y});
    zombie.myPosition = {at.x, Zombie::BASEHEIGHT, at.y};
    zombie.state = state;
    zombie.justSpawned = false;
    return zombie;
}

std::vector<Zombie*> BattleField::ZombiesFrom(int from) {
    const auto live = Zombie::Live();
    // `from` may be at most the number of live zombies; equal to it gives an empty list.
    return {live.begin() + from, live.end()};
}
