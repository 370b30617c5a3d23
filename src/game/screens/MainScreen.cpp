// The controller's interface pass: the layers that are always on, and the HUD between them.
#include "game/screens/MainScreen.h"

#include "game/battle/Attack.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/persistence/LoadState.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/ui/Celebrations.h"
#include "game/ui/CurrencyBars.h"
#include "game/ui/DifficultyMeter.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/UpgradePanel.h"

namespace Passive {
namespace {

/// The balances, the meter and what is drawn over the selected object.
void DrawHud() {
    if (showMana && !upgraderGUI) {
        ShowManaBar();
    } else {
        ShowMoneyBar();
    }
    ShowGemBar();
    ShowDifficulty();
    ShowSelectedTurret();
    ShowUpgradeFlash();
    if (infoScreen) ShowZombieInfo();
}

}  // namespace

void DrawMainScreen() {
    // The boot and account screens draw themselves until a base is loaded.
    if (SaveLoad::loadState != SaveLoad::LOADED) return;
    DrawFade();
    if (windowState == NONE) {
        DrawHud();
        // The battle hall's window covers the tube.
        if (!Arena::interacting) ShowEnergyBar();
    } else if (windowState == REWARDS) {
        DrawEggsWindow();
    } else if (windowState == OBSERVING) {
        ShowDefenceInfo();
        ShowSelectedTurret();
    } else if (windowState == OFFERS) {
        DrawOffersWindow();
    }
    DrawErrorBanner();
    DrawBroadcast();
}

}  // namespace Passive
