// Emptying the map before another base is put on it.
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/Turrets.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Building.h"
#include "game/economy/Pickups.h"
#include "game/economy/Presents.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Hints.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/ZombieSpawner.h"

namespace SaveLoad {
namespace {

// A placed object takes what it has put into the scene with it: its bullets, rockets, logs and figures hang below it.
// A building's sleep marks float free, and go first.
void ClearPlacedObjects() {
    for (auto& placed : Passive::placedObjects) {
        for (const Ref<Object>& object : placed) {
            if (Building* building = object ? object->Get<Building>() : nullptr) building->ClearSleepMarks();
            Destroy(object);
        }
        placed = {};
    }
}

void ClearWallRing() {
    using namespace Passive;
    for (int w = 0; w < NUMWALLS; ++w) {
        wallZombies[w] = 0;
        wallHealths[w] = 0;
        buttressLevels[w] = NONE;
        // The segment stays where it is, unseen until the next wall level gives it a model.
        if (Object* segment = wallObjects[w].Get()) segment->active = false;
    }
    shakingWall = false;
    wallLevel = 0;
    for (const Ref<Object>& shadow : wallShadows) Destroy(shadow);
    wallShadows = {};
    for (int slot = 0; slot < NUMDEFENCESLOTS; ++slot) {
        defenceIndeces[slot] = NONE;
        Destroy(spawnedDefences[slot]);
    }
}

void ClearPickups() {
    using namespace Passive;
    for (const Ref<Energy>& pickup : spawnedEnergies) {
        if (pickup) Destroy(pickup->Owner());
    }
    spawnedEnergies = {};
    for (const Ref<Gold>& pickup : spawnedGolds) {
        if (pickup) Destroy(pickup->Owner());
    }
    spawnedGolds = {};
}

/// An object that still follows the finger belongs to no base: a purchase that was never sent is called off, and a
/// moved one goes with the rest, since the next base comes from its records.
void CancelPlacement() {
    using namespace Passive;
    if (!isPositioning) return;
    DiscardPositioning();
    isPositioning = false;
    repositioning = false;
    confirmWindow = false;
    repositionIndex = NONE;
}

}  // namespace

void ClearMap() {
    using namespace Passive;
    numTurrets = 0;
    ClearZombies();
    CancelPlacement();
    ClearPlacedObjects();
    ClearWallRing();
    Destroy(Objectives::greenArrow);
    ClearPickups();
    interacting = false;
    ClearEmp();
    ClearSmoke();
    numSelectedTurrets = 0;
    camFlying = false;
    for (const Ref<Object>& trees : {trees1, trees2}) {
        if (Object* object = trees.Get()) object->active = false;
    }
    // A battle left before its end leaves its markers, lines and chip to the next base otherwise.
    ClearAttackObjects();
    RefreshPlacedScripts();
    rewards = {};
}

}  // namespace SaveLoad
