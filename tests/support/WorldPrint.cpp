/*
 * Folds the state of the running game into one 64-bit number, so that two runs can be compared by
 * a single value. The helpers walk the game's global lists and counters and pass each value to the
 * hasher, which mixes it into a running hash. That hash depends on order, so the sequence of the
 * calls is part of the result, and moving, adding or dropping one changes the number for the same
 * world. WorldPrint hashes a broad state from a fresh hasher, while AddMotion adds a much smaller
 * selection to a hasher that the caller keeps.
 */
#include "support/WorldPrint.h"

#include <bit>

#include "game/core/Balances.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/defences/Turrets.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Sniper.h"
#include "game/defences/turrets/Tar.h"
#include "game/economy/Presents.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/LoadState.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"

// Mixes the value in byte by byte in the manner of FNV-1a, exclusive or first and then the
// multiplication. A value takes eight bytes whatever its size, so neighbours can't run together: 1
// then 23 differs from 12 then 3.
void WorldHasher::Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        // Takes the lowest byte first by shifting, so the result does not depend on the machine's
        // byte order: 0x0102 gives 0x02, 0x01 and then six zeros.
        hash_ ^= (value >> (8 * i)) & 0xff;
        hash_ *= 1099511628211ull;
    }
}

// Hashes the exact bits, with no tolerance: two floats that differ in the last bit give different
// prints, and so do 0.0 and -0.0 although they compare equal.
void WorldHasher::Add(float value) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }

namespace {

void Add(WorldHasher& h, Vec3 v) {
    h.Add(v.x);
    h.Add(v.y);
    h.Add(v.z);
}

void Add(WorldHasher& h, Vec2 v) {
    h.Add(v.x);
    h.Add(v.y);
}

/// A zombie held by a turret or an effect: which entry of the live list it is, and whether its life has ended.
void Add(WorldHasher& h, const Zombie* zombie) {
    // A null pointer adds a single marker where a zombie adds three values. Anything not null is
    // read through, so a holder must not keep a pointer to a zombie that has been destroyed.
    if (!zombie) {
        h.Add(-2);
        return;
    }
    // The index stands for the pointer, whose address may change from run to run while the worlds
    // are the same.
    h.Add(zombie->myIndex);
    h.Add(zombie->dead);
    h.Add(zombie->justSpawned);
}

// Hashes one zombie's state field by field. A field of ZombieLife that is not listed here can
// differ between two runs without changing the print, so a new one that affects play needs its own
// line.
void AddLife(WorldHasher& h, const ZombieLife& z) {
    Add(h, z.myPosition);
    h.Add(z.currentSpeed);
    h.Add(z.myWalkSpeed);
    h.Add(z.zombieType);
    h.Add(z.state);
    h.Add(z.myHealth);
    h.Add(z.initHealth);
    for (bool flag :
         {z.dead, z.justSpawned, z.arrivedAtTarget, z.armoured, z.stone, z.inSmoke, z.inTar, z.slowedByTar}) {
        h.Add(flag);
    }
    h.Add(z.spawnFrames);
    h.Add(z.mySmokeIndex);
    h.Add(z.tarEndTime);
    h.Add(z.speedTimer);
    h.Add(z.targetWall);
    h.Add(z.closestBreak);
    h.Add(z.mapSide);
    h.Add(z.nextMapSide);
    h.Add(z.moveToCorner);
    h.Add(z.arrivedAtWall);
    Add(h, z.cornerWaypoint);
    Add(h, z.myStandPoint);
    h.Add(z.wallHitTimer);
    Add(h, z.jumpTarget);
    h.Add(z.jumpStart);
    h.Add(z.lastHeight);
    Add(h, z.findPlayerPoint);
    h.Add(z.wallPassedTime);
    for (bool flag : {z.spikeChecking, z.electricityChecking, z.explosionChecking, z.closeEnough, z.grindHit}) {
        h.Add(flag);
    }
    // The loop is not cut at numClosestDefences, so entries past that count would tell in the
    // print too.
    for (int defence : z.closestDefences) h.Add(defence);
    h.Add(z.numClosestDefences);
    h.Add(z.mySpike);
    h.Add(z.mySpikeDist);
    h.Add(z.spikedTime);
    h.Add(z.spikeDamageInterval);
    h.Add(z.elecHitTime);
    Add(h, z.cloneLoc);
    h.Add(z.cloneState);
    h.Add(z.shamanStandTime);
    h.Add(z.gauguedSmoke);
}

// The part that all turrets share, which the functions for each kind add before their own fields.
void AddTurret(WorldHasher& h, const Turret& t) {
    h.Add(t.version);
    h.Add(t.initialized);
    h.Add(t.empDisabled);
    Add(h, t.myPosition);
    Add(h, t.placedAt);
}

void AddGun(WorldHasher& h, const MachineGun& g) {
    AddTurret(h, g);
    h.Add(g.myDamage);
    h.Add(g.Angle());
    h.Add(g.targetExists);
    Add(h, g.targetZombieScript);
    h.Add(g.nextShootTime);
    h.Add(g.leftShot);
    h.Add(g.closestZombieDist);
    h.Add(g.numBullets);
    // Goes only as far as the bullets in flight by the count, which is hashed just before.
    // Leftovers in later entries therefore make no difference.
    for (int i = 0; i < g.numBullets; ++i) {
        h.Add(g.bulletHitTimes[i]);
        Add(h, g.targetScripts[i]);
    }
}

void AddSam(WorldHasher& h, const Sam& s) {
    AddTurret(h, s);
    h.Add(s.ammo);
    h.Add(s.initAmmo);
    h.Add(s.myReloadInterval);
    h.Add(s.reloadTimer);
    h.Add(s.targetLocked);
    Add(h, s.targetZombieScript);
    h.Add(s.launching);
    h.Add(s.launchTime);
    Add(h, s.target);
    for (float start : s.startTimes) h.Add(start);
    for (Vec3 loc : s.startLocs) Add(h, loc);
    Add(h, s.oldPosition);
    h.Add(s.recoilTimer);
}

void AddSniper(WorldHasher& h, const Sniper& s) {
    AddTurret(h, s);
    h.Add(s.myShotFreq);
    h.Add(s.Angle());
    h.Add(s.targetExists);
    h.Add(s.targetLocked);
    Add(h, s.targetZombieScript);
    h.Add(s.nextShootTime);
    h.Add(s.recoilTimer);
}

void AddCannon(WorldHasher& h, const Cannon& c) {
    AddTurret(h, c);
    h.Add(c.myShotFreq);
    h.Add(c.myAngle);
    h.Add(c.targetExists);
    h.Add(c.targetLocked);
    h.Add(c.targetLockedTime);
    Add(h, c.targetZombieScript);
    h.Add(c.nextShootTime);
    h.Add(c.blowPower);
    h.Add(c.recoilTimer);
    h.Add(c.flingingSmoker);
    h.Add(c.mySmoker);
    Add(h, c.smokerEndLoc);
}

void AddTar(WorldHasher& h, const Tar& t) {
    AddTurret(h, t);
    h.Add(t.mySpeedMult);
}

void AddThrower(WorldHasher& h, const LogThrower& t) {
    AddTurret(h, t);
    Add(h, t.myTarget);
    Add(h, t.mySecondTarget);
    h.Add(t.numLogs);
    h.Add(t.zombieOffset);
    h.Add(t.yOffset);
    h.Add(t.journeyTime);
    h.Add(t.launching);
    h.Add(t.launchTime);
    h.Add(t.releaseTime);
    h.Add(t.launched);
    h.Add(t.ready);
    h.Add(t.reloadTimer);
    h.Add(t.ammo);
    h.Add(t.logReloadTimer);
    // Unlike a gun's bullets, all MAXLOGS entries are hashed whatever numLogs says, so a value
    // left in an unused entry does change the print.
    for (int i = 0; i < LogThrower::MAXLOGS; ++i) {
        Add(h, t.logTargets[i]);
        h.Add(t.startTimes[i]);
        h.Add(t.struck[i]);
        h.Add(t.deflected[i]);
    }
    Add(h, t.armRight);
}

// Turrets carry no name of their own in the hash and are told apart by their place in the lists.
// The same guns registered in another order give another print.
void AddTurrets(WorldHasher& h) {
    using namespace Passive;
    for (const MachineGun* g : gunScripts) AddGun(h, *g);
    for (const Sam* s : samScripts) AddSam(h, *s);
    for (const Sniper* s : sniperScripts) AddSniper(h, *s);
    for (const Cannon* c : cannonScripts) AddCannon(h, *c);
    for (const Tar* t : tarScripts) AddTar(h, *t);
    for (const LogThrower* t : throwerScripts) AddThrower(h, *t);
}

// The clock and the random seeds count as state: two worlds that look alike but have drawn a
// different number of random values will part later, and the seeds show it at once.
void AddClockAndChance(WorldHasher& h) {
    using namespace SaveLoad;
    h.Add(fakeTime);
    h.Add(deltaTime);
    h.Add(fframeCounter);
    h.Add(currentFrame);
    h.Add(killedFrame);
    h.Add(playerKilled);
    h.Add(ffZombiesKilled);
    h.Add(ffBonuses);
    h.Add(secondsOfflineUnpaused);
    h.Add(Passive::paused);
    h.Add(Randy::randomSeed);
    for (int32_t seed : Randy::seeds) h.Add(seed);
    h.Add(Randy::rewardSeed);
    h.Add(Randy::rewardSpaceSeed);
}

void AddWaves(WorldHasher& h) {
    using namespace ZombieSpawner;
    h.Add(Passive::difficulty);
    h.Add(Passive::nextDifficultyTime);
    h.Add(difficultyCycle);
    h.Add(numBloodZombies);
    for (float timer : {nextCycleTime, nextBunchTime, nextSpawnTime, nextGiantTime, nextGoldTime, nextLadderTime,
                        nextShamanTime, nextDogTime, nextBloodTime, nextKnightsTime, nextCheetahTime}) {
        h.Add(timer);
    }
    h.Add(Zombie::numZombies);
    h.Add(Zombie::findShuffle);
    h.Add(Zombie::catchPlayerDist);
    h.Add(Zombie::wallHitDamage);
    // Follows the order of the live list, so both a zombie's place in it and its own index have to
    // match.
    for (const Zombie* zombie : Zombie::Live()) {
        h.Add(zombie->myIndex);
        AddLife(h, *zombie);
    }
}

void AddBattlefield(WorldHasher& h) {
    using namespace Passive;
    h.Add(numSmokers);
    // The count is hashed before the entries, here and for the lists below, and entries beyond it
    // are left out.
    for (int i = 0; i < numSmokers; ++i) {
        Add(h, smokeLocs[i]);
        h.Add(smokeTimes[i]);
        h.Add(animatingSmokers[i]);
        h.Add(flingingSmokers[i]);
    }
    h.Add(smokeCover);
    h.Add(smokeRadius);
    h.Add(numFastZombies);
    for (int i = 0; i < numFastZombies; ++i) Add(h, fastZombies[i]);
    h.Add(numFlying);
    for (int i = 0; i < numFlying; ++i) {
        Add(h, flyList[i]);
        Add(h, flyStarts[i]);
        Add(h, flyEnds[i]);
        h.Add(flyStartTimes[i]);
    }
    h.Add(empExists);
    h.Add(empAttracting);
    Add(h, empLoc);
    Add(h, empZombie);
    h.Add(numAffectedTurrets);
}

void AddBase(WorldHasher& h) {
    using namespace Passive;
    h.Add(wallLevel);
    for (int health : wallHealths) h.Add(health);
    for (int attackers : wallZombies) h.Add(attackers);
    for (int level : buttressLevels) h.Add(level);
    h.Add(canRepairWall);
    h.Add(metalTimer);
    for (int defence : defenceIndeces) h.Add(defence);
    for (int version : defenceVersions) h.Add(version);
    for (int effect : defenceEffects) h.Add(effect);
    // The size goes first because the length can vary: it marks where this list ends and the next
    // values begin.
    h.Add(static_cast<int>(spikedZombies.size()));
    for (bool held : spikedZombies) h.Add(held);
    h.Add(numExplosives);
    for (float time : explodeTimes) h.Add(time);
    h.Add(explosivesTime);
    h.Add(explosivesArmed);
    h.Add(explosivesSpawned);
    h.Add(exploding);
    Add(h, chickenPos);
    h.Add(money);
    h.Add(gems);
    h.Add(mana);
    h.Add(energy);
    h.Add(metal);
    h.Add(zombiesKilled);
    h.Add(static_cast<int>(rewards.size()));
    for (const Present& present : rewards) {
        h.Add(present.type);
        h.Add(present.value);
        h.Add(present.level);
        // The length keeps the text apart from what follows it; without it, characters could not
        // be told from the values after them.
        h.Add(static_cast<int>(present.colour.size()));
        for (char c : present.colour) h.Add(static_cast<int>(c));
    }
    h.Add(nextRewardTime);
    h.Add(nextRewardTimeDiff);
    h.Add(playTimeBonus);
}

}  // namespace

// Starts a new hasher at each call, so the result depends on the present state and not on earlier
// calls. A stored print can be compared only with one made from the same fields in the same order.
uint64_t WorldPrint() {
    WorldHasher h;
    AddClockAndChance(h);
    AddWaves(h);
    AddTurrets(h);
    AddBattlefield(h);
    AddBase(h);
    return h.Value();
}

// Adds to the caller's hasher instead of returning a number, so calls made after successive frames
// build up a hash of the whole course and not just of its end. It covers less than WorldPrint: tar
// turrets, walls and money, for example, add nothing here.
void AddMotion(WorldHasher& h) {
    h.Add(Zombie::numZombies);
    for (const Zombie* zombie : Zombie::Live()) {
        Add(h, zombie->myPosition);
        h.Add(zombie->myHealth);
        h.Add(zombie->state);
    }
    for (const MachineGun* g : Passive::gunScripts) {
        h.Add(g->Angle());
        h.Add(g->numBullets);
    }
    for (const Sam* s : Passive::samScripts) h.Add(s->ammo);
    for (const Sniper* s : Passive::sniperScripts) h.Add(s->Angle());
    for (const Cannon* c : Passive::cannonScripts) h.Add(c->myAngle);
    for (const LogThrower* t : Passive::throwerScripts) h.Add(t->ammo);
    // The seeds reveal an extra or missing random draw even in a frame where nothing has moved
    // differently yet.
    for (int32_t seed : Randy::seeds) h.Add(seed);
}
