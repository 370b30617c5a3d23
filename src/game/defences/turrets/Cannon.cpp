/*
 * Runs a turret that finds the nearest zombie, turns to it, waits for a steady aim and then
 * blasts. MyUpdate drives this on the simulation clock; Blast works out three circles along the
 * aim, hands them to BlowSmokers and BlowZombies, and starts the cooldown. A thrown cloud drifts
 * over later ticks in MoveSmoker, and the cloud table reports moved and lost entries back to the
 * cannon. Model work is skipped while fast-forwarding, but aim, throws and damage still happen.
 */
#include "game/defences/turrets/Cannon.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "game/core/Buyables.h"
#include "game/core/Randy.h"
#include "game/core/Rotations.h"
#include "game/core/Sounds.h"
#include "game/defences/turrets/Looks.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/SmokeCover.h"

namespace {

constexpr float SMOKE_MARGIN = 2.5f;  // clouds are caught a little beyond the circles
constexpr float SMOKE_DRIFT = 0.7f;
constexpr float WIND_SECONDS = 0.2f;
constexpr float RECOIL_SECONDS = 0.5f;
constexpr float RECOIL_DISTANCE = 3;
constexpr float RECOIL_RETURN = 15;
constexpr float MUZZLE_DISTANCE = 6.4f;

float GroundDistance(Vec2 a, Vec3 b) { return Length(Vec2{a.x - b.x, a.y - b.z}); }
float GroundDistance(Vec3 a, Vec3 b) { return Length(Vec2{a.x - b.x, a.z - b.z}); }

}  // namespace

int Cannon::Range() { return static_cast<int>(Passive::buyables[CANNON].range); }

void Cannon::MyStart() {
    if (initialized) return;
    initialized = true;
    TakeSlot();
    rotatingBit_ = Owner().Child("Top");
    myPosition = rotatingBit_ ? rotatingBit_->Position() : Owner().Position();
    empDisabled = false;
    // A range of 100 puts the circles 28, 55 and 87 out with radii 15, 23 and 32, so they overlap
    // into one path from 13 to 119. halfRadius, 62 round the middle centre, trims the far tip to
    // 117.
    const auto range = static_cast<float>(Range());
    circle1Dist = 0.28f * range;
    circle2Dist = 0.55f * range;
    circle3Dist = 0.87f * range;
    circle1Range = 0.15f * range;
    circle2Range = 0.23f * range;
    circle3Range = 0.32f * range;
    halfRadius = 0.62f * range;
    targetExists = false;
    myAngle = Heading(myPosition.x, myPosition.z);
    if (Object* top = rotatingBit_.Get()) top->SetRotation(Euler(0, myAngle, 0));
    RecalcBlowPower();
}

void Cannon::RecalcBlowPower() {
    // Starting from the base lets the call be repeated without compounding: version 2 gives 25 *
    // 1.2 * 1.2 = 36.
    blowPower = BASEBLOWPOWER;
    for (int i = 0; i < version; ++i) blowPower *= UPGRADEPOWER;
}

void Cannon::Upgrade() {
    if (!RaiseLevel()) return;
    Looks::SetMesh(rotatingBit_ ? rotatingBit_.Get() : Owner().Child("Top"), upgradeCannons[version - 1]);
    Looks::SetMesh(Owner().Child("Base"), upgradeTemplates[version - 1]);
    RecalcBlowPower();
}

void Cannon::MyUpdate() {
    if (empDisabled) Rest(FOREVER);  // until the chip lets it go
    if (empDisabled || Idle()) return;
    const float now = Passive::SimTime();
    const float step = Passive::SimDelta();
    if (now > nextShootTime) {
        // A tick does one thing: look for a target, drop one that is gone or out of range, or aim.
        // A target found now is first aimed at on a later tick, and during the cooldown none of
        // this happens.
        if (!targetExists) {
            if (Zombie* found = ScanNearest(static_cast<float>(Range()), now)) {
                targetZombieScript = found;
                targetExists = true;
                targetLocked = false;
            }
        } else if (Length(targetZombieScript->myPosition - myPosition) > static_cast<float>(Range()) ||
                   Gone(targetZombieScript)) {
            targetZombieScript = nullptr;
            targetExists = false;
        } else {
            dx = targetZombieScript->myPosition.x - myPosition.x;
            dz = targetZombieScript->myPosition.z - myPosition.z;
            const float h = HeadingOf(dx, dz);
            // The lock tested here is the one AimAt left on an earlier tick. Blast may clear the
            // target, so AimAt afterwards works from the heading alone.
            if (targetLocked && now > targetLockedTime) Blast(now, h);
            AimAt(h, now, step);
        }
    }
    MoveSmoker(step);
    if (!SaveLoad::fastForwarding) {
        Animate(now, step);
    } else if (flingingSmoker) {
        Rest(-FOREVER);
    } else {
        // Nothing happens until the next shot is due; then, without a target, until a zombie comes due.
        Rest(nextShootTime, targetExists ? -FOREVER : FOREVER);
    }
}

void Cannon::Blast(float now, float h) {
    myAngle = Normalised(h);
    const Vec3 n = Normalized(Vec3{dx, 0, dz});
    const Vec3 c1 = myPosition + n * circle1Dist;
    const Vec3 c2 = myPosition + n * circle2Dist;
    const Vec3 c3 = myPosition + n * circle3Dist;
    if (!SaveLoad::fastForwarding) ShowBlast(now, n);
    BlowSmokers(c1, c2, c3, n);
    BlowZombies(c1, c2, c3, n);
    targetZombieScript->Damage(Zombie::SHOT, WINDDAMAGE);
    if (targetZombieScript->myHealth < 1) {
        targetZombieScript = nullptr;
        targetExists = false;
    }
    nextShootTime = now + myShotFreq;
}

void Cannon::AimAt(float h, float now, float step) {
    const float a = myAngle;
    myAngle = TurnToward(a, Normalised(h), TURNSPEED * step);
    // The lock is judged by the angle before this turn. A first locked tick at time 10 allows the
    // shot once 10.3 has passed, and a tick out of line resets the wait.
    targetLocked = Locked(a, h, MINDEGREES);
    if (!targetLocked) {
        targetLockedTime = NONE;
    } else if (targetLockedTime == NONE) {
        targetLockedTime = now + LOCKEDSECONDS;
    }
    if (Object* top = SaveLoad::fastForwarding ? nullptr : rotatingBit_.Get()) top->SetRotation(Euler(0, myAngle, 0));
}

void Cannon::BlowSmokers(Vec3 c1, Vec3 c2, Vec3 c3, Vec3 n) {
    // FlingSmoker accepts nothing while this cannon already has a cloud in flight, so a blast
    // moves at most one: the first in table order that is caught and not yet flying.
    for (int k = 0; k < Passive::numSmokers; ++k) {
        const Vec2 cloud = Passive::smokeLocs[k];
        const float e1 = GroundDistance(cloud, c1), e2 = GroundDistance(cloud, c2), e3 = GroundDistance(cloud, c3);
        if (e2 >= halfRadius) continue;
        if (e2 < circle2Range + SMOKE_MARGIN) {
            FlingSmoker(k, e2, n);
        } else if (e3 < circle3Range + SMOKE_MARGIN) {
            FlingSmoker(k, e3, n);
        } else if (e1 < circle1Range + SMOKE_MARGIN) {
            FlingSmoker(k, e1, n);
        }
    }
}

void Cannon::BlowZombies(Vec3 c1, Vec3 c2, Vec3 c3, Vec3 n) {
    for (int i = 0; i < Zombie::numZombies; ++i) {
        const Zombie& zombie = *Zombie::spawnedZombieScripts[i];
        if (zombie.inTar || zombie.armoured || zombie.stone) continue;
        const Vec3 at = zombie.myPosition;
        const float e1 = GroundDistance(at, c1), e2 = GroundDistance(at, c2), e3 = GroundDistance(at, c3);
        if (e2 >= halfRadius) continue;
        // The middle circle is asked first, then the far and the near one, and the first to catch
        // a zombie sets the force. With range 100, a zombie 75 out along the aim is 20 from the
        // middle centre and 12 from the far one, and is thrown with 20.
        if (e2 < circle2Range) {
            FlingZombie(i, e2, n);
        } else if (e3 < circle3Range) {
            FlingZombie(i, e3, n);
        } else if (e1 < circle1Range) {
            FlingZombie(i, e1, n);
        }
    }
}

void Cannon::FlingSmoker(int cloud, float dist, Vec3 diffNormal) {
    if (flingingSmoker || Passive::flingingSmokers[cloud]) return;
    Passive::flingingSmokers[cloud] = true;
    // The throw shrinks with distance, and the added 1 keeps it finite at the centre. With power
    // 25 a cloud goes 50 at distance 0 and 10 at distance 4, twice as far as a zombie before its
    // random shift.
    smokerEndLoc = Passive::smokeLocs[cloud] + Vec2{diffNormal.x, diffNormal.z} * (blowPower * 2 / (dist + 1));
    flingingSmoker = true;
    mySmoker = cloud;
}

void Cannon::FlingZombie(int index, float dist, Vec3 diffNormal) {
    Zombie& zombie = *Zombie::spawnedZombieScripts[index];
    // The refusals come before the random draws, so a zombie that isn't thrown takes nothing from
    // the stream.
    if ((zombie.zombieType == Zombie::LADDER && zombie.state != Zombie::FOLLOWING) ||
        zombie.zombieType == Zombie::SHAMAN) {
        return;
    }
    if (Passive::numFlying >= Passive::MAXFLYING) {
        Log("You have reached the maximum number of simultaneously flying zombies. Consider increasing "
            "Passive.MAXFLYING");
        return;
    }
    if (zombie.state == Zombie::SPIKED) return;
    const Vec3 end = zombie.myPosition + diffNormal * (blowPower / (dist + 1));
    // Both draws are made for every zombie thrown, in the catch-up too, so that the stream stays in step.
    const float a = Randy::LessRandomFloat(-2, 2, Randy::SEED_CATAPULT);
    const float b = Randy::LessRandomFloat(-2, 2, Randy::SEED_CATAPULT);
    Passive::ThrowZombie(zombie, {end.x + a, end.y, end.z + b});
}

void Cannon::MoveSmoker(float step) {
    if (!flingingSmoker) return;
    const Vec2 at = Passive::smokeLocs[mySmoker];
    const float e = Length(smokerEndLoc - at);
    // The cloud slows as it nears its end: 10 away with a step of 0.1 it moves 0.7 * 0.1 * 11.1,
    // about 0.78. The 1.1 lets it arrive instead of creeping on, and at distance 0 the zero move
    // still counts as arrival.
    const Vec2 move = (e > 0 ? (smokerEndLoc - at) / e : Vec2{0.0f}) * (SMOKE_DRIFT * step * (e + 1.1f));
    if (e <= Length(move)) {
        Passive::MoveSmoke(mySmoker, smokerEndLoc);
        flingingSmoker = false;
        Passive::flingingSmokers[mySmoker] = false;
    } else {
        Passive::MoveSmoke(mySmoker, at + move);
    }
}

// mySmoker is an index, so it has to follow when the table moves its entries; otherwise MoveSmoker
// would drag a different cloud.
void Cannon::SmokerMoved(int from, int to) {
    if (flingingSmoker && mySmoker == from) mySmoker = to;
}

void Cannon::SmokerGone(int cloud) {
    if (flingingSmoker && mySmoker == cloud) {
        flingingSmoker = false;
        mySmoker = NONE;
    }
}

void Cannon::ShowBlast(float now, Vec3 n) {
    if (aWind) {
        Object& wind = aWind.Spawn(myPosition + n * 0.1f, Euler(0, myAngle, 0));
        wind.SetParent(Owner());
        myWind_ = wind;
    }
    Sounds::PlaySound(Sounds::SNIPER);
    recoilTimer = now + RECOIL_SECONDS;
    if (Object* top = rotatingBit_.Get()) {
        // The top jumps back by 3 and Animate returns it at 15 a second, which takes 0.2 seconds.
        // Once recoilTimer has passed it is set exactly in place.
        top->Move(n * -RECOIL_DISTANCE);
        Looks::Flash(muzzleFlash, top->Position() + n * MUZZLE_DISTANCE, top->Rotation());
    }
}

void Cannon::Animate(float now, float step) {
    if (Object* wind = myWind_.Get()) {
        // nextShootTime is the last shot plus myShotFreq, so this is the time since that shot:
        // fired at 20 and next due at 32, a now of 20.05 gives 0.05 and a gust grown to half its
        // length.
        const float age = now + myShotFreq - nextShootTime;
        // The gust shoots out to its full length in a tenth of its short life, then thins.
        const float grown = std::min(1.0f, age * WINDSPEED * 0.25f);
        wind->localScale = Vec3{1.3f - grown * 0.3f, 1.3f - grown * 0.3f, grown};
        if (age > WIND_SECONDS) Destroy(myWind_);
    }
    if (Object* top = rotatingBit_.Get()) {
        top->SetPosition(now >= recoilTimer ? myPosition
                                            : Looks::MoveToward(top->Position(), myPosition, RECOIL_RETURN * step));
    }
}
