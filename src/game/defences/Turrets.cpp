#include "game/defences/Turrets.h"

#include "engine/Unbuilt.h"
#include "rules/PriceTable.h"

using Rules::NUMUPGRADES;

void Passive::TurretsUpdate() { Unbuilt(); }

void Passive::RefreshPlacedScripts() { Unbuilt(); }

void Passive::RefillSams() { Unbuilt(); }

void Passive::ResetLogs() { Unbuilt(); }

void Passive::ShowLogs() { Unbuilt(); }

void Passive::ShowThrowerRange(Object& /*thrower*/) { Unbuilt(); }

void Passive::ActivateTurret(Object& /*turret*/, int /*type*/, bool /*bought*/) { Unbuilt(); }

void Passive::CarryTurret(Object& /*old*/, Object& /*copy*/, int /*type*/) { Unbuilt(); }

void Passive::UpgradeTurretKind(Object& /*turret*/, int /*type*/) { Unbuilt(); }

int Passive::TurretMaxVersion(int /*type*/) {
    Unbuilt();
    return NUMUPGRADES;
}

Vec3 Passive::AimThrower(Object& /*thrower*/, Vec3 wallPoint, Vec3 /*outward*/) {
    Unbuilt();
    return wallPoint;
}

Vec3 Passive::ThrowerTarget(const Object& thrower) {
    Unbuilt();
    return thrower.Position();
}

float Passive::ThrowerRingRadius() {
    Unbuilt();
    return 0;
}
