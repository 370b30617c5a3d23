// What the rest of the game already calls of the zombies and their battlefield, until it is built.
#include "engine/Unbuilt.h"

#include "game/zombies/Blasts.h"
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

void Zombie::ChooseWall() { Unbuilt(); }

void Zombie::InitDefences() { Unbuilt(); }

void Passive::Explode(Vec3 /*pos*/) { Unbuilt(); }

void ZombieSpawner::SpawnZombiesAtLoc(int /*num*/, Vec3 /*pos*/) { Unbuilt(); }

Object& Passive::SpawnSpark(Vec3 posn) {
    Unbuilt();
    Object& spark = Object::Create("Spark", posn);
    Destroy(spark);
    return spark;
}
