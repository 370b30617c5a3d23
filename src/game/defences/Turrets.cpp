#include "game/defences/Turrets.h"

#include <algorithm>
#include <cstdint>

#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Rotations.h"
#include "game/core/Selection.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Sniper.h"
#include "game/defences/turrets/Tar.h"
#include "game/persistence/LoadState.h"
#include "game/zombies/DistChecks.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"

namespace Passive {
namespace {

/// The turrets whose tick comes in this step of a catch-up, by their entry of `turretRests`.
std::vector<uint32_t> dueTurrets;

Ref<Object> throwerRange;

/// Keeps the ring round a thrower's aim only while that thrower stays selected.
class RangeRing : public Component {
  public:
    void Update() override {
        if (!thrower || selectedTurret != thrower) Destroy(Owner());
    }
    Ref<Object> thrower;
};

template <class Kind>
void Gather(int type, std::vector<Kind*>& scripts) {
    scripts.clear();
    for (const Ref<Object>& placed : placedObjects[type]) {
        if (Kind* turret = placed ? placed->Get<Kind>() : nullptr) {
            turret->placedAt = placed->Position();
            turret->SetRestEntry(static_cast<int>(turretScripts.size()));
            scripts.push_back(turret);
            turretScripts.push_back(turret);
        }
    }
}

template <class Kind>
void Tick(const std::vector<Kind*>& scripts) {
    for (size_t i = 0; i < scripts.size(); ++i) {
        if (!scripts[i]->initialized) scripts[i]->MyStart();
        scripts[i]->MyUpdate();
    }
}

template <class Kind>
void Start(const std::vector<Kind*>& scripts) {
    for (Kind* turret : scripts) {
        turret->MyStart();
        turret->Wake();
        turret->SettleAim();
    }
}

/// The battlefield's effects reach the turrets through these.
void HookIntoEffects() {
    onSmokerGone = SmokeCloudGone;
    onSmokerMoved = SmokeCloudMoved;
    jamTurret = [](Turret* turret, bool jammed) {
        if (turret) turret->Jam(jammed);
    };
    crackleAt = [](const Turret* turret) { return turret ? turret->Owner().Position() + Vec3{0, 3, 0} : Vec3{0.0f}; };
}

/// The turrets' rests as one time each, again whenever a zombie has been made due sooner since they were worked out.
/// False when they were already true.
bool KeepRestsTrue() {
    if (!nextDistChecks.TakeLowered()) return false;
    for (TurretRest& rest : turretRests) {
        rest.until = std::max(rest.rest, std::min(rest.watch, nextDistChecks.Earliest(rest.slot)));
    }
    return true;
}

/// The entries of `turretRests` from `first` on whose tick at `now` may change something, in order, into
/// `dueTurrets`; how many. Without a branch for each, as which are due changes from step to step.
size_t GatherDue(size_t first, float now) {
    const TurretRest* rests = turretRests.data();
    uint32_t* due = dueTurrets.data();
    size_t count = 0;
    for (size_t i = first; i < turretRests.size(); ++i) {
        due[count] = static_cast<uint32_t>(i);
        count += !(now <= rests[i].until);
    }
    return count;
}

}  // namespace

void RefreshPlacedScripts() {
    HookIntoEffects();
    turretScripts.clear();
    Gather(MACHINEGUN, gunScripts);
    Gather(SAM, samScripts);
    Gather(SNIPER, sniperScripts);
    Gather(CANNON, cannonScripts);
    Gather(TAR, tarScripts);
    Gather(LOGTHROWER, throwerScripts);
    turretRests.assign(turretScripts.size(), {});
    dueTurrets.assign(turretScripts.size(), 0);
}

void TurretsUpdate() {
    Tick(gunScripts);
    Tick(samScripts);
    Tick(sniperScripts);
    Tick(cannonScripts);
    Tick(tarScripts);
    Tick(throwerScripts);
}

void StartTurretsForCatchUp() {
    Start(samScripts);
    Start(gunScripts);
    Start(sniperScripts);
    Start(cannonScripts);
    Start(tarScripts);
    Start(throwerScripts);
}

void TurretsCatchUpStep() {
    // All kinds in one pass, in the order of `turretScripts`, which the guns begin; a turret that has said that its
    // tick would change nothing is left alone. No tick changes the lists, but one may make zombies due sooner for
    // the turrets after it, which are then looked at again.
    const float now = SaveLoad::fakeTime;
    const size_t guns = gunScripts.size();
    KeepRestsTrue();
    size_t count = GatherDue(0, now);
    for (size_t k = 0; k < count; ++k) {
        const size_t i = dueTurrets[k];
        if (i < guns) {
            gunScripts[i]->EfficientUpdate();
        } else {
            turretScripts[i]->MyUpdate();
        }
        if (!KeepRestsTrue()) continue;
        count = GatherDue(i + 1, now);
        k = static_cast<size_t>(-1);
    }
}

void SettleTurretAims() {
    for (Turret* turret : turretScripts) turret->SettleAim();
}

void TurretsEfficientToReal() {
    for (MachineGun* gun : gunScripts) gun->EfficientToReal();
    for (Sam* sam : samScripts) sam->EfficientToReal();
    for (LogThrower* thrower : throwerScripts) thrower->EfficientToReal();
}

void RefillSams() {
    for (Sam* sam : samScripts) {
        // A full rack, or one that its start has yet to fill, is left as it is, aim and all.
        if (sam->ammo < 0 || sam->ammo >= Sam::MAXROCKETS) continue;
        while (sam->ammo < Sam::MAXROCKETS) sam->LoadRockets(1);
        sam->launchTime = 0;
        sam->reloadTimer = 0;
        sam->launching = false;
        sam->targetLocked = false;
        sam->Wake();
    }
}

void ResetLogs() {
    for (LogThrower* thrower : throwerScripts) thrower->ResetThrower();
}

void ShowLogs() {
    for (LogThrower* thrower : throwerScripts) thrower->ShowLogs();
}

void ShowThrowerRange(Object& thrower) {
    const LogThrower* script = thrower.Get<LogThrower>();
    if (!script || !aThrowerRange) return;
    if (!throwerRange) {
        throwerRange = aThrowerRange.Spawn({}, MAXROT);
        throwerRange->Add<RangeRing>();
    }
    throwerRange->Get<RangeRing>()->thrower = thrower;
    const Vec3 at = script->myTarget;
    throwerRange->SetPosition({at.x, 0.08f, at.z});
    throwerRange->localScale = Vec3{std::sqrt(LogThrower::RANGE)};
}

void ActivateTurret(Object& object, int type, bool bought) {
    Turret* turret = object.Get<Turret>();
    if (!turret) return;
    turret->enabled = true;
    if (type == MACHINEGUN) turret->Init();  // the gun's set-up again, which keeps the bullets it has
    if (auto* sam = dynamic_cast<Sam*>(turret)) {
        if (!SaveLoad::isLoading) sam->MyStart();
        // A new battery waits a moment before its first salvo.
        if (bought) sam->launchTime = Time::Now() + 2;
    }
}

void CarryTurret(Object& old, Object& copy, int /*type*/) {
    Turret* from = old.Get<Turret>();
    Turret* to = copy.Get<Turret>();
    if (!from || !to) return;
    if (auto* thrower = dynamic_cast<LogThrower*>(from)) thrower->ResetThrower();
    // The copy keeps the old slot, and looks at every zombie afresh from where it now stands.
    to->nextDistCheckIndex = from->nextDistCheckIndex;
    if (to->nextDistCheckIndex != NONE) nextDistChecks.ResetSlot(to->nextDistCheckIndex);
    if (auto* sam = dynamic_cast<Sam*>(from)) {
        static_cast<Sam*>(to)->initAmmo = sam->ammo == NONE ? Sam::MAXROCKETS : sam->ammo;
    }
    if (auto* thrower = dynamic_cast<LogThrower*>(from)) {
        auto* moved = static_cast<LogThrower*>(to);
        moved->myTarget = thrower->myTarget;
        moved->mySecondTarget = thrower->mySecondTarget;
    }
    // Its start follows at its first tick, after the levels, which a start never undoes.
    for (int v = 0; v < from->version; ++v) to->Upgrade();
}

void UpgradeTurretKind(Object& object, int /*type*/) {
    if (Turret* turret = object.Get<Turret>()) turret->Upgrade();
}

int TurretMaxVersion(int /*type*/) { return Turret::MAXVERSION; }

Vec3 AimThrower(Object& object, Vec3 wallPoint, Vec3 outward) {
    LogThrower* thrower = object.Get<LogThrower>();
    const Vec3 near = wallPoint + outward * LogThrower::TARGETOFFSET;
    if (!thrower) return near;
    thrower->myTarget = {near.x, 0, near.z};
    const Vec3 far = wallPoint + outward * LogThrower::SECONDTARGETOFFSET;
    thrower->mySecondTarget = {far.x, 0, far.z};
    return thrower->myTarget;
}

Vec3 ThrowerTarget(const Object& object) {
    const LogThrower* thrower = object.Get<LogThrower>();
    return thrower ? thrower->myTarget : object.Position();
}

float ThrowerRingRadius() { return std::sqrt(LogThrower::RANGE); }

void SmokeCloudMoved(int from, int to) {
    for (Cannon* cannon : cannonScripts) cannon->SmokerMoved(from, to);
}

void SmokeCloudGone(int cloud) {
    for (Cannon* cannon : cannonScripts) cannon->SmokerGone(cloud);
}

}  // namespace Passive
