#include "game/defences/Turrets.h"

#include "game/core/Buyables.h"
#include "game/core/Rotations.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Sniper.h"
#include "game/defences/turrets/Tar.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"

namespace Passive {
namespace {

Ref<Object> throwerRange;

template <class Kind>
void Gather(int type, std::vector<Kind*>& scripts) {
    scripts.clear();
    for (const Ref<Object>& placed : placedObjects[type]) {
        if (Kind* turret = placed ? placed->Get<Kind>() : nullptr) {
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
    for (Kind* turret : scripts) turret->MyStart();
}

template <class Kind>
void Step(const std::vector<Kind*>& scripts) {
    for (size_t i = 0; i < scripts.size(); ++i) scripts[i]->MyUpdate();
}

/// The battlefield's effects reach the turrets through these.
void HookIntoEffects() {
    onSmokerGone = SmokeCloudGone;
    onSmokerMoved = SmokeCloudMoved;
    jamTurret = [](Turret& turret, bool jammed) { turret.Jam(jammed); };
    crackleAt = [](const Turret& turret) { return turret.Owner().Position() + Vec3{0, 3, 0}; };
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
    for (size_t i = 0; i < gunScripts.size(); ++i) gunScripts[i]->EfficientUpdate();
    Step(samScripts);
    Step(sniperScripts);
    Step(cannonScripts);
    Step(tarScripts);
    Step(throwerScripts);
}

void TurretsEfficientToReal() {
    for (MachineGun* gun : gunScripts) gun->EfficientToReal();
    for (Sam* sam : samScripts) sam->EfficientToReal();
    for (LogThrower* thrower : throwerScripts) thrower->EfficientToReal();
}

void RefillSams() {
    for (Sam* sam : samScripts) {
        while (sam->ammo >= 0 && sam->ammo < Sam::MAXROCKETS) sam->LoadRockets(1);
        sam->launchTime = 0;
        sam->reloadTimer = 0;
        sam->launching = false;
        sam->targetLocked = false;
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
    if (!throwerRange) throwerRange = aThrowerRange.Spawn({}, MAXROT);
    const Vec3 at = script->myTarget;
    throwerRange->SetPosition({at.x, 0.08f, at.z});
    throwerRange->localScale = Vec3{std::sqrt(LogThrower::RANGE)};
}

void HideThrowerRange() {
    Destroy(throwerRange);
    throwerRange = nullptr;
}

void SmokeCloudMoved(int from, int to) {
    for (Cannon* cannon : cannonScripts) cannon->SmokerMoved(from, to);
}

void SmokeCloudGone(int cloud) {
    for (Cannon* cannon : cannonScripts) cannon->SmokerGone(cloud);
}

}  // namespace Passive
