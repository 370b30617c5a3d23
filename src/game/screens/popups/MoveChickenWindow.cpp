// While the chicken is selected: a white edge round the screen, the player's name and emblem at the top right, and
// the revival potions in hand.
#include <string>

#include "game/battle/Titles.h"
#include "game/economy/Deliveries.h"
#include "game/screens/popups/DangerPopups.h"
#include "game/server/Account.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

constexpr float RIGHTEDGE = 0.995f;

/// The count stands further left the more digits it has.
float DigitShift(int n) {
    if (n < 10) return 0;
    if (n < 100) return 4;
    if (n < 1000) return 16;
    if (n < 10000) return 28;
    return 40;
}

}  // namespace

void DrawMoveChickenWindow() {
    const ScopedAnchor right(RIGHTEDGE);
    if (!Arena::myName.empty()) {
        DrawWindow({960, 0, 120, 106}, {.corners = CUTCORNERS, .alpha = 0.5f});
        Label({750, 2, 200, 30}, Arena::myName, "Font16WhiteLeft");
        Arena::DrawChicken({1024, 2, -79, 100}, RIGHTEDGE, Arena::myTitle, false);
    }
    DrawScreenFrame("WindowColourWhite");
    if (!Objectives::canSeePotions) return;
    const float s = DigitShift(revivalPotions);
    Picture({970 - s, 102, 20, 20}, "RevivalPotion");
    Label({990 - s, 100, 200, 30}, "x" + std::to_string(revivalPotions), "Font16Blue");
}

}  // namespace Passive
