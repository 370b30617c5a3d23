/*
 * Clears the field in one go after a defeat; only the red fade runs on afterwards, as a launched
 * routine lasting one second.
 */
#include "game/persistence/Revive.h"

#include "engine/Routine.h"
#include "game/core/Buyables.h"
#include "game/core/Notifications.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/economy/Presents.h"
#include "game/ui/Animations.h"
#include "game/zombies/Capture.h"
#include "game/zombies/ZombieSpawner.h"

namespace Passive {

namespace {
constexpr float REVIVEFADESECONDS = 1;
}  // namespace

void Revive() {
    gotYouAlpha = 1;
    playTimeBonus = 1;
    RefillSams();
    ResetLogs();
    ClearZombies();
    // An entry can be empty or lack the gun component, so both are tested before its bullets are
    // hidden.
    for (const Ref<Object>& placed : placedObjects[MACHINEGUN]) {
        if (MachineGun* gun = placed ? placed->Get<MachineGun>() : nullptr) gun->HideBullets();
    }
    Launch(FadeScreen("FadeRed", false, REVIVEFADESECONDS));
    windowState = NONE;
    CheckNotifications();
}

}  // namespace Passive
