/*
 * Draws the hot pot's window and handles its buttons in the same pass. Either way of closing ends
 * the pass at once, so nothing more is drawn for a window that has just shut. Below the production
 * figures and the metal bar comes one of three things: the time left of a boost, the offer to buy
 * one, or a hint that the difficulty is too low.
 */
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Difficulty.h"
#include "game/core/Numbers.h"
#include "game/core/Prices.h"
#include "game/economy/HotPot.h"
#include "game/tutorial/Objectives.h"
#include "game/tutorial/Tips.h"
#include "game/ui/Kit.h"
#include "rules/Numbers.h"

using namespace Passive;

namespace {

constexpr Rect HIT{230, 130, 300, 362};

/// Metal as the bar shows it: whole once the pots make a lot, else to a tenth.
float ShownMetal(int total) {
    // With 12.34 metal the bar shows 12.3 up to a total of 370, and 12 above that.
    return total > HotPot::DECIMALTHRESHOLD ? Rules::Round(metal) : Rules::Round(metal * 10) / 10;
}

}  // namespace

void HotPot::DrawGui() {
    if (!IsWindowShown()) return;
    const ScopedAnchor anchor(PANEL_ANCHOR);
    if (ClosedByClickAway(HIT)) return;

    Picture({160, 150, 440, 405}, "HotPotGUIDecor");
    DrawWindow({226, 126, 308, 370}, {.border = BROWNBORDERS});
    Picture(HIT, "HotPotGUI");
    Label({230, 160, 300, 50}, "Hot Pot", "HotPotTitle");
    if (ClosedByCross("CloseLight")) return;

    const int total = TotalProduction();
    Label({300, 220, 1024, 40}, "Production: " + std::to_string(production), "Font20White");
    Label({300, 250, 1024, 40}, "Total/Hour: " + std::to_string(total), "Font20White");
    DrawBar(
        {300, 300, 150, 34}, ShownMetal(total), static_cast<float>(maxMetal),
        {.back = WINDOWLIGHTGREY, .fill = BARYELLOW, .numbers = BLACKNUMBERS, .border = SILVERBORDERS, .alpha = 0.9f});

    if (const float rem = boostEnd - Time::Now(); rem > 0) {
        Label({310, 380, 1024, 40}, "Boosting: " + SecsToHours(static_cast<int>(rem)), "Font20Green");
    } else if (difficulty >= BOOSTDIFFICULTY) {
        // A factor of 2 gives (2 - 1) * 100, shown as 100%.
        const int gain = Rules::RoundToInt((BOOSTMULT - 1) * 100);
        Label({243, 360, 150, 40}, std::to_string(gain) + "% Boost", "Font20GreenLeft");
        Picture({398, 367, 30, 30}, "GemsMedium");
        Label({430, 360, 1024, 40}, "x" + std::to_string(prices.boostPrice) + "?", "Font20Green");
        // The spinner is asked first: while it reports busy, the button is not even drawn, so no
        // second purchase can start from here.
        if (!BusySpinner({342, 370, 40, 40}, BOXPOS) &&
            DecoratedButton({325, 400, 110, 40}, "ButtonGreen", "Boost!", {305, 380, 150, 80})) {
            BuyBoost();
        }
    } else {
        // The 10 is written out in this text and must be changed along with BOOSTDIFFICULTY.
        Label({300, 360, 150, 40}, "Reach Difficulty 10 to Boost!", "Font20LightRedC");
        if (Objectives::canCheckTips &&
            DecoratedButton({320, 400, 110, 40}, "ButtonRed", "help", {300, 380, 150, 80})) {
            Objectives::StartTip(Objectives::TIP_DIFFICULTY);
            Interact(false);
        }
    }
}
