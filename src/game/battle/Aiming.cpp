/*
 * Runs one aiming pass per AimSkill call: the ring moves, the tints of the last pass come off,
 * targets are gathered afresh and the new ones are tinted. The target lists and their counts are
 * shared with the code that places skills, so the old tints must come off before
 * GatherSkillTargets overwrites them. An EMP works on turrets and the markers over them, the other
 * skills on zombies.
 */
#include "game/battle/Aiming.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Projection.h"
#include "game/core/Rotations.h"
#include "game/core/Tint.h"
#include "game/defences/Placement.h"
#include "game/defences/turrets/Turret.h"
#include "game/zombies/Ground.h"
#include "game/zombies/ZombieLooks.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

// Skill and level count only when the ring is spawned. A ring that is already there is just moved
// and keeps its size until StopAiming removes it.
void ShowRing(int skill, Vec2 point, int level) {
    const Vec3 at{point.x, SPELLHEIGHT, point.y};
    if (Object* ring = currentRadius.Get()) {
        ring->SetPosition(at);
        return;
    }
    if (!myRadius) return;
    Object& ring = myRadius.Spawn(at, MAXROT);
    ring.localScale = Vec3{-2} * SkillArea(skill, level);
    for (Renderer* r : ring.Renderers()) {
        for (Material& m : r->materials) m.color = RADIUSYELLOW;
    }
    currentRadius = ring;
}

Object* TurretObject(int i) { return &selectedTurrets[static_cast<size_t>(i)]->Owner(); }

void UntintTurrets() {
    for (int i = 0; i < numSelectedTurrets; ++i) {
        ChangeTurretColour(*TurretObject(i), GREY, true, selectedTurretTypes[static_cast<size_t>(i)]);
    }
}

/// As many markers as turrets, each over its own.
void PlaceMarkers() {
    // With 2 markers and 5 turrets three are spawned; if the next pass finds 1 turret, four are
    // destroyed. The template test ends the loop when there is nothing to spawn from.
    while (numEmpDecals < numSelectedTurrets && empDecal) {
        Object& marker = empDecal.Spawn({}, MAXROT);
        empDecals[static_cast<size_t>(numEmpDecals++)] = marker;
        // Listed here too, so that ClearAttackObjects takes the marker away with the rest.
        attackObjects.emplace_back(marker);
    }
    while (numEmpDecals > numSelectedTurrets) Destroy(empDecals[static_cast<size_t>(--numEmpDecals)]);
    // Marker i belongs to turret i of this pass. The list may have changed since the last one, so
    // each marker is placed again, and shown again in case StopAiming hid it.
    for (int i = 0; i < numEmpDecals; ++i) {
        Object* marker = empDecals[static_cast<size_t>(i)].Get();
        if (marker == nullptr) continue;
        const Vec3 base = TurretObject(i)->Position();
        marker->SetPosition({base.x, base.y + EmpMarkerHeight(selectedTurretTypes[static_cast<size_t>(i)]), base.z});
        marker->active = true;
    }
}

void AimEmp(Vec2 point, int level) {
    UntintTurrets();
    GatherSkillTargets(SKILL_EMP, point, level);
    for (int i = 0; i < numSelectedTurrets; ++i) {
        ChangeTurretColour(*TurretObject(i), YELL, false, selectedTurretTypes[static_cast<size_t>(i)]);
    }
    PlaceMarkers();
}

void UntintZombies() {
    for (int i = 0; i < affected; ++i) {
        Zombie& zombie = *affectedZombies[static_cast<size_t>(i)];
        if (!zombie.dead && zombie.changedColour) ChangeZombieColour(zombie, ORIGINAL);
    }
}

void AimAtZombies(int skill, Vec2 point, int level) {
    UntintZombies();
    GatherSkillTargets(skill, point, level);
    for (int i = 0; i < affected; ++i) ChangeZombieColour(*affectedZombies[static_cast<size_t>(i)], SELECTED);
}

}  // namespace

float EmpMarkerHeight(int type) {
    switch (type) {
        case SNIPER: return 8.5f;
        case CANNON: return 2.5f;
        case SAM: return 3;
        case MACHINEGUN: return 3.5f;
        case LOGTHROWER: return 5;
        default: return 0;
    }
}

void AimSkill(int skill, Vec2 point, int level) {
    ShowRing(skill, point, level);
    if (skill == SKILL_EMP) {
        AimEmp(point, level);
    } else {
        AimAtZombies(skill, point, level);
    }
}

// The counts are zeroed only after the untinting loops, which run up to them. numEmpDecals stays,
// so the hidden markers serve the next aim.
void StopAiming() {
    Destroy(currentRadius);
    currentRadius = nullptr;
    UntintTurrets();
    for (int i = 0; i < numEmpDecals; ++i) {
        if (Object* marker = empDecals[static_cast<size_t>(i)].Get()) marker->active = false;
    }
    numSelectedTurrets = 0;
    UntintZombies();
    affected = 0;
}

}  // namespace Passive
