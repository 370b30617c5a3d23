// What the rest of the game already calls of the zombies and their battlefield, until it is built.
#include "engine/Unbuilt.h"

#include "game/zombies/Blasts.h"
#include "game/zombies/DistChecks.h"
#include "game/zombies/Emp.h"
#include "game/zombies/InsideWalls.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "game/zombies/ZombieStream.h"
#include "game/zombies/effects/Spark.h"

Vec3 Passive::InsideWalls(Vec3 pos, float /*extraOffset*/) {
    Unbuilt();
    return {pos.x, static_cast<float>(INSIDE), pos.z};
}

void Passive::ResetZombies() { Unbuilt(); }

void Passive::SmokeUpdate() { Unbuilt(); }

void Passive::EMPUpdate() { Unbuilt(); }

void ZombieSpawner::MyUpdate() { Unbuilt(); }

void Passive::ZombieStreamsUpdate() { Unbuilt(); }

void Zombie::UpdateAll() { Unbuilt(); }

void Passive::FlyingZombiesUpdate() { Unbuilt(); }

void Passive::ZombieBuffsUpdate() { Unbuilt(); }

void Zombie::Damage(int /*damageType*/, float /*amount*/) { Unbuilt(); }

void Zombie::ShowTar() { Unbuilt(); }

void Zombie::PlayHit() const { Unbuilt(); }

void Zombie::PlayWalk() const { Unbuilt(); }

void DistChecks::ResetSlot(int /*slot*/) { Unbuilt(); }

void Passive::Explode(Vec3 /*pos*/) { Unbuilt(); }

void Passive::ThrowZombie(Zombie& /*zombie*/, Vec3 /*end*/) { Unbuilt(); }

void Passive::MoveSmoke(int /*cloud*/, Vec2 /*loc*/) { Unbuilt(); }

Object& Passive::SpawnSpark(Vec3 posn) {
    Unbuilt();
    return aSpark.Spawn(posn);
}
