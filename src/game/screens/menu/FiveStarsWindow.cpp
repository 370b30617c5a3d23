// Asks for a rating on the store page, and pays 100 gems for it once the server agrees.
#include <algorithm>

#include "engine/Devices.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "game/core/Language.h"
#include "game/core/Notifications.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/Deliveries.h"
#include "game/screens/Windows.h"
#include "game/screens/menu/LinkPrompt.h"
#include "game/server/Config.h"
#include "game/server/Spending.h"
#include "game/ui/Kit.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

constexpr int RATINGGEMS = 100;

void Rated(int /*purpose*/) {
    DeliverGems(RATINGGEMS);
    windowState = NONE;
    Sounds::PlaySound(Sounds::INTERACT);
    rated = PROMPTFOLLOWED;
    Devices::desktop->OpenLink(Config::LINK_STOREPAGE);
}

/// The arm and the gem badge slide out from behind the window in its first second.
void DrawReward(float t) {
    const float dx = 150 * t;
    const float dy = -60 * t;
    Picture({560 + dx, 200 + dy, 220, 121}, "ZombieArm");
    DrawWindow({660 + dx, 239 + dy, 80, 40}, {.glow = GLOWANIMPURPLE, .alpha = 0.8f});
    Picture({666 + dx, 247 + dy, 32, 32}, "GemsMedium");
    Label({696 + dx, 243 + dy, 104, 38}, "100", "Font20PurpleBold");
}

}  // namespace

void DrawFiveStarsWindow() {
    DrawReward(std::min(Time::Now() - openWindowTime, 1.0f));
    if (DrawPromptFrame({GOLDBORDERS, NOTITLEBAR, GLOWBASIC, "Close"}, "Let's grow together!")) return;
    {
        constexpr Rect NOTE{480, 330, 200, 50};
        const ScopedTurn tilt(-20, Place(NOTE));
        Label(NOTE, "takes 7 seconds!", "Font16Green");
    }
    Label({450, 235, 300, 160},
          "5-star ratings raise our average, bringing more players to the game. This gives us resources to expand and "
          "bring you an even better experience.",
          "Font20WhiteFixed300");
    Picture({300, 235, 128, 128}, "AppIcon");
    ShowUpgradeStars(Place({480, 250, 384, 32}), 4, 5, 40, 32);
    if (BusySpinner({645, 330, 60, 60})) return;
    if (PromptButton(625, 340, Language::buttonTexts[8])) Launch(StartRoutine(ROUTINE_RATED, "", Rated));
}

}  // namespace Passive
