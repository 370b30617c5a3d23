// The first arena name, which is free.
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Titles.h"
#include "game/core/Banners.h"
#include "game/screens/hall/HallParts.h"
#include "game/server/Account.h"
#include "game/server/Messages.h"
#include "rules/BattleRules.h"

using namespace Passive;

namespace Arena {

void DrawNewNameWindow(BattleHall& hall) {
    HallFrame({220, 120, 620, 330});
    Label({206, 130, 620, 50}, "How will you be known?", "Font30HorrorGreenC");
    if (CloseButton({770, 130, 40, 40}, {740, 120, 80, 80})) hall.window = MAIN;
    constexpr Rect EMBLEM{620, 215, 160, 204};
    CardFrame(EMBLEM, GLOWANIMGOLD);
    DrawChicken(EMBLEM, HALL_ANCHOR, myTitle, true);
    // While a name is being checked the field and button are left out, so it can't be edited or
    // submitted again from here.
    if (nameChecking) {
        Label({350, 455, 30, 60}, "loading..", "Font18White");
        return;
    }
    if (!error.empty()) return;
    Label({270, 250, 30, 60}, "Enter Name:", "Font18White");
    constexpr Rect FIELD{270, 295, 240, 36};
    Picture(FIELD, "namePopup");
    TextEntry(FIELD, newName, Rules::MAXNAME);
    // Filtering on every pass, before the empty test, means a name made up only of illegal
    // characters counts as empty and gets no Submit button.
    newName = RemoveIllegalCharacters(newName);
    if (newName.empty()) return;
    const float e = extraButtonWidth;
    // The touch area is wider by e / 2 on each side: with e = 20 it would be {345, 360, 110, 60}.
    if (DecoratedButton({355, 370, 90, 40}, "ButtonYellow", "Submit", {355 - e / 2, 370 - e / 2, 90 + e, 40 + e}))
        Launch(ChangeNameRequest(newName));
}

}  // namespace Arena
