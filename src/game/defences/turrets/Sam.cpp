/*
 * Runs a rocket battery in a cycle: it reloads one rocket at a time until the rack is full, locks
 * onto a zombie, launches the whole rack at one fixed point ahead of it and reloads again.
 * MyUpdate takes one step of that cycle a tick and then lands the rockets that are due. `ammo`
 * divides the slots: those below it are on the rack, and those from it up are in flight unless
 * their start time is NONE. Landings go by time alone, so a catch-up leaves the objects out and
 * EfficientToReal rebuilds them.
 */
#include "game/defences/turrets/Sam.h"

#include <string>

#include "engine/Object.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Rotations.h"
#include "game/defences/turrets/Looks.h"
#include "game/zombies/Blasts.h"

namespace {

constexpr float RECOIL_PUSH = 3;
constexpr float RECOIL_REST = 0.8f;
constexpr float RECOIL_RETURN = 8;
constexpr float RECOIL_SECONDS = 1;
constexpr float LANDING_SPREAD = 6;
constexpr float EXPLOSION_SECONDS = 1.2f;

}  // namespace

int Sam::Range() { return static_cast<int>(Passive::buyables[SAM].range); }

void Sam::Init() {
    rotatingBit_ = Owner().Child("Rack");
    for (int i = 0; i < MAXROCKETS; ++i) {
        if (rotatingBit_) rocketPosns_[i] = rotatingBit_->Child("Rocket" + std::to_string(i));
    }
}

void Sam::MyStart() {
    if (initialized) return;
    TakeSlot();
    const int loaded = ammo == NONE ? initAmmo : ammo;
    // LoadRockets adds to `ammo` and refuses to overfill, so the count is cleared before the
    // rockets are put back.
    ammo = 0;
    LoadRockets(loaded);
    startTimes.fill(NONE);
    oldPosition = rotatingBit_ ? rotatingBit_->Position() : Owner().Position();
    myPosition = oldPosition;
    const Vec3 chicken = Passive::chickenPos;
    if (Object* rack = rotatingBit_.Get()) {
        rack->SetRotation(Euler(0, Heading(oldPosition.x - chicken.x, oldPosition.z - chicken.z), 0));
    }
    RecalcLoadSpeed();
    empDisabled = false;
    initialized = true;
}

void Sam::RecalcLoadSpeed() {
    // The time for a whole rack, shortened by each upgrade, is split evenly over its rockets; the
    // cast comes first so that the division keeps its fraction.
    myReloadInterval = static_cast<float>(INITRELOATTIME - version * UPGRADEREDUCTION) / MAXROCKETS;
}

void Sam::LoadRockets(int num) {
    if (ammo + num > MAXROCKETS) return;
    for (int i = 0; i < num; ++i) {
        ++ammo;
        if (!SaveLoad::fastForwarding) MakeRocket(ammo - 1);
    }
}

void Sam::MakeRocket(int i) {
    Destroy(rockets_[i]);
    rockets_[i] = nullptr;
    Object* anchor = rocketPosns_[i].Get();
    const Template& model = version > 3 && aFatRocket ? aFatRocket : aRocket;
    if (!anchor || !model) return;
    rockets_[i] = model.SpawnUnder(*anchor);
}

void Sam::LoadFlyingRockets() {
    launching = true;
    // The rack turns first, because the start points are read from anchors that turn with it.
    FaceRack(target);
    for (int i = std::max(ammo, 0); i < MAXROCKETS; ++i) {
        if (Object* anchor = rocketPosns_[i].Get()) startLocs[i] = anchor->Position();
    }
}

void Sam::Upgrade() {
    if (!RaiseLevel()) return;
    if (Object* rack = rotatingBit_.Get()) {
        Looks::SetMesh(rack, upgradeBits[version - 1]);
        rack->localScale = Vec3{1 + 0.11f * version};
    }
    RecalcLoadSpeed();
}

// Spreads the salvo in a cross: slots 1, 3, 5 and 7 land 6 units to one side each, the others on
// the point. For a target at x 10, z 20, slot 1 lands at x 4 and slot 7 at z 26.
Vec3 Sam::TargetOffset(int i, Vec3 target) {
    switch (i) {
        case 1: return target - Vec3{LANDING_SPREAD, 0, 0};
        case 3: return target + Vec3{LANDING_SPREAD, 0, 0};
        case 5: return target - Vec3{0, 0, LANDING_SPREAD};
        case 7: return target + Vec3{0, 0, LANDING_SPREAD};
        default: return target;
    }
}

void Sam::FaceRack(Vec3 point) {
    Object* rack = rotatingBit_.Get();
    if (!rack) return;
    const Vec3 at = rack->Position();
    rack->SetRotation(Euler(0, Heading(point.x - at.x, point.z - at.z), 0));
}

void Sam::Launch(float now) {
    // The highest loaded slot goes first, and lowering `ammo` puts it among the slots that
    // MyUpdate checks for landings in this same tick.
    --ammo;
    const int k = ammo;
    startTimes[k] = now;
    Object* anchor = rocketPosns_[k].Get();
    startLocs[k] = anchor ? anchor->Position() : oldPosition;
    launchTime = now + SHOTFREQ;
    if (SaveLoad::fastForwarding) return;
    if (Object* rocket = rockets_[k].Get()) {
        if (rocketTrail) rocketTrail.SpawnUnder(*rocket);
        Looks::Flash(muzzleFlash, rocket->Position() - rocket->Forward() * 1.5f, rocket->Rotation());
        rocket->SetParent(Owner());  // off the rack, but still the battery's, so that it goes with it
    }
    if (Object* rack = rotatingBit_.Get()) rack->Move(Normalized(target - rack->Position()) * RECOIL_PUSH);
    setRecoil_ = true;
}

void Sam::StartSalvo() {
    launching = true;
    launchTime = NONE;
    const Vec3 at = targetZombieScript->myPosition;
    const float lead = targetZombieScript->state == Zombie::FOLLOWING ? FOLLOWLEAD : WALKLEAD;
    // The aim is fixed once for the whole salvo, moved from the zombie toward the chicken: with a
    // lead of 5, a zombie 30 away is aimed at 25 from the chicken.
    target = at - Normalized(at - Passive::chickenPos) * lead;
    target.y = 0;
}

void Sam::MyUpdate() {
    if (empDisabled) Rest(FOREVER);  // until the chip lets it go
    if (empDisabled || Idle()) return;
    const float now = Passive::SimTime();
    const float step = Passive::SimDelta();
    if (launching) {
        if (ammo < 1) {
            targetLocked = false;
            launching = false;
            // Slot 0 leaves last and is refilled first, so this interval has to outlast the
            // flight: once `ammo` covers a slot, the landing loop no longer looks at it.
            reloadTimer = now + myReloadInterval;
        } else if (now > launchTime) {
            Launch(now);
        }
    } else if (ammo >= MAXROCKETS && targetLocked) {
        if (Gone(targetZombieScript)) {
            targetLocked = false;
        } else {
            if (!SaveLoad::fastForwarding) FaceRack(targetZombieScript->myPosition);
            if (now > launchTime) StartSalvo();
        }
    } else if (ammo >= MAXROCKETS) {
        if (Zombie* found = ScanNearest(static_cast<float>(Range()), now)) {
            targetLocked = true;
            targetZombieScript = found;
        }
    } else if (now > reloadTimer) {
        LoadRockets(1);
        reloadTimer = now + myReloadInterval;
    }
    Vec3 lastLanding = target;
    for (int i = std::max(ammo, 0); i < MAXROCKETS; ++i) {
        if (startTimes[i] == NONE) continue;
        const Vec3 landing = TargetOffset(i, target);
        lastLanding = landing;
        if (!SaveLoad::fastForwarding) PlaceRocket(i, now, landing);
        if (now > startTimes[i] + JOURNEYTIME) {
            startTimes[i] = NONE;
            Passive::Explode(landing);
            if (!SaveLoad::fastForwarding) {
                Destroy(rockets_[i]);
                rockets_[i] = nullptr;
                if (anExplosion) Looks::RemoveAfter(anExplosion.Spawn(landing, Passive::MAXROT), EXPLOSION_SECONDS);
            }
        }
    }
    if (!SaveLoad::fastForwarding) {
        Recoil(now, step, lastLanding);
        return;
    }
    RestUntilDue();
}

void Sam::RestUntilDue() {
    float landing = FOREVER;
    for (int i = std::max(ammo, 0); i < MAXROCKETS; ++i) {
        if (startTimes[i] != NONE) landing = std::min(landing, startTimes[i] + JOURNEYTIME);
    }
    float rest = -FOREVER;
    float watch = -FOREVER;
    // A case that leaves both values at -FOREVER, such as an emptied salvo or a locked target,
    // needs the very next tick. Otherwise the earlier event counts: a reload due at 12 gives way
    // to a landing at 11.5.
    if (launching) {
        if (ammo >= 1) rest = launchTime;  // the next rocket of the salvo
    } else if (ammo >= MAXROCKETS) {
        if (!targetLocked) watch = FOREVER;  // a full rack waits for a zombie
    } else {
        rest = reloadTimer;  // the next rocket on the rack
    }
    Rest(std::min(rest, landing), std::min(watch, landing));
}

void Sam::PlaceRocket(int i, float now, Vec3 landing) {
    Object* rocket = rockets_[i].Get();
    if (!rocket) return;
    // Clamping keeps the last tick from overshooting. The height factor 4u(1 - u) is 0 at both
    // ends and 1 halfway; at u = 0.25 it is 0.75.
    const float u = std::pow(std::clamp((now - startTimes[i]) / JOURNEYTIME, 0.0f, 1.0f), THRUST);
    const Vec3 s = startLocs[i];
    const Vec3 point{s.x + u * (landing.x - s.x), s.y + 4 * u * (1 - u) * ROCKETHEIGHT * WORLDSCALE,
                     s.z + u * (landing.z - s.z)};
    if (SqrLength(point - rocket->Position()) > 1e-6f) rocket->LookAt(point);
    rocket->SetPosition(point);
}

void Sam::Recoil(float now, float step, Vec3 lastLanding) {
    Object* rack = rotatingBit_.Get();
    if (!rack) return;
    if (setRecoil_) {
        recoilTimer = now + RECOIL_SECONDS;
        Vec3 away = oldPosition - lastLanding;
        away.y = 0;
        // Each kick is measured from `oldPosition`, so a salvo's kicks don't add up. Without
        // another shot the rack is back after 0.8 / 8 = 0.1 seconds.
        rack->SetPosition(oldPosition + Normalized(away) * RECOIL_REST);
        setRecoil_ = false;
    } else {
        rack->SetPosition(now >= recoilTimer ? oldPosition
                                             : Looks::MoveToward(rack->Position(), oldPosition, RECOIL_RETURN * step));
    }
}

void Sam::EfficientToReal() {
    // The catch-up changes only counts and times, so the objects are made anew from them.
    for (int i = 0; i < MAXROCKETS; ++i) {
        Destroy(rockets_[i]);
        rockets_[i] = nullptr;
        if (i < ammo || startTimes[i] != NONE) MakeRocket(i);
    }
    // Rockets in the air leave the rack; the live tick carries them on from their arcs.
    for (int i = std::max(ammo, 0); i < MAXROCKETS; ++i) {
        if (Object* rocket = rockets_[i].Get(); rocket && startTimes[i] != NONE) rocket->SetParent(Owner());
    }
}
