/*
 * Keeps one zombie as its target, turns the top toward it and, once locked on, shoots at a fixed
 * interval. MyUpdate finds the target with ScanNearest, turns until Locked holds, then calls
 * Shoot, which sets the time of the next shot and starts the recoil. During a catch-up shots still
 * do damage but the model stays still, and a locked turret only notes the direction to its target;
 * SettleAim turns that into myAngle before the angle is used again.
 */
#include "game/defences/turrets/Sniper.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Buyables.h"
#include "game/core/Sounds.h"
#include "game/defences/turrets/Looks.h"

namespace {

constexpr float RECOIL_SECONDS = 0.5f;
constexpr float RECOIL_DISTANCE = 3;
constexpr float RECOIL_RETURN = 15;  // units a second
constexpr float MUZZLE_DISTANCE = 6.4f;

}  // namespace

int Sniper::Range() { return static_cast<int>(Passive::buyables[SNIPER].range); }

void Sniper::MyStart() {
    if (initialized) return;
    initialized = true;
    TakeSlot();
    rotatingBit_ = Owner().Child("Top");
    myPosition = rotatingBit_ ? rotatingBit_->Position() : Owner().Position();
    empDisabled = false;
    targetExists = false;
    // A pending sighting is cleared first; left pending, it would later replace the heading taken
    // below.
    SettleAim();
    myAngle = Heading(myPosition.x, myPosition.z);
    if (Object* top = rotatingBit_.Get()) top->SetRotation(Euler(0, myAngle, 0));
    RecalcLoadSpeed();
}

void Sniper::SettleAim() {
    if (anglePending_) myAngle = SightedAngle();
    anglePending_ = false;
}

void Sniper::RecalcLoadSpeed() {
    // Starts from the base interval each time, so repeated calls don't compound: at version 2 it
    // is 5 * 0.65 * 0.65, about 2.11 seconds.
    myShotFreq = INITSHOTFREQ;
    for (int i = 0; i < version; ++i) myShotFreq *= UPGRADEREDUCTION;
}

void Sniper::Upgrade() {
    if (!RaiseLevel()) return;
    Looks::SetMesh(Owner().Child("Base"), upgradeTemplates[version - 1]);
    Looks::SetMesh(rotatingBit_ ? rotatingBit_.Get() : Owner().Child("Top"), upgradeCannons[version - 1]);
    RecalcLoadSpeed();
}

void Sniper::Shoot(float now) {
    if (!SaveLoad::fastForwarding) {
        Sounds::PlaySound(Sounds::SNIPER);
        recoilTimer = now + RECOIL_SECONDS;
        if (Object* top = rotatingBit_.Get()) {
            const Vec3 aim = Normalized(targetZombieScript->myPosition - myPosition);
            top->Move(aim * -RECOIL_DISTANCE);
            Looks::Flash(muzzleFlash, top->Position() + aim * MUZZLE_DISTANCE, top->Rotation());
        }
    }
    // Damage and the next shot time apply in a catch-up too, as they decide the battle; sound,
    // recoil and flash don't.
    targetZombieScript->Damage(Zombie::SHOT, SHOTDAMAGE);
    if (targetZombieScript->myHealth <= 0 || targetZombieScript->stone) {
        targetZombieScript = nullptr;
        targetExists = false;
    }
    nextShootTime = now + myShotFreq;
}

void Sniper::MyUpdate() {
    if (empDisabled) Rest(FOREVER);  // until the chip lets it go
    if (empDisabled || Idle()) return;
    const float now = Passive::SimTime();
    const float step = Passive::SimDelta();
    if (targetExists && Gone(targetZombieScript)) {
        targetZombieScript = nullptr;
        targetExists = false;
    } else if (targetExists && targetLocked && SaveLoad::fastForwarding) {
        // In its sights: the angle follows the target, and is worked out once it is needed.
        const Vec3 target = targetZombieScript->myPosition;
        Sight(target.x - myPosition.x, target.z - myPosition.z);
        if (now > nextShootTime) Shoot(now);
    } else if (targetExists) {
        SettleAim();
        const Vec3 target = targetZombieScript->myPosition;
        const float h = HeadingOf(target.x - myPosition.x, target.z - myPosition.z);
        const float t = Normalised(h);
        if (targetLocked) {
            myAngle = t;
            if (now > nextShootTime) Shoot(now);
        } else {
            // Tests the angle before this tick's turn, so the first shot comes a tick after the
            // lock at the earliest.
            targetLocked = Locked(myAngle, h, MINDEGREES);
            myAngle = TurnToward(myAngle, t, TURNSPEED * step);
        }
        if (Object* top = SaveLoad::fastForwarding ? nullptr : rotatingBit_.Get())
            top->SetRotation(Euler(0, myAngle, 0));
    } else if (Zombie* found = ScanNearest(static_cast<float>(Range()), now)) {
        // Range counts only here: a target is then kept, however far it walks, until it is gone or
        // a shot leaves it dead or stone.
        targetZombieScript = found;
        targetExists = true;
        targetLocked = false;
    }
    if (SaveLoad::fastForwarding) {
        // Without a target it only waits for a zombie to come due.
        Rest(-FOREVER, targetExists ? -FOREVER : FOREVER);
        return;
    }
    if (now >= recoilTimer) {
        if (Object* top = rotatingBit_.Get()) top->SetPosition(myPosition);
    } else {
        Recoil(step);
    }
}

void Sniper::Recoil(float step) {
    Object* top = rotatingBit_.Get();
    if (!top) return;
    const Vec3 back = myPosition - top->Position();
    const float reach = RECOIL_RETURN * step;
    // The last step lands exactly on the rest position instead of overshooting, and a zero offset
    // is never normalized.
    top->SetPosition(SqrLength(back) <= reach * reach ? myPosition : top->Position() + Normalized(back) * reach);
}
