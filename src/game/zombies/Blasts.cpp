#include "game/zombies/Blasts.h"

#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/zombies/DistChecks.h"
#include "game/zombies/Ground.h"
#include "game/zombies/InsideWalls.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/effects/Spark.h"

namespace {

void RemoveFlight(int i) {
    using namespace Passive;
    --numFlying;
    if (i < numFlying) {
        flyList[i] = flyList[numFlying];
        flyStarts[i] = flyStarts[numFlying];
        flyEnds[i] = flyEnds[numFlying];
        flyStartTimes[i] = flyStartTimes[numFlying];
    }
}

/// Back on the ground: every turret looks at it again, and it goes on from where it came down.
void Land(Zombie& zombie, Vec3 end) {
    zombie.myPosition = end;
    if (zombie.myIndex != NONE) nextDistChecks.ResetZombie(zombie.myIndex);
    if (!Passive::IsInsideWalls(zombie.myPosition)) {
        zombie.ChooseWall();
        zombie.InitDefences();
    } else {
        zombie.state = Zombie::FINDPLAYER;
        if (!zombie.efficientZombie) zombie.PlayWalk();
    }
    if (!SaveLoad::fastForwarding && !zombie.efficientZombie) zombie.Place();
}

}  // namespace

void Passive::Explode(Vec3 pos) {
    const int damage = BlastDamage(difficulty);
    int affected = 0;
    // A zombie that the blast kills leaves its index to the last one, which this blast then passes over.
    for (int i = 0; i < Zombie::numZombies; ++i) {
        Zombie& zombie = *Zombie::spawnedZombieScripts[i];
        if (SqrGroundDistance(pos, zombie.myPosition) >= BLASTRADIUS * BLASTRADIUS) continue;
        if (affected < BLASTAFFECTED) {
            if (!SaveLoad::fastForwarding) SpawnSpark(zombie.myPosition);
            zombie.Damage(Zombie::EXPLODE, static_cast<float>(damage));
            ++affected;
        } else if (!zombie.stone) {
            Catapult(zombie, pos);
        }
    }
}

Vec3 Passive::FlyLocation(Vec3 zombiePos, Vec3 explosionPos) {
    // The throw rises as it goes, so a zombie near the blast goes up more than out.
    const Vec3 direction = Normalized({zombiePos.x - explosionPos.x, Zombie::BASEHEIGHT, zombiePos.z - explosionPos.z});
    const float reach = Randy::LessRandomFloat(MINTHROW, MAXTHROW, Randy::SEED_CATAPULT);
    return zombiePos + direction * reach;
}

void Passive::Catapult(Zombie& zombie, Vec3 explosionPos) {
    if (numFlying >= MAXFLYING) return;
    if (zombie.state == Zombie::FLYING || zombie.state == Zombie::SPIKED) return;
    if (zombie.zombieType == Zombie::LADDER || zombie.zombieType == Zombie::SHAMAN) return;
    const Vec3 start = zombie.myPosition;
    Vec3 end = FlyLocation(start, explosionPos);
    // Never toward the chicken: a landing nearer her than the blast is pushed away from her.
    if (SqrGroundDistance(chickenPos, end) < SqrGroundDistance(chickenPos, explosionPos)) {
        end += Normalized(end - chickenPos) * CHICKENPUSH;
    }
    if (zombie.zombieType == Zombie::GIANT || zombie.armoured) end = start + (end - start) * HEAVYTHROW;
    ThrowZombie(zombie, end);
}

void Passive::ThrowZombie(Zombie& zombie, Vec3 end) {
    if (numFlying >= MAXFLYING) return;
    if (!SaveLoad::fastForwarding && !zombie.efficientZombie) {
        if (zombie.state == Zombie::ATTACKWALL) zombie.ClearShock();
        zombie.PlayWalk();
    }
    // Off the wall: the count of the segment's attackers is taken afresh from this flag.
    if (zombie.state == Zombie::ATTACKWALL) zombie.arrivedAtWall = false;
    zombie.state = Zombie::FLYING;
    flyList[numFlying] = &zombie;
    flyStarts[numFlying] = zombie.myPosition;
    flyEnds[numFlying] = {end.x, Zombie::BASEHEIGHT, end.z};
    flyStartTimes[numFlying] = SimTime();
    ++numFlying;
}

void Passive::CancelFlight(const Zombie& zombie) {
    for (int i = 0; i < numFlying; ++i) {
        if (flyList[i] == &zombie) RemoveFlight(i--);
    }
}

void Passive::AbandonFlights(const Zombie& zombie) {
    for (int i = 0; i < numFlying; ++i) {
        if (flyList[i] == &zombie) flyList[i] = nullptr;
    }
}

void Passive::FlyingZombiesUpdate() {
    const float now = SimTime();
    for (int i = 0; i < numFlying; ++i) {
        // A flight ends with the life it began in. A zombie thrown in its first ticks is still on its own flight,
        // and comes down like any other.
        Zombie* zombie = flyList[i];
        if (zombie == nullptr || zombie->dead) {
            RemoveFlight(i);
            continue;
        }
        const Vec3 start = flyStarts[i];
        const Vec3 end = flyEnds[i];
        const float duration = SqrLength(end - start) / SQRHORIZONTALSPEED;
        const float elapsed = now - flyStartTimes[i];
        if (elapsed <= duration && duration != 0) {
            zombie->myPosition = AtHeight(Lerp(start, end, elapsed / duration), Zombie::BASEHEIGHT);
            if (!SaveLoad::fastForwarding && !zombie->efficientZombie) zombie->Place();
            continue;
        }
        Land(*zombie, end);
        // The entry moved in from the end waits for the next tick.
        RemoveFlight(i);
    }
}
