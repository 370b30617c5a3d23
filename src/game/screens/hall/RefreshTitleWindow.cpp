// Buying an early title fight with gems.
#include <cmath>
#include <string>

#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/battle/Titles.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Numbers.h"
#include "game/screens/hall/HallParts.h"
#include "game/server/Account.h"
#include "game/server/Spending.h"
#include "rules/Ids.h"

using namespace Passive;

namespace Arena {

void DrawRefreshTitleWindow(BattleHall& hall) {
    HallFrame({260, 120, 500, 360});
    Label({6, 130, 980, 50}, "Refresh Fight:", "Font30HorrorGreenC");
    if (CloseButton({700, 130, 40, 40}, {680, 110, 80, 80})) hall.window = CHOOSE;
    // Rounding up keeps a last part of a second visible: 0.2 s left gives 1. Just after the end,
    // -0.5 still rounds to 0, so the branch below starts a full second past titleFightTime.
    const int s = static_cast<int>(std::ceil(titleFightTime - Time::Now()));
    if (s < 0) {
        // Free again, after the wait or the payment: off to a list with a title fight in it.
        GetRandomAccounts(BuildTitleNumString());
        // Leaving the window here also keeps the request above from being sent again on the next
        // pass.
        hall.window = CHOOSE;
        return;
    }
    constexpr Rect CARD{300, 230, 140, 178};
    {
        // Both tints last only for this block, so the countdown and the offer below don't flash.
        const ScopedTint flash(hall.qFlash);
        CardFrame(CARD);
        const ScopedTint stillFlashing(hall.qFlash);
        Picture(CARD, "opponentColourRed");
        Label(CARD, "?", "Font80GreyC");
    }
    Label({300, 235, 140, 40}, "resetting..", "Font20WhiteC");
    Label({300, 365, 140, 40}, SecsToHours(s), "Font20WhiteC");
    // A title fight is for the rank just above the player's own: at rank 4 this offers rank 5.
    Label({470, 255, 140, 40}, "Refresh Rank " + std::to_string(myTitle + 1) + " Title Fight?", "Font20White");
    Picture({490, 340, 30, 30}, "GemsMedium");
    const int price = GetRefreshGems();
    Label({522, 335, 140, 40}, std::to_string(price), "Font20Purple");
    const float e = extraButtonWidth;
    if (!ServerButton({580, 335, 90, 40}, "ButtonGreen", "Refresh", {605, 335, 40, 40},
                      {580 - e / 2, 335 - e / 2, 90 + e, 40 + e}))
        return;
    if (gems < GetRefreshGems()) {
        SetError(ERROR_GEMS);
    } else {
        // Payment doesn't change the window itself. The callback zeroes titleFightTime, so a later
        // pass finds s below zero, asks for opponents and goes to CHOOSE, just as after a full
        // wait.
        Launch(SpendGems(GEMS_TITLEFIGHT, GetRefreshGems(), [](int) { titleFightTime = 0; }));
    }
}

}  // namespace Arena
