// The staged fights of the first lessons: the gun that is ready, the zombies that come, the help while the player
// learns, and the fight played again if the chicken is caught in it.
#include <cmath>

#include "engine/Object.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Turrets.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/economy/Pickups.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Ids.h"

namespace Objectives {
namespace {

constexpr Vec3 FIRSTGUN{14, 0, 10};
constexpr float FIRSTGUNANGLE = 130;
/// Zombies nearer the chicken than this (squared, on the ground) are the ones made easier.
constexpr float EASYRANGE2 = 64;
constexpr float CRAWL = 0.5f;
constexpr int COLUMNX = 55;
constexpr float COLUMNSPEED = 1.5f;
constexpr int SECONDFIGHTSTEP = 13;

}  // namespace

void InitTurrets() {
    Object& gun = SaveLoad::SpawnByPosn(MACHINEGUN, FIRSTGUN.x, FIRSTGUN.z);
    machineGun = gun;
    if (MachineGun* script = gun.Get<MachineGun>()) {
        script->MyStart();
        script->myAngle = FIRSTGUNANGLE;
        // Its model too, or it would keep the start's heading until its first target and then jump.
        script->Turn();
    }
    Passive::RefreshPlacedScripts();
}

void MakeZombiesEasier() {
    if (Passive::difficulty > 4) return;
    const Vec3 chicken = Passive::chickenPos;
    for (Zombie* zombie : Zombie::Live()) {
        const float dx = chicken.x - zombie->myPosition.x;
        const float dz = chicken.z - zombie->myPosition.z;
        if (dx * dx + dz * dz >= EASYRANGE2) continue;
        if (Passive::difficulty >= 3) {
            if (Passive::interacting) {
                zombie->currentSpeed = CRAWL;
                zombie->myHealth = 1;
            } else {
                zombie->currentSpeed = zombie->myWalkSpeed;
            }
        } else {
            if (Passive::interacting) zombie->currentSpeed = CRAWL;
            zombie->myHealth = 1;
        }
    }
}

void Round2Zombies() {
    for (int i = 0; i <= 8; ++i) {
        const int before = Zombie::numZombies;
        ZombieSpawner::SpawnZombiesAtLoc(1, {COLUMNX, 0, static_cast<float>(5 * i - 15)});
        if (Zombie::numZombies <= before) continue;
        Zombie& zombie = *Zombie::spawnedZombieScripts[before];
        zombie.currentSpeed = COLUMNSPEED;
        zombie.Face(Passive::chickenPos);
    }
}

void ResetObjective() {
    for (const Ref<Energy>& pickup : Passive::spawnedEnergies) {
        if (pickup) Destroy(pickup->Owner());
    }
    Passive::spawnedEnergies = {};
    Passive::ResetSeeds();
    if (resetObjective == 2) {
        Round2Zombies();
        GUIArrow = false;
        objective = SECONDFIGHTSTEP;
    }
    if (resetObjective == 1) {
        if (chickenStart) Passive::oldChickenPos = chickenStart->Position();
        objective = 0;
        if (Passive::chickenSelected) Passive::SelectChicken(false);
        std::vector<Ref<Object>>& guns = Passive::placedObjects[MACHINEGUN];
        if (!guns.empty()) {
            Destroy(guns.front());
            guns.erase(guns.begin());
            Passive::RefreshPlacedScripts();
        }
    }
}

}  // namespace Objectives
