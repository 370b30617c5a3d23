// What the zombies already call of the battlefield's effects, until they are built.
#include "engine/Unbuilt.h"

#include "game/zombies/Blasts.h"
#include "game/zombies/Emp.h"
#include "game/zombies/InsideWalls.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/ZombieStream.h"
#include "game/zombies/effects/Explosion.h"
#include "game/zombies/effects/Spark.h"

Vec3 Passive::InsideWalls(Vec3 pos, float /*extraOffset*/) {
    Unbuilt();
    return {pos.x, static_cast<float>(INSIDE), pos.z};
}

void Passive::SmokeUpdate() { Unbuilt(); }

bool Passive::LaySmoke(Vec2 /*loc*/, float /*cover*/) {
    Unbuilt();
    return false;
}

void Passive::EMPUpdate() { Unbuilt(); }

void Passive::ZombieStreamsUpdate() { Unbuilt(); }

void Passive::FlyingZombiesUpdate() { Unbuilt(); }

void Passive::AbandonFlights(const Zombie& /*zombie*/) { Unbuilt(); }

void Passive::ZombieBuffsUpdate() { Unbuilt(); }

void Passive::BoostZombie(Zombie& /*zombie*/, float /*endTime*/) { Unbuilt(); }

void Passive::ShowSpeedEffect(Zombie& /*zombie*/, const Template& /*effect*/) { Unbuilt(); }

Object& Passive::SpawnSpark(Vec3 posn) {
    Unbuilt();
    Object& spark = Object::Create("Spark", posn);
    Destroy(spark);
    return spark;
}

void ZombieExplosion::Init() { Unbuilt(); }

void ZombieExplosion::Update() { Unbuilt(); }
