// Fast cash: five amounts of money for gems, under a zombie's hand that rises from behind the window.
#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Prices.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/Deliveries.h"
#include "game/screens/MainScreen.h"
#include "game/screens/Windows.h"
#include "game/server/Spending.h"
#include "game/server/Sync.h"
#include "game/server/Transport.h"
#include "game/ui/Animations.h"
#include "game/ui/CurrencyBars.h"
#include "game/ui/Kit.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

float buttonFlashTime = 0;  ///< No offer takes a press before this, and the pressed one pulses until then.
int buttonFlashID = 0;      ///< The money of the pressed offer: every offer of that amount pulses.

/// The server has taken the gems: the money of that offer flies in.
void PayFastCash(int purpose) {
    const int offer = purpose - GEMS_FASTCASH1;
    if (offer < 0 || offer >= Rules::NUMFASTCASH) return;
    BigPay(prices.fastCash[offer]);
    Sounds::PlaySound(Sounds::MONEY);
}

void Buy(int offer, int64_t cost) {
    buttonFlashTime = Time::Now() + 1;
    buttonFlashID = prices.fastCash[offer];
    Sounds::PlaySound(Sounds::INTERACT);
    if (gems < cost) {
        SetError(ERROR_GEMS);
        return;
    }
    Launch(SpendGems(GEMS_FASTCASH1 + offer, cost, PayFastCash));
}

/// A request that is nearly given up on, or a sync, holds the offers back.
bool Waiting() { return (WWWPHP::IsBusy() && WWWPHP::clientTimeOut - Time::Now() < 4) || saving; }

void DrawOffer(int offer, float t) {
    const float y = 240 + 60 * static_cast<float>(offer);
    const int amount = prices.fastCash[offer];
    const int64_t cost = prices.fastCashCost[offer];
    const float now = Time::Now();
    const bool flashing = now < buttonFlashTime && amount == buttonFlashID;
    if (!flashing) {
        Picture({370, y, 40, 40}, "DollarSign");
        Label({410, y + 10, 32, 32}, std::to_string(amount), "Font24YellowBold");
    }
    if (Waiting()) {
        DrawSpinner({565, y + 8, 40, 40});
        return;
    }
    float f = 1;
    if (flashing) {
        f = 0.675f + 0.25f * std::abs(t - 0.5f);
    } else {
        // Short prices stand further right, and long ones in a smaller hand.
        const float o = cost < 100 ? 10.0f : cost <= 1000 ? 5.0f : 0.0f;
        Picture({545 + o, y + 12, 30, 30}, "GemsMedium");
        Label({575 + o, y + 10, 32, 32}, std::to_string(cost), cost <= 1000 ? "Font24Purple" : "Font20Purple");
    }
    Picture({535 + (1 - f) * 50, y + 4 + (1 - f) * 20, 100 * f, 40 * f}, "GlazedButton");
    if (now > buttonFlashTime && HitButton({525, y - 6, 120, 60}) && !WWWPHP::IsBusy()) Buy(offer, cost);
}

}  // namespace

void DrawFastCashWindow() {
    ShowMoneyBar();
    ShowGemBar();
    const float s = closeWindowScale;
    const float t = std::min(Time::Now() - openWindowTime, 1.0f);
    DrawWindow({74 + 172 * s, 55 + 155 * s, 503 * s, 345 * s}, {.alpha = 0.8f});
    if (s > 0.4f) {
        Picture({(530 + 70 * t) * s, (60 - 40 * t) * s, (136 + 40 * t) * s, (134 + 40 * t) * s}, "ZombieHand");
        DrawTombStone({68 + 172 * s, 57 + 155 * s, 510 * s, 336 * s});
    }
    // While it shrinks away, nothing more is drawn, not even the banners.
    if (closeWindow) {
        EndPass();
        return;
    }
    if (ClickedOutside({74 + 172 * s, 145 * s - 5, 500 * s, 420 * s})) closeWindow = true;
    Label({345, 150, 300, 50}, "Fast Cash", "Font30HorrorGold");
    if (CloseIcon(660, 170)) {
        closeWindow = true;
        Sounds::PlaySound(Sounds::INTERACT);
    }
    for (int offer = 0; offer < Rules::NUMFASTCASH; ++offer) DrawOffer(offer, t);
}

}  // namespace Passive
