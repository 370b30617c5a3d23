// Asks for a like on the game's fan page.
#include "engine/Devices.h"
#include "game/core/Language.h"
#include "game/core/Notifications.h"
#include "game/screens/Windows.h"
#include "game/screens/menu/LinkPrompt.h"
#include "game/server/Config.h"
#include "game/ui/Kit.h"

namespace Passive {

void DrawLikeUsWindow() {
    if (DrawPromptFrame({BROWNBORDERS, TITLEBARBLACK, NOGLOW, "CloseLight"}, Language::miscTexts[0])) return;
    Label({450, 240, 300, 100}, Language::miscTexts[1], "Font20WhiteFixed300");
    Picture({300, 240, 128, 128}, "AppIcon");
    Picture({300, 140, 32, 32}, "ButtonFanPage");
    if (PromptButton(625, 330, Language::buttonTexts[7])) {
        DismissWindow();
        liked = PROMPTFOLLOWED;
        Devices::desktop->OpenLink(Config::LINK_FBPAGE);
    }
}

}  // namespace Passive
