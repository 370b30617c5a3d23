// The wall window: the health of every segment, the metal to repair them, the defence slots, and the page that
// builds or raises the wall.
#include "game/screens/shop/WallWindow.h"

#include <fmt/format.h>

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/defences/Purchases.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/HotPot.h"
#include "game/screens/Windows.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/server/Account.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/CurrencyBars.h"
#include "game/ui/GuiDepth.h"
#include "game/ui/Kit.h"
#include "rules/Ids.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

void CloseWallWindow() {
    windowState = SaveLoad::accountMaker ? ACCOUNTMAKER : NONE;
    helpState = NONE;
}

/// Back to the overview, or, with no wall to look over yet, out of the window.
void LeaveUpgradePage() {
    wallUpgrader = false;
    if (wallLevel == 0) CloseWallWindow();
}

void DrawUpgradePage() {
    ShowMoneyBar();
    constexpr Rect FRAME{360, 130, 300, 350};
    if (ClickedOutside(FRAME)) {
        // The tutorial's panel is waiting for its "Next": the page stays up.
        if (Objectives::nextButton != NONE) {
            openWindowTime = Time::Now() + 0.1f;
        } else {
            LeaveUpgradePage();
        }
    }
    DrawWindow(FRAME, {.border = BROWNBORDERS, .titleBar = TITLEBARBLACK, .alpha = 0.8f});
    Picture({363, 197, 294, 280}, "WallGUI");
    Picture({610, 140, 32, 32}, "CloseLight");
    if (HitButton({610, 140, 72, 72})) LeaveUpgradePage();
    const bool hasWall = wallLevel > 0;
    const std::string_view action = hasWall ? "Upgrade" : "Build";
    Label({260, 140, 500, 64}, fmt::format("{} Wall", action), "Font28YellowBoldC");
    Label({280, 240, 460, 30}, fmt::format("Level {}", wallLevel + 1), "Font40BlackBoldC");
    if (hasWall) {
        Label({380, 280, 460, 100},
              fmt::format("Upgrade wall health from {} to {}?", GetMaxWallHealth(wallLevel),
                          GetMaxWallHealth(wallLevel + 1)),
              "Font22BlackFixed260");
    } else {
        Label({280, 280, 460, 30}, fmt::format("(Health: {})", GetMaxWallHealth(1)), "Font16BlackC");
    }
    const int64_t cost = GetWallCost();
    Picture({468, 350, 40, 40}, "DollarSign");
    Label({505, 365, 460, 30}, std::to_string(cost), "Font24YellowBold");
    if (BusySpinner({495, 395, 40, 40})) return;
    const float e = extraButtonWidth;
    if (!DecoratedButton({460, 395, 110, 40}, "ButtonGreen", fmt::format("{}!", action),
                         {460 - e / 2, 390 - e / 2, 110 + e, 40 + e}, BOXPOS)) {
        return;
    }
    if (money >= cost) {
        SpendMoney(MONEY_WALL, "", cost);
    } else {
        SetError(ERROR_AFFORD);
        if (wallLevel == 0) {
            CloseWallWindow();
            wallUpgrader = false;
        }
    }
}

/// The metal stock, with a tenth while the hot pots make little of it.
std::string MetalReading() {
    if (HotPot::TotalProduction() <= HotPot::DECIMALTHRESHOLD) return Rules::FormatFloat(Rules::RoundTo(metal, 10));
    return Rules::FormatFloat(Rules::Round(metal));
}

struct WallRun {
    int first;
    int count;
    float x, y, dx, dy, width, height;
    std::string_view style;
};
/// Where each side's segments lie on the map: +z along the top, -z along the bottom, then the two x sides.
constexpr WallRun WALLMAP[] = {
    {0, 5, 368, 170, 58, 0, 56, 15, "WallBitHorizontal"},
    {5, 5, 368, 465, 58, 0, 56, 15, "WallBitHorizontal"},
    {10, 6, 351, 170, 0, 52, 15, 50, "WallBitVertical"},
    {16, 6, 658, 170, 0, 52, 15, 50, "WallBitVertical"},
};

/// A bar for every standing segment, reddening as it loses health; a breach is a gap.
void DrawHealthMap() {
    const int max = GetMaxWallHealth(wallLevel);
    for (const WallRun& run : WALLMAP) {
        const std::string red = std::string(run.style) + "Red";
        for (int k = 0; k < run.count; ++k) {
            const int wall = run.first + k;
            const int health = wallHealths[wall];
            if (health <= 0) continue;
            const Rect bar{run.x + run.dx * static_cast<float>(k), run.y + run.dy * static_cast<float>(k), run.width,
                           run.height};
            Picture(bar, run.style);
            const int full = static_cast<int>(static_cast<float>(max) * ButtressHealthMult(buttressLevels[wall]));
            const float loss = full > 0 ? 1 - static_cast<float>(health) / static_cast<float>(full) : 0;
            FadedPicture(bar, red, loss);
        }
    }
}

void DrawRepairRow() {
    if (!canRepairWall) return;
    const int cost = GetRepairCost();
    Picture({468, 285, 32, 32}, "MetalIcon");
    Label({505, 290, 460, 30}, fmt::format("x{}", cost),
          metal >= static_cast<float>(cost) ? "Font20Black" : "Font20Red");
    if (!DecoratedButton({455, 320, 110, 40}, "ButtonRed", "Repair", BOXPOS)) return;
    // Repairs are the one purchase that the server does not settle.
    if (static_cast<float>(cost) > metal) {
        SetError(ERROR_METAL);
        return;
    }
    metal -= static_cast<float>(cost);
    HealWalls();
}

void DrawOverview() {
    {
        const ScopedAnchor corner(0.01f);
        Picture({20, 20, 40, 40}, "MetalIcon");
        Label({68, 25, 200, 32}, "= " + MetalReading(), "Font28WhiteBold");
    }
    if (ClickedOutside({285, 20, 455, 530}) && !Objectives::popupGuard) {
        CloseWallWindow();
        Objectives::GUIArrow = false;
    }
    DrawTombStone({282, 107, 455, 454});
    Picture({288, 107, 449, 460}, "WallGUI");
    Label({361, 38, 485, 64}, "Wall", "Font50HorrorOrange");
    if (CloseIcon(680, 62)) {
        CloseWallWindow();
        Objectives::GUIArrow = false;
    }
    Label({282, 115, 455, 40}, fmt::format("Level {}", wallLevel), "Font28WhiteBoldC", BOXPOS);
    DrawHealthMap();
    DrawRepairRow();
    if (wallLevel >= 2) DrawDefenceSlots();
    Label({330, 500, 110, 40}, fmt::format("Base Health: {}", GetMaxWallHealth(wallLevel)), "Font24White", BOXPOS);
    if (DecoratedButton({582, 500, 110, 40}, "ButtonGreen", "Upgrade", BOXPOS)) {
        wallUpgrader = true;
        openWindowTime = Time::Now();
    }
}

}  // namespace

void DrawWallWindow() {
    // The tutorial panel, which explains the wall, moves in front of it.
    Gui::depth = DEPTH_TUTORIAL_PANEL;
    if (wallUpgrader) {
        DrawUpgradePage();
    } else if (defenceWindow) {
        DrawDefencePages();
    } else {
        DrawOverview();
    }
}

}  // namespace Passive
