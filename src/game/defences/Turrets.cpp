#include "game/defences/Turrets.h"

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
    // tick would change nothing is left alone. No tick changes the lists.
    const float now = SaveLoad::fakeTime;
    const TurretRest* rests = turretRests.data();
    const size_t count = turretRests.size();
    const size_t guns = gunScripts.size();
    for (size_t i = 0; i < count; ++i) {
        const TurretRest& rest = rests[i];
        const bool quiet = (now <= rest.rest) | ((now <= rest.watch) & (now <= nextDistChecks.Earliest(rest.slot)));
        if (quiet) continue;
        if (i < guns) {
            gunScripts[i]->EfficientUpdate();
        } else {
            turretScripts[i]->MyUpdate();
        }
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
