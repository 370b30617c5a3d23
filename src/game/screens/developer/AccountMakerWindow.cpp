// The account maker: a developer builds a whole base for a new account with every balance kept at a billion, from
// the shop and the wall alone, and sees what the base still lacks.
#include <string>

#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/WindowState.h"
#include "game/defences/PowerRating.h"
#include "game/defences/Walls.h"
#include "game/screens/Windows.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/server/Account.h"
#include "game/ui/Animations.h"
#include "game/ui/Kit.h"
#include "game/ui/UpgradePanel.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

constexpr int64_t UNLIMITED = 1000000000;

void OpenShopHere() {
    OpenWindow(SHOP);
    scrollStartTime = Time::Now();
    selectedShop = NONE;
}

void OpenWallHere() {
    OpenWindow(WALL);
    wallUpdated = false;
    wallUpgrader = wallLevel == 0;  // a base without a wall starts on the upgrade page
}

void DrawMissingBuildings() {
    float y = 60;
    for (const auto& [type, warning] :
         {std::pair{RESEARCHER, "NO RESEARCHER"}, std::pair{MINTER, "NO MINTER"}, std::pair{ARENA, "NO ARENA"}}) {
        if (!placedObjects[static_cast<size_t>(type)].empty()) continue;
        Label({20, y, 1024, 40}, warning, "Font20Red");
        y += 30;
    }
}

}  // namespace

void DrawAccountMakerWindow() {
    CalcTurretPower();
    money = gems = energy = UNLIMITED;
    mana = static_cast<float>(UNLIMITED);
    Label({0, 20, 1024, 40}, "Account Maker", "Font24WhiteC");
    {
        const ScopedAnchor left(LEFT_ANCHOR);
        const float e = extraButtonWidth;
        if (DecoratedButton({70, 540, 56, 56}, "ButtonShop", "", {70 - e / 2, 540 - e / 2, 56 + e / 1.9f, 56 + e})) {
            OpenShopHere();
        }
    }
    ShowSelectedTurret();
    {
        const ScopedAnchor left(LEFT_ANCHOR);
        if (wallUpdated) {
            DrawRays(GLOWANIMGOLD, {188, 550 - wallButton.y, 60, 30});
        } else {
            wallButton.y = 0;
        }
        if (DecoratedButton({190, 540 - wallButton.y, 56, 56}, "ButtonWall")) OpenWallHere();
    }
    if (Arena::myName.empty()) {
        Label({20, 20, 1024, 40}, "NO NAME", "Font24Red");
    } else {
        Label({20, 20, 1024, 40}, Arena::myName, "Font24White");
    }
    DrawMissingBuildings();
}

}  // namespace Passive
