// The live list and the pools behind it: zombies come into play, leave it, and wait to be used again.
#include "game/zombies/ZombieSpawner.h"

#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "game/core/Randy.h"
#include "game/core/WindowState.h"
#include "game/defences/Walls.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/DistChecks.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/ZombieBody.h"

namespace {

constexpr int MAXUNUSEDZOMBIES = 1500;

/// The zombies of one figure that are out of play, used last in, first out.
struct Pool {
    std::array<Zombie*, MAXUNUSEDZOMBIES> waiting{};
    int count = 0;
};

std::array<Pool, ZombieBody::NUMKINDS> pools;

/// Every zombie ever made. None is freed while the game runs, so that a `Zombie*` held anywhere stays safe.
std::vector<std::unique_ptr<Zombie>> allZombies;

bool RefuseWhenFull() {
    if (Zombie::numZombies < Zombie::MAXZOMBIES) return false;
    Log("You have exceeded the maximum allowed zombies on the map, consider increasing Zombie.MAXZOMBIES");
    return true;
}

/// A zombie made during a catch-up has no model, unless it is for the replay of a defeat, which is watched.
bool MakeWithoutModel() { return SaveLoad::fastForwarding && Passive::windowState != Passive::REPLAY; }

/// Gives a zombie a scene object of its own, with or without its model.
void Embody(Zombie& zombie, int type, Vec3 pos) {
    zombie.zombieType = type;
    zombie.myPosition = pos;
    zombie.myTransform = Object::Create("Zombie", pos);
    if (MakeWithoutModel()) {
        zombie.efficientZombie = true;
    } else {
        if (type == Zombie::LADDER) zombie.state = Zombie::MOVETOWALL;  // so that it carries its ladder
        zombie.efficientZombie = false;
        zombie.AttachModel();
    }
}

Zombie& NewZombie(int type, Vec3 pos) {
    Zombie& zombie = *allZombies.emplace_back(std::make_unique<Zombie>());
    zombie.pooled = true;
    Embody(zombie, type, pos);
    return zombie;
}

Zombie& ReuseZombie(Pool& pool, int type, Vec3 pos) {
    Zombie& zombie = *pool.waiting[--pool.count];
    if (!zombie.myTransform) {
        // The scene it waited in has been cleared away, and its object with it.
        zombie.DetachModel();
        Embody(zombie, type, pos);
        return zombie;
    }
    zombie.zombieType = type;
    zombie.myPosition = pos;
    zombie.myTransform->active = true;
    if (SaveLoad::fastForwarding) {
        if (!zombie.efficientZombie) {
            zombie.DetachModel();
            zombie.efficientZombie = true;
        }
    } else if (zombie.efficientZombie) {
        if (type == Zombie::LADDER) zombie.state = Zombie::MOVETOWALL;  // so that it carries its ladder
        zombie.efficientZombie = false;
        zombie.AttachModel();
    } else {
        zombie.ShowModel();
    }
    return zombie;
}

/// Takes a zombie of that type out of its pool, or makes one, and appends it to the live list.
Zombie& Enlist(int type, Vec3 pos) {
    Pool& pool = pools[ZombieBody::KindOf(type)];
    Zombie& zombie = pool.count > 0 ? ReuseZombie(pool, type, pos) : NewZombie(type, pos);
    zombie.myIndex = Zombie::numZombies;
    Zombie::spawnedZombieScripts[Zombie::numZombies++] = &zombie;
    return zombie;
}

}  // namespace

ZombieBody::Kind ZombieBody::KindOf(int zombieType) {
    switch (zombieType) {
        case Zombie::GIANT: return GIANT;
        case Zombie::DOG: return DOG;
        case Zombie::CHEETAH: return CHEETAH;
        case Zombie::BLOOD: return BLOOD;
        case Zombie::SHAMAN: return SHAMAN;
        default: return PLAIN;
    }
}

Zombie* ZombieSpawner::SpawnZombie(int type, Vec3 pos) {
    if (RefuseWhenFull()) return nullptr;
    Zombie& zombie = Enlist(type, pos);
    zombie.Init();
    return &zombie;
}

void ZombieSpawner::SpawnZombiesAtLoc(int num, Vec3 pos) {
    const float scatter = std::pow(static_cast<float>(num * 80), 0.25f);
    for (int i = 0; i < num; ++i) {
        if (RefuseWhenFull()) continue;
        Zombie& zombie = Enlist(Zombie::ZOMBIE, pos);
        // x first, then z.
        zombie.myPosition.x += Randy::LessRandomFloat(-scatter, scatter, Randy::SEED_SPAWNOFFSET);
        zombie.myPosition.z += Randy::LessRandomFloat(-scatter, scatter, Randy::SEED_SPAWNOFFSET);
        zombie.Init();
    }
}

void ZombieSpawner::EfficientToReal() {
    for (int i = 0; i < Zombie::numZombies; ++i) {
        Zombie& zombie = *Zombie::spawnedZombieScripts[i];
        if (!zombie.efficientZombie) continue;
        zombie.efficientZombie = false;
        zombie.AttachModel();
    }
}

std::unique_ptr<Zombie> ZombieSpawner::MakePreviewZombie(Vec3 pos) {
    auto zombie = std::make_unique<Zombie>();
    zombie->myPosition = pos;
    zombie->myTransform = Object::Create("Preview Zombie", pos);
    zombie->efficientZombie = false;
    zombie->AttachModel();
    return zombie;
}

void Zombie::RemoveZombie() {
    // Only a zombie of the live list leaves it; any other has nowhere to go.
    const bool live = myIndex >= 0 && myIndex < numZombies && spawnedZombieScripts[myIndex] == this;
    if (!live) return;
    // Whatever it carried, wore or was marked with stays behind: the next life starts bare.
    // Not only a zombie that is FLYING may still have a flight: one sent to its wall again in mid-air has one too.
    if (Passive::numFlying > 0) Passive::AbandonFlights(*this);
    DetachCarried();
    Pool& pool = pools[ZombieBody::KindOf(zombieType)];
    // A zombie that something else made and put in the list is not the spawner's to hand out again.
    if (pooled && pool.count < MAXUNUSEDZOMBIES) pool.waiting[pool.count++] = this;
    if (myTransform) myTransform->active = false;
    cheetahRangeTime_ = NONE;
    slowedByTar = false;
    speedTimer = NONE;
    stone = false;
    armoured = false;
    FreeSpike();
    --numZombies;
    if (myIndex < numZombies) {
        Zombie& moved = *spawnedZombieScripts[numZombies];
        spawnedZombieScripts[myIndex] = &moved;
        nextDistChecks.MoveZombie(numZombies, myIndex);
        moved.myIndex = myIndex;
    }
}

void Passive::ClearZombies() {
    while (Zombie::numZombies > 0) {
        Zombie& zombie = *Zombie::spawnedZombieScripts[Zombie::numZombies - 1];
        zombie.dead = true;
        const int before = Zombie::numZombies;
        zombie.RemoveZombie();
        // An entry whose zombie thinks it stands elsewhere in the list goes all the same, or the map never clears.
        if (Zombie::numZombies == before) --Zombie::numZombies;
    }
    numFlying = 0;
    numFastZombies = 0;
    wallZombies.fill(0);
    shakingWall = false;
}

void Passive::ResetZombies() {
    ClearZombies();
    zombiesKilled = 0;
    Zombie::findShuffle = 0;
    Zombie::wallHitDamage = Zombie::BASEWALLHITDAMAGE;
    Zombie::catchPlayerDist = Zombie::ARRIVEDPLAYER;
}
