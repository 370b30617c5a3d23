// The knocked-out chicken's wait: a bar that fills as it runs out, and a potion to drink, or gems to pay, to end it
// at once. Closing the window leaves the wait running.
#include <string>

#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Difficulty.h"
#include "game/core/Numbers.h"
#include "game/core/Pointer.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/Deliveries.h"
#include "game/screens/popups/DangerPopups.h"
#include "game/server/Spending.h"
#include "game/ui/Kit.h"
#include "game/zombies/Capture.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

constexpr int REVIVEGEMS = 100;

void Revived() {
    reviveTimer = 0;  // the next frame's check sees the wait as over
    Sounds::PlaySound(Sounds::WOW);
}

void DrinkPotion() {
    Launch(StartRoutine(ROUTINE_POTION, "", [](int) {
        --revivalPotions;
        Revived();
    }));
}

void BuyRevive() {
    if (gems < REVIVEGEMS) {
        SetError(ERROR_GEMS);
        return;
    }
    Launch(SpendGems(GEMS_REVIVE, REVIVEGEMS, [](int) { Revived(); }));
}

void DrawWait() {
    const float total = CalcReviveTime(difficulty);
    const float left = reviveTimer - Time::Now();
    DrawBar({120, 260, 360, 50}, total - left, total,
            {.back = WINDOWLIGHTGREY, .fill = BARWHITE, .border = BROWNBORDERS, .alpha = 0.9f});
    Label({120, 260, 360, 50}, SecsToHours(static_cast<int>(left)), "Font24BlackC");
}

void DrawPotionOffer() {
    Picture({176, 330, 64, 64}, "RevivalPotion");
    Label({236, 345, 64, 64}, "x" + std::to_string(revivalPotions), "Font24Blue");
    // This spinner turns outside the window, where the button never was.
    if (ServerButton({300, 350, 104, 38}, "ButtonGreen", "Drink", {660, 430, 60, 60})) DrinkPotion();
}

void DrawGemOffer() {
    Picture({140, 340, 64, 64}, "RevivalPotion");
    Label({200, 355, 64, 64}, "x0", "Font24Blue");
    Label({210, 330, 160, 38}, "Buy & Use", "Font20WhiteLeft");
    Picture({380, 334, 32, 32}, "GemsMedium");
    Label({410, 330, 104, 38}, std::to_string(REVIVEGEMS), "Font20Purple");
    if (ServerButton({310, 370, 104, 38}, "ButtonYellow", "Buy", {342, 370, 40, 40})) BuyRevive();
}

void CloseReviving() {
    windowState = NONE;
    clickedTime = Time::Now();
    camFlying = false;
    ShowTrees(false);
    Sounds::PlaySound(Sounds::INTERACT);
}

}  // namespace

void DrawRevivingWindow() {
    DrawWindow({50, 150, 500, 300},
               {.corners = CUTCORNERS, .border = GOLDBORDERS, .titleBar = TITLEBARBLACK, .glow = GLOWBASIC});
    Label({50, 160, 500, 50}, "Reviving..", "Font40WhiteBoldC");
    if (CloseIcon(500, 160, "CloseLight")) CloseReviving();
    DrawWait();
    if (revivalPotions > 0) {
        DrawPotionOffer();
    } else {
        DrawGemOffer();
    }
}

}  // namespace Passive
