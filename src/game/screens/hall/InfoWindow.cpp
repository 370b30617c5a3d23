// The ranking rules, which go back to the window they were opened from.
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/screens/hall/HallParts.h"

using namespace Passive;

namespace Arena {
namespace {

constexpr std::string_view RULES =
    "Challenge players that are higher Rank than you to enter a Title Fight and if victorious take their Rank! \n\n"
    "Be Warned that they will have a fixed time to inact a Revenge Attack and reclaim their Rank from you. \n\n"
    "You only get 5 Battles plus 1 Title Fight per day. \n\n"
    "A high Ranking allows you to earn more Mana and Money from battles.";

}  // namespace

void DrawInfoWindow(BattleHall& hall) {
    // Taps just beside the frame still count as inside it.
    if (ClickedAway(hall, {20, 120, 560, 390})) Interact(false);
    HallFrame({20, 120, 520, 390});
    Label({6, 130, 520, 50}, "Battle Arena", "Font30HorrorGreenC");
    if (CloseButton({470, 130, 40, 40}, {440, 120, 80, 80})) hall.window = hall.lastWindow;
    Label({65, 215, 40, 40}, "Ranking Rules:", "Font20WhiteBold");
    Label({65, 270, 300, 200}, RULES, "Font16WhiteFixed440");
}

}  // namespace Arena
