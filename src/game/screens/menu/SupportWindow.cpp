// Leads to the contact page, for bugs and questions.
#include "engine/Devices.h"
#include "game/core/Language.h"
#include "game/screens/Windows.h"
#include "game/screens/menu/LinkPrompt.h"
#include "game/server/Config.h"
#include "game/ui/Kit.h"

namespace Passive {

void DrawSupportWindow() {
    if (DrawPromptFrame({BROWNBORDERS, TITLEBARBLACK, NOGLOW, "CloseLight"}, Language::miscTexts[4])) return;
    Label({450, 230, 300, 100}, Language::miscTexts[5], "Font20WhiteFixed300");
    Picture({300, 230, 128, 128}, "AppIcon");
    if (PromptButton(625, 320, Language::buttonTexts[9])) {
        DismissWindow();
        Devices::desktop->OpenLink(Config::LINK_CONTACT);
    }
}

}  // namespace Passive
