/*
 * Keeps as many ground shadows as there are live zombies, up to MAXSHADOWS, and moves shadow i
 * under zombie i. Shadows are added and dropped at the end of the array, so the slots below
 * numShadows are the ones in use.
 */
#include "game/core/Shadows.h"

#include <algorithm>

#include "game/core/Banners.h"
#include "game/core/Rotations.h"
#include "game/persistence/LocalStore.h"
#include "game/zombies/Zombie.h"

namespace Passive {
namespace {

void DropShadows(int keep) {
    while (numShadows > keep) {
        --numShadows;
        Destroy(zombieShadows[numShadows]);
        zombieShadows[numShadows] = nullptr;
    }
}

}  // namespace

void ZombieShadows() {
    if (!showingZombieShadows) {
        DropShadows(0);
        return;
    }
    const int wanted = std::min(Zombie::numZombies, MAXSHADOWS);
    while (numShadows < wanted) {
        // Without a template the slot stays null but still counts, which lets the loop end.
        zombieShadows[numShadows] = aShadow ? &aShadow.Spawn({}, MAXROT) : nullptr;
        ++numShadows;
    }
    DropShadows(wanted);
    for (int i = 0; i < numShadows; ++i) {
        if (Object* blob = zombieShadows[i].Get()) blob->SetPosition(Zombie::spawnedZombieScripts[i]->myPosition);
    }
    if (myFramerate < SLOWFRAMERATE && !manualOverride) {
        // The next call drops the shadows still on show.
        showingZombieShadows = false;
        SaveLoad::SaveLocal(SaveLoad::SHADOWS, "f");
        SetBroadcast("Disabled Shadows to speed things up");
    }
}

void ResetShadows() {
    showingZombieShadows = SaveLoad::LoadLocal(SaveLoad::SHADOWS) != "f";
    // Starts above SLOWFRAMERATE, so shadows are not given up before anything is measured.
    myFramerate = 30;
    framesCounted = 0;
}

}  // namespace Passive
