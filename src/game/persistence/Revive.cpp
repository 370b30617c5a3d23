#include "game/persistence/Revive.h"

#include "engine/Routine.h"
#include "game/core/Notifications.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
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
    Launch(FadeScreen("FadeRed", false, REVIVEFADESECONDS));
    windowState = NONE;
    CheckNotifications();
}

}  // namespace Passive
