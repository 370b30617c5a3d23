// Where each day of the flying start is collected, once the one before is a day old.
#include <string>

#include "engine/Routine.h"
#include "game/core/Banners.h"
#include "game/core/Numbers.h"
#include "game/core/WindowState.h"
#include "game/economy/FlyingStart.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/server/Spending.h"
#include "game/ui/Kit.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

// Shows the daily reward and either the wait for the next collection or the button that takes it,
// depending on the seconds that remain. The button launches a routine with this function as its
// callback, so the payment and the banner happen here and not in the drawing code.
void Collected(int /*purpose*/) {
    PayFlyingStart();
    SetBroadcast("Got Daily Rewards!");
}

std::string DaysLeft() {
    // With one day left this reads "1 day left!"; other counts, zero included, take the plural.
    const int left = FLYINGSTARTDAYS - flyingStart;
    return std::to_string(left) + (left == 1 ? " day left!" : " days left!");
}

}  // namespace

void DrawFlyingStartWindow() {
    // Read once for the whole draw, so that the close icon and the lower half agree: above zero
    // gives the icon and the wait, zero or less gives neither.
    const int seconds = SecondsToCollection();
    DrawWindow({250, 150, 440, 260},
               {.corners = CUTCORNERS, .border = GOLDBORDERS, .titleBar = TITLEBARBLUE, .glow = GLOWANIMGOLD});
    // Once a day is due, the window is left only by collecting it.
    if (seconds > 0 && CloseIcon(640, 160)) windowState = NONE;
    Label({270, 160, 400, 50}, "FLYING START", "FONTFLYINGSTART");
    Picture({170, 260, 225, 117}, "Plumquill");
    Label({335, 214, 669, 90}, "You get:", "Font20White");
    Picture({415, 240, 30, 30}, "DollarSign");
    Label({445, 240, 200, 40}, std::to_string(flyingStartMoney), "Font20YellowBold");
    Label({490, 214, 20, 90}, "+", "Font20WhiteC");
    Picture({515, 240, 40, 40}, "GemsMedium");
    Label({555, 240, 200, 40}, std::to_string(flyingStartGems), "Font20PurpleBold");
    Label({250, 260, 440, 90}, DaysLeft(), "Font28WhiteC");
    if (seconds > 0) {
        Label({250, 310, 440, 90}, SecsToHours(seconds) + " till next collection.", "Font20WhiteC");
        return;
    }
    // While this returns true the button is not drawn, so a second collection cannot be started
    // from here.
    if (BusySpinner({441, 345, 60, 60})) return;
    constexpr Rect COLLECT{420, 355, 104, 38};
    ShieldBase(COLLECT);
    if (DecoratedButton(COLLECT, "ButtonGreen", "Collect")) {
        Launch(StartRoutine(ROUTINE_FLYINGSTART, "", Collected));
        // Closes on the press itself, without waiting for the callback to pay.
        windowState = NONE;
    }
}

}  // namespace Passive
