#include "game/ui/CurrencyBars.h"

#include <algorithm>

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/screens/shop/ShopAnim.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "game/ui/Controls.h"
#include "game/ui/Scopes.h"
#include "game/ui/Widgets.h"
#include "game/ui/Window.h"

namespace Passive {
namespace {

constexpr int MAXGEMS = 1000;  ///< Where the gem bar is full.

struct BalanceBar {
    Rect normal;
    Rect flashing;
    BarColour fill;
    std::string_view icon;
    Rect iconRect;
};

constexpr BalanceBar MONEYBAR{{16, 18, 150, 34}, {14, 14, 154, 38}, BARYELLOW, "DollarSign", {2, 3, 52, 52}};
constexpr BalanceBar MANABAR{{16, 18, 150, 34}, {14, 14, 154, 38}, BARBLUE, "Mana", {2, 3, 52, 52}};
/// The top of the gem bar's "+" and of the area that it answers to.
constexpr float GEMPLUSTOP = 56;
constexpr BalanceBar GEMBAR{{16, 62, 120, 34}, {14, 60, 124, 38}, BARPINK, "GemsMedium", {0, 54, 60, 60}};

/// A flashing bar stands out larger, on a darker ground.
void DrawBalance(const BalanceBar& bar, int64_t amount, float full, bool flashing) {
    const BarLook look{.back = flashing ? WINDOWDARKGREY : WINDOWLIGHTGREY,
                       .fill = bar.fill,
                       .numbers = BLACKNUMBERSNOMAX,
                       .border = BROWNBORDERS,
                       .alpha = 0.9f};
    DrawBar(flashing ? bar.flashing : bar.normal, static_cast<float>(amount), full, look, LEFT_ANCHOR);
    Picture(bar.iconRect, bar.icon, LEFT_ANCHOR);
}

/// The "+" that swells, tilts and glows green while its bar runs short.
void DrawWobble(Rect icon) {
    const float a = PingPong((Time::Now() - wobbleStart) * 50, 15);
    const Rect screen = Scaled(RectBuilderConstrainW(icon, LEFT_ANCHOR), 1 + a * 0.125f);
    const ScopedTurn turn(a, screen);
    Gui::Box(screen, "", "Button+");
    const ScopedTint glow(Color{1, 1, 1, a / 13});
    Gui::Box(screen, "", "Button+Green");
}

/// The "+" beside a bar. Returns whether it was pressed.
bool PlusButton(Rect icon, Rect area, WobbleButton wobble, float wobbleLength) {
    if (wobbleButton == wobble) {
        DrawWobble(icon);
        if (Time::Now() > wobbleStart + wobbleLength) wobbleButton = NONE;
    } else {
        Picture(icon, "Button+", LEFT_ANCHOR);
    }
    ShieldBase(area, LEFT_ANCHOR);
    return HitButton(area, LEFT_ANCHOR);
}

/// What every button of the HUD does to the guides as it opens a window.
void PutAwayGuides() {
    helpState = NONE;
    Objectives::GUIArrow = false;
    if (Objectives::greenArrow) Destroy(Objectives::greenArrow);
}

void OpenGoldMenu() {
    OpenWindow(GOLDMENU);
    PutAwayGuides();
    if (ShopAnim* preview = shopAnim.Get()) preview->DestroyMe();
}

void OpenOffers() {
    OpenOffersWindow();
    closeWindow = false;
    PutAwayGuides();
}

}  // namespace

void ShowMoneyBar() {
    if (!Objectives::canSeeMoney) return;
    if (dollarsFlying) {
        if (firstHit) DrawRays(GLOWANIMGOLD, {10, 20, 150, 30}, LEFT_ANCHOR);
    } else if (windowState != GOLDMENU && Arena::rejectWins >= 1) {
        const float e = extraButtonWidth;
        Rect area{168 - e / 2, 10 - e / 2, e + 38, e + 28};
        // The enlargement would reach over the top of the gem bar's "+" just below, which is checked after this one,
        // and a tap meant for the offers would open Fast Cash.
        area.height = std::min(area.height, GEMPLUSTOP - area.y);
        if (PlusButton({168, 10, 28, 28}, area, WOBBLE_GOLDMENU, WOBBLEDURATION)) {
            OpenGoldMenu();
        }
    }
    DrawBalance(MONEYBAR, money, MAXMONEY, moneyFlash);
}

void ShowManaBar() { DrawBalance(MANABAR, mana, MAXMANA, moneyFlash); }

void ShowGemBar() {
    if (!Objectives::canSeeGems) return;
    if (gemsFlying) {
        if (firstHit) DrawRays(GLOWANIMPURPLE, {10, 60, 120, 30}, LEFT_ANCHOR);
    } else {
        const float e = extraButtonWidth;
        // The gem button goes on wobbling a second longer than the money button.
        if (PlusButton({138, GEMPLUSTOP, 28, 28}, {138 - e / 2, GEMPLUSTOP, e + 28, e / 2 + 28}, WOBBLE_GEMS,
                       WOBBLEDURATION + 1)) {
            OpenOffers();
        }
    }
    DrawBalance(GEMBAR, gems, MAXGEMS, gemFlash);
}

}  // namespace Passive
