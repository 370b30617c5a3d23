// The energy tube at the right edge, and the panel that slides out of it to sell the next level.
#include "game/ui/EnergyBar.h"

#include <algorithm>
#include <string>

#include "engine/Gui.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Pointer.h"
#include "game/core/Prices.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Purchases.h"
#include "game/server/Transport.h"
#include "game/ui/Controls.h"
#include "game/ui/Widgets.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

constexpr int PANELOUT = 740;  ///< Where the panel's left edge comes to rest.

/// The panel's top: it rises with a tall tube.
float PanelTop() { return std::min(531 - tubeHeight, 290.0f); }

void DrawTube() {
    const auto fill = static_cast<float>(energyBar);
    Picture({980, 595, 42, 3}, "EnergyBottom", STRETCHED);
    Picture({979, 593 - fill, 44, fill + 2}, "EnergyGlow", STRETCHED);
    Picture({983, 595 - fill, 36, fill}, "BarEnergy", STRETCHED);
    Picture({982, 595 - tubeHeight, 38, tubeHeight}, "EnergyTube", STRETCHED);
    Picture({980, 571 - tubeHeight - energyCapY, 42, 27}, "EnergyTop", STRETCHED);
}

void OpenPanel() {
    energyGUI = true;
    Launch(SlideGUI(1024, PANELOUT, 0.1f, 20));
    slidePos2 = PanelTop() + 50;
}

void BuyNextLevel(int cost) {
    if (money < cost) {
        SetError(ERROR_AFFORD);
        return;
    }
    SpendMoney(MONEY_UPGRADETUBE, "", cost);
}

/// The drawer under the panel: what the next level holds and costs, and the button that opens it or buys.
void DrawNextLevel(const Rules::TubeLevel& next) {
    const float x = slidePos;
    const float y = slidePos2;
    Picture({x + 35, y, 190, 110}, "EnergyGUISlide", RIGHT_ANCHOR);
    Label({x - 5, y - 70, 266, 200}, "Holds: " + std::to_string(next.holds), "Font24BlackC", RIGHT_ANCHOR);
    Label({x - 5, y - 40, 266, 200}, "Costs: $" + std::to_string(next.cost), "Font20GoldC", RIGHT_ANCHOR);
}

void DrawBuyButton(const Rules::TubeLevel& next, float top) {
    const float x = slidePos;
    const float y = slidePos2;
    if (BusySpinner({x + 110, y + 80, 40, 40}, RIGHT_ANCHOR)) return;
    const bool drawerOut = y == top + 150;
    const Rect plus{x + 110, y + 80, 40, 40};
    if (drawerOut) {
        Label({x + 90, y + 80, 80, 40}, "Buy", "ButtonGreen", RIGHT_ANCHOR);
    } else {
        Picture(plus, "Button+", RIGHT_ANCHOR);
    }
    const Rect plusOnScreen = RectBuilderConstrainW(plus, RIGHT_ANCHOR);
    ShieldBaseOnScreen({plusOnScreen.x - 20, plusOnScreen.y - 10, plusOnScreen.width + 40, plusOnScreen.height + 20});
    if (!HitButton({x + 60, y + 70, 140, 60}, RIGHT_ANCHOR)) return;
    if (drawerOut) {
        BuyNextLevel(next.cost);
    } else {
        Launch(SlideGUI2(static_cast<int>(top + 50), static_cast<int>(top + 150), 0.1f, 20));
    }
}

void DrawPanel() {
    const float top = PanelTop();
    const bool hasNext = tubeState + 1 < NUMTUBELEVELS;
    const Rules::TubeLevel next = hasNext ? prices.tubeDefn[tubeState + 1] : Rules::TubeLevel{};
    // The drawer comes first, for the panel to cover its top.
    if (hasNext) DrawNextLevel(next);
    Picture({slidePos, top, 256, 170}, "EnergyGUI", RIGHT_ANCHOR);
    Label({slidePos - 20, top, 256, 130}, "Energy", "FontHorror28BlackC", RIGHT_ANCHOR);
    Label({slidePos - 5, top, 266, 200}, std::to_string(energy) + "/" + std::to_string(energyMax), "Font24PurpleC",
          RIGHT_ANCHOR);
    if (hasNext) DrawBuyButton(next, top);
    // Any press that no control above has taken puts the panel away.
    if (HitButton(WHOLE_CANVAS, STRETCHED)) energyGUI = false;
}

}  // namespace

void ShowEnergyBar() {
    DrawTube();
    const Rect area{960, 560 - tubeHeight, 100, tubeHeight + 50};
    ShieldBase(area, STRETCHED);
    if (HitButton(area, STRETCHED)) OpenPanel();
    if (energyGUI) DrawPanel();
}

}  // namespace Passive
