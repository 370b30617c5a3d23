/*
 * Tracks a zombie in range, turns toward it and fires bullets whose hits depend on a time fixed at
 * the shot, not on where the drawn bullet is. Aim takes the decisions for live and catch-up ticks
 * alike, and its caller then settles the bullets that are due. Bullets in the air fill the front
 * of several parallel arrays, and a removal moves the last one into the gap. While a catch-up
 * stays locked on, the angle may be left pending, so SettleAim has to run before Aim reads
 * myAngle.
 */
#include "game/defences/turrets/MachineGun.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Buyables.h"
#include "game/core/Rotations.h"
#include "game/core/Sounds.h"
#include "game/defences/turrets/Looks.h"
#include "game/zombies/effects/Spark.h"

namespace {

constexpr float BARREL_SPIN = 2000;  // degrees a second while firing
constexpr float SOUND_GAP = 0.6f;
const float SURELOCK = Turret::SureTangent(MachineGun::MINDEGREES);

}  // namespace

int MachineGun::Range() { return static_cast<int>(Passive::buyables[MACHINEGUN].range); }

void MachineGun::Init() {
    Object& gun = Owner();
    Object* turning = gun.Child("Turning");
    turning_ = turning ? turning : &gun;
    body_ = gun.Child("Body");
    barrel1_ = gun.Child("Barrel1");
    barrel2_ = gun.Child("Barrel2");
    // Taken once for all guns: Upgrade stretches the barrels, and reading them again from an
    // upgraded gun would compound the scale.
    if (BARRELSCALE.x == 0 && barrel1_) BARRELSCALE = barrel1_->localScale;
    gun.SetRotation({});
}

void MachineGun::MyStart() {
    if (initialized) return;
    initialized = true;
    TakeSlot();
    targetExists = false;
    empDisabled = false;
    numBullets = 0;
    myPosition = Owner().Position();
    soundEndTime = 0;
    // Clears a pending sighting first, so that it can't later replace the heading set below.
    SettleAim();
    InitBullets();
    myAngle = Heading(myPosition.x, myPosition.z);
    Turn();
}

void MachineGun::InitBullets() {
    for (int i = 0; i < MAXBULLETS && bulletsSpawned_; ++i) Destroy(bullets_[i]);
    bulletsSpawned_ = true;
    for (int i = 0; i < MAXBULLETS; ++i) {
        bullets_[i] = nullptr;
        bulletRends_[i] = nullptr;
        if (!myBullet) continue;
        // Under the gun, which never turns, so that they go when it goes.
        Object& bullet = myBullet.SpawnUnder(Owner());
        bullets_[i] = bullet;
        bulletRends_[i] = bullet.GetInChildren<Renderer>();
        if (Renderer* rend = bulletRends_[i].Get()) rend->enabled = false;
    }
}

void MachineGun::Upgrade() {
    if (!RaiseLevel()) return;
    const int old = version - 1;
    Looks::SetMesh(body_.Get(), upgradeTemplates[old]);
    Looks::SetMesh(Owner().Child("Plinth"), upgradePlinths[old]);
    if (barrel1_ && barrel2_) {
        // Every level scales from the level 0 values, so nothing compounds: at version 2 both
        // barrels are 1.5 times as thick, barrel 1 is 1.1 times as long and the damage is 20.
        const Vec3 scale = BARRELSCALE * (1 + 0.25f * version);
        barrel1_->localScale = {scale.x, BARRELSCALE.y * (1 + version / 20.0f), scale.z};
        barrel2_->localScale = {scale.x, BARRELSCALE.y, scale.z};
    }
    if (upgradeBullets[old]) myBullet = upgradeBullets[old];
    InitBullets();
    myDamage = INITDAMAGE * (1 + 0.5f * version);
}

void MachineGun::Aim(float now, float step, bool live) {
    closestZombieDist = static_cast<float>(Range());
    if (!targetExists) {
        // A new target is only noted here; turning and firing start on the next tick.
        if (Zombie* found = ScanNearest(closestZombieDist, now)) {
            targetZombieScript = found;
            targetExists = true;
        }
        return;
    }
    if (Gone(targetZombieScript)) {
        targetExists = false;
        return;
    }
    const Vec3 target = targetZombieScript->myPosition;
    const float toX = target.x - myPosition.x;
    const float toZ = target.z - myPosition.z;
    if (!live && onTarget_ && SurelyWithin(sightX_, sightZ_, toX, toZ, SURELOCK)) {
        // Still locked on: the angle follows the target, and is worked out once it is needed.
        Sight(toX, toZ);
        if (now > nextShootTime && numBullets < MAXBULLETS) FireBullet(now, live);
        return;
    }
    // The exact test needs the real angle, so a pending one is worked out first.
    SettleAim();
    const float h = HeadingOf(toX, toZ);
    const float t = Normalised(h);
    // Within MINDEGREES the gun snaps onto the target and may fire; beyond that it only turns, by
    // up to 2.6 degrees in a step of 0.02 seconds.
    if (Locked(myAngle, h, MINDEGREES)) {
        myAngle = t;
        onTarget_ = true;
        sightX_ = toX;
        sightZ_ = toZ;
        if (live) {
            for (Object* barrel : {barrel1_.Get(), barrel2_.Get()}) {
                if (barrel) barrel->Rotate(0, -BARREL_SPIN * step, 0);
            }
        }
        // A full pool leaves nextShootTime alone, so the gun can fire as soon as an entry frees.
        if (now > nextShootTime && numBullets < MAXBULLETS) FireBullet(now, live);
    } else {
        myAngle = TurnToward(myAngle, t, TURNSPEED * step);
    }
    if (live) Turn();
}

void MachineGun::SettleAim() {
    if (anglePending_) myAngle = SightedAngle();
    anglePending_ = false;
    onTarget_ = false;
}

void MachineGun::FireBullet(float now, bool live) {
    const bool left = leftShot;
    leftShot = !leftShot;
    const int k = numBullets;
    // The full range sets the flight time, however near the target: with a range of 30 the bullet
    // is due after 0.2 seconds.
    bulletHitTimes[k] = now + closestZombieDist / BULLETSPEED;
    targetScripts[k] = targetZombieScript;
    if (live) {
        Object* barrel = left ? barrel1_.Get() : barrel2_.Get();
        if (Object* bullet = bullets_[k].Get(); bullet && barrel) {
            bullet->SetPosition(barrel->Position());
            bullet->SetRotation(Euler(0, myAngle, 0));
        }
        if (Renderer* rend = bulletRends_[k].Get()) rend->enabled = true;
        if (now > soundEndTime) {
            Sounds::PlaySound(Sounds::MACHINEGUN);
            soundEndTime = now + SOUND_GAP;
        }
        if (barrel) ShowFlash(*barrel);
    }
    ++numBullets;
    // A stone target is dropped after the shot, so the next tick scans again, while this bullet
    // keeps its own pointer to it.
    if (targetZombieScript->stone) targetExists = false;
    nextShootTime = now + SHOTFREQ;
}

void MachineGun::ShowFlash(Object& barrel) const {
    Looks::Flash(muzzleFlash, barrel.Position() + barrel.Up() * 1.6f * barrel.localScale.y, Euler(0, myAngle, 0));
}

// Hides the object while `i` still names it, then swaps instead of copying, so that each pooled
// object keeps exactly one slot and can be fired again.
void MachineGun::RemoveBullet(int i, bool live) {
    if (live) {
        if (Renderer* rend = bulletRends_[i].Get()) rend->enabled = false;
    }
    --numBullets;
    if (i < numBullets) {
        bulletHitTimes[i] = bulletHitTimes[numBullets];
        targetScripts[i] = targetScripts[numBullets];
        std::swap(bullets_[i], bullets_[numBullets]);
        std::swap(bulletRends_[i], bulletRends_[numBullets]);
    }
}

void MachineGun::LiveBullets(float now, float step) {
    // The entry moved into a removed bullet's place waits for the next tick.
    for (int i = 0; i < numBullets; ++i) {
        Zombie* zombie = targetScripts[i];
        if (!Gone(zombie) && now <= bulletHitTimes[i]) {
            Object* bullet = bullets_[i].Get();
            if (!bullet) continue;
            const Vec3 toGo = zombie->myPosition - bullet->Position();
            const Vec3 move = Normalized(toGo) * BULLETSPEED * step;
            // A bullet that would reach or pass the zombie is only hidden; the damage waits for
            // its hit time.
            if (SqrLength(move) >= SqrLength(toGo)) {
                if (Renderer* rend = bulletRends_[i].Get()) rend->enabled = false;
            } else {
                bullet->Move(move);
            }
            continue;
        }
        if (!Gone(zombie)) {
            // Just the first entry sparks, so a gun shows at most one spark a tick, half a unit
            // from the zombie on the gun's side.
            if (i == 0 && Passive::aSpark) {
                Passive::SpawnSpark(zombie->myPosition - Normalized(zombie->myPosition - myPosition) * 0.5f);
            }
            zombie->Damage(Zombie::SHOT, myDamage);
        }
        RemoveBullet(i, true);
    }
}

void MachineGun::MyUpdate() {
    if (empDisabled) {
        for (int i = numBullets - 1; i >= 0; --i) {
            if (Renderer* rend = bulletRends_[i].Get()) rend->enabled = false;
        }
        numBullets = 0;
        return;
    }
    if (Idle()) return;
    const float now = Passive::SimTime();
    const float step = Passive::SimDelta();
    Aim(now, step, !SaveLoad::fastForwarding);
    if (SaveLoad::fastForwarding) {
        // As in LiveBullets, an entry moved into slot `i` waits for the next tick: with three
        // bullets, removing 0 puts 2 in its place and the loop goes on to 1.
        for (int i = 0; i < numBullets; ++i) {
            Zombie* zombie = targetScripts[i];
            if (!Gone(zombie) && now <= bulletHitTimes[i]) continue;
            if (!Gone(zombie)) zombie->Damage(Zombie::SHOT, myDamage);
            RemoveBullet(i, false);
        }
        return;
    }
    LiveBullets(now, step);
}

void MachineGun::EfficientUpdate() {
    closestZombieDist = static_cast<float>(Range());
    if (empDisabled) {
        numBullets = 0;
        Rest(FOREVER);  // until the chip lets it go
        return;
    }
    const float now = SaveLoad::fakeTime;
    Aim(now, SaveLoad::deltaTime, false);
    // The objects are not swapped along with the entries: nothing is drawn here, and
    // EfficientToReal shows whichever ones stand in the first `numBullets` slots.
    for (int i = 0; i < numBullets; ++i) {
        Zombie* zombie = targetScripts[i];
        if (!Gone(zombie) && now <= bulletHitTimes[i]) continue;
        if (!Gone(zombie)) zombie->Damage(Zombie::SHOT, myDamage);
        --numBullets;
        if (i < numBullets) {
            bulletHitTimes[i] = bulletHitTimes[numBullets];
            targetScripts[i] = targetScripts[numBullets];
        }
    }
    // With nothing in the air and no target, it only waits for a zombie to come due.
    if (!targetExists && numBullets == 0) {
        Rest(-FOREVER, FOREVER);
    } else {
        Rest(-FOREVER);
    }
}

void MachineGun::EfficientToReal() {
    for (int i = 0; i < numBullets; ++i) {
        if (Renderer* rend = bulletRends_[i].Get()) rend->enabled = true;
    }
    Turn();
}

void MachineGun::HideBullets() {
    for (int i = 0; i < numBullets; ++i) {
        if (Renderer* rend = bulletRends_[i].Get()) rend->enabled = false;
    }
}

void MachineGun::Turn() {
    if (Object* turning = turning_.Get()) turning->SetRotation(Euler(0, myAngle, 0));
}
