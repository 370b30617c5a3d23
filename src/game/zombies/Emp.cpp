#include "game/zombies/Emp.h"

#include <algorithm>
#include <cmath>

#include "game/core/Clock.h"
#include "game/core/Rotations.h"
#include "game/zombies/Ground.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/effects/EMPChip.h"

namespace {

constexpr float NOFOLLOWER = 999;
constexpr float BEEPDIVISOR = 40;  ///< A zombie this far away makes the light change once a second.
constexpr float FASTESTBEEP = 0.3f;

bool Shows() { return !SaveLoad::fastForwarding; }

void JamTargets() {
    using namespace Passive;
    for (int j = 0; j < numAffectedTurrets; ++j) {
        Turret* turret = affectedTurrets[j];
        if (jamTurret != nullptr) jamTurret(turret, true);
        if (!Shows() || !anElecEffect || crackleAt == nullptr) continue;
        empElecEffects[j] = anElecEffect.Spawn(crackleAt(turret), MAXROT);
    }
}

void FreeTargets() {
    using namespace Passive;
    for (int j = 0; j < numAffectedTurrets; ++j) {
        if (jamTurret != nullptr) jamTurret(affectedTurrets[j], false);
        Destroy(empElecEffects[j]);
        empElecEffects[j] = nullptr;
    }
}

/// The chip lets go of its zombie and its turrets, and draws zombies again.
void Release() {
    using namespace Passive;
    empAttracting = true;
    FreeTargets();
    if (Shows() && placedEmp) placedEmp->StartAttracting();
}

void Catch(Zombie& zombie) {
    using namespace Passive;
    if (Shows() && placedEmp) placedEmp->StartJamming();
    zombie.state = Zombie::STILL;
    empAttracting = false;
    empZombie = &zombie;
    JamTargets();
}

/// Whether the zombie on the chip still holds it: alive, in the same life, and on it.
bool Holds(const Zombie& zombie) {
    return !zombie.dead && !zombie.justSpawned &&
           GroundDistance(zombie.myPosition, Passive::empLoc) < Passive::EMPCATCHDIST;
}

/// The first following zombie in list order within reach is caught. Gives the distance of the nearest one.
float Attract() {
    float nearest = NOFOLLOWER;
    for (int i = 0; i < Zombie::numZombies; ++i) {
        Zombie& zombie = *Zombie::spawnedZombieScripts[i];
        // A zombie in its first ticks may be a life that is about to begin elsewhere: it is caught a tick later.
        if (zombie.state != Zombie::FOLLOWING || zombie.justSpawned) continue;
        const float d = GroundDistance(zombie.myPosition, Passive::empLoc);
        if (nearest <= d) continue;
        nearest = d;
        if (d < Passive::EMPCATCHDIST) {
            Catch(zombie);
            break;
        }
    }
    return nearest;
}

void SetBeep(float nearest) {
    using namespace Passive;
    if (!Shows() || !placedEmp) return;
    if (nearest == NOFOLLOWER || !empAttracting) {
        placedEmp->beepInterval = 1;
    } else if (nearest / BEEPDIVISOR < 1) {
        placedEmp->beepInterval = std::max(nearest / BEEPDIVISOR, FASTESTBEEP);
    }
}

}  // namespace

void Passive::DeployEmp(Vec3 loc, std::span<Turret* const> targets) {
    if (empExists && !empAttracting) {
        if (empZombie != nullptr && !empZombie->dead && empZombie->state == Zombie::STILL) {
            empZombie->state = Zombie::FOLLOWING;
        }
        FreeTargets();
    }
    empZombie = nullptr;
    numAffectedTurrets = static_cast<int>(std::min(targets.size(), affectedTurrets.size()));
    std::copy_n(targets.begin(), numAffectedTurrets, affectedTurrets.begin());
    empLoc = {loc.x, 0, loc.z};
    empAttracting = true;
    empExists = true;
    if (!Shows() || !anEMP) return;
    if (placedEmp) placedEmp->KillMe();
    EMPChip* chip = anEMP.Spawn(empLoc, MAXROT).Get<EMPChip>();
    placedEmp = chip;
    if (chip == nullptr) return;
    chip->StartAttracting();
}

void Passive::ClearEmp() {
    if (empExists && !empAttracting) FreeTargets();
    for (auto& effect : empElecEffects) Destroy(effect);
    if (placedEmp) placedEmp->KillMe();
    placedEmp = nullptr;
    empExists = false;
    empAttracting = false;
    empZombie = nullptr;
    numAffectedTurrets = 0;
}

void Passive::EMPUpdate() {
    if (!empExists) return;
    if (!empAttracting) {
        if (empZombie != nullptr && Holds(*empZombie)) return;
        Release();
        return;
    }
    SetBeep(Attract());
}
