// What the rest of the game already calls of the zombies and their battlefield, until it is built.
#include "engine/Unbuilt.h"

#include "game/zombies/DistChecks.h"
#include "game/zombies/InsideWalls.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"

Vec3 Passive::InsideWalls(Vec3 pos, float /*extraOffset*/) {
    Unbuilt();
    return {pos.x, static_cast<float>(INSIDE), pos.z};
}

void Passive::ResetZombies() { Unbuilt(); }

void ZombieSpawner::MyUpdate() { Unbuilt(); }

void Zombie::UpdateAll() { Unbuilt(); }

// What the battlefield's effects call of the zombie agent.
void Zombie::Init() { Unbuilt(); }
void Zombie::Damage(int /*damageType*/, float /*amount*/) { Unbuilt(); }
void Zombie::ChooseWall() { Unbuilt(); }
void Zombie::InitDefences() { Unbuilt(); }
void Zombie::PlayWalk() const { Unbuilt(); }
void Zombie::Place() const { Unbuilt(); }
void Zombie::ClearShock() { Unbuilt(); }
void DistChecks::ResetZombie(int /*index*/) { Unbuilt(); }

Zombie* ZombieSpawner::SpawnZombie(int /*type*/, Vec3 /*pos*/) {
    Unbuilt();
    return nullptr;
}

void ZombieSpawner::SpawnZombiesAtLoc(int /*num*/, Vec3 /*pos*/) { Unbuilt(); }
