// The layers over the window: developer read-outs, the wall's health, and the fade.
#include <fmt/format.h>

#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Randy.h"
#include "game/core/WindowState.h"
#include "game/defences/PowerRating.h"
#include "game/defences/Walls.h"
#include "game/screens/hud/Layers.h"
#include "game/server/Config.h"
#include "game/server/Sync.h"
#include "game/ui/Kit.h"
#include "game/zombies/Zombie.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

std::string dots;
float dotTimer = 0;

// The tapped segment's read-out fades in for half a second, holds, then fades out over a second.
constexpr float READOUTFADEIN = 0.5f;
constexpr float READOUTHOLD = 20;
float animChangeTime = 0;

void DrawPowerLine() {
    CalcTurretPower();
    const std::string line = fmt::format("power = {} (est rank:{})", Rules::FormatFloat(turretPower), EstimateRank());
    Gui::Box(RectBuilder({300, 570, 1024, 30}), line, "Font16WhiteC");
}

void DrawSaveButton() {
    if (Gui::Button(RectBuilder({830, 15, 60, 40}), "save", "ButtonYellow")) SyncWithServer();
}

/// The opacity of the tapped segment's read-out; clears the selection once it has faded out.
float ReadOutAlpha() {
    const float now = Time::Now();
    if (!wallAnimFlip) {
        const float a = (now - clickedWallTime) / READOUTFADEIN;
        if (a <= 1) return a;
        animChangeTime = now + READOUTHOLD;
        wallAnimFlip = true;
        return 1;
    }
    if (now <= animChangeTime) return 1;
    const float a = 1 - (now - animChangeTime);
    if (a >= 0) return a;
    clickedWall = NONE;
    wallHits = 0;
    return 0;
}

/// New damage marks for the health lost since the last pass, one a hit, and never more than the marks can hold.
void AddNewHits(int health) {
    if (lastWallHealth == health) return;
    const int damage = Zombie::wallHitDamage;
    const int hits = damage == 0 ? 0 : (lastWallHealth - health) / damage;
    for (int i = 0; i < hits && wallHits < MAXWALLHITS - 1; ++i) {
        const float x = Randy::LessRandomFloat(-20, 20, Randy::SEED_ZOMBIEBITS);
        const float y = Randy::LessRandomFloat(-20, 20, Randy::SEED_ZOMBIEBITS);
        AddWallHit({x, y});
    }
    lastWallHealth = health;
}

void DrawWallReadOut() {
    if (clickedWall == NONE) return;
    const float alpha = ReadOutAlpha();
    if (clickedWall == NONE) return;
    ShowWallHealth(clickedWall);
    const ScopedTint fade(alpha);
    const int health = wallHealths[clickedWall];
    const Rect bar = RectOnWorldTarget(false, wallPosns[clickedWall], 60, 8);
    Gui::Box(PinToRect(bar, -50, -20, 160, 20), std::to_string(health), "Font16WhiteC");
    AddNewHits(health);
    const std::string mark = "-" + std::to_string(Zombie::wallHitDamage);
    for (int i = 0; i < wallHits; ++i) {
        const Vec2 offset = wallHitPosns[i];
        Gui::Box(PinToRect(bar, static_cast<int>(offset.x) - 50, static_cast<int>(offset.y) - 40, 160, 20), mark,
                 "Font16RedC");
    }
}

}  // namespace

void DrawLoadingText() {
    if (Time::Now() > dotTimer) {
        dots += ".";
        if (dots == "...") dots.clear();
        dotTimer = Time::Now() + 1.5f;
    }
    Label({262, 240, 470, 50}, "Loading." + dots, "Font40GreyBoldC", BOXPOS);
}

void ShowWallHealth(int wall) {
    const Rect bar = RectOnWorldTarget(false, wallPosns[wall], 60, 8);
    const int full = FullWallHealth(wall);
    const float ratio = full > 0 ? static_cast<float>(wallHealths[wall]) / static_cast<float>(full) : 0;
    Gui::Box(bar, "", "WindowColourBlack");
    Gui::Box({bar.x, bar.y, bar.width * ratio, bar.height}, "", "WindowColourRed");
    DrawAlphaRect({bar.x, bar.y, bar.width * ratio, bar.height}, "WindowColourGreen", ratio);
}

void DrawTopLayers() {
    if (Config::debugBuild) DrawPowerLine();
    if ((Config::debugBuild || windowState == ACCOUNTMAKER) && windowState != REPLAY) DrawSaveButton();
    // A building's window hides the walls' read-outs, which would otherwise print over it, and so does the shop,
    // whose preview shows through its frame.
    if (!interacting && windowState != SHOP) {
        for (int wall = 0; wall < NUMWALLS; ++wall) {
            if (wallZombies[wall] > 0) ShowWallHealth(wall);
        }
        DrawWallReadOut();
    }
    DrawFade();
}

}  // namespace Passive
