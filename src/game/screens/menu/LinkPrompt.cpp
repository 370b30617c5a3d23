#include "game/screens/menu/LinkPrompt.h"

#include "game/ui/Kit.h"

namespace Passive {

bool DrawPromptFrame(const PromptLook& look, std::string_view title) {
    DrawWindow(
        {260, 120, 520, 290},
        {.corners = CUTCORNERS, .border = look.border, .titleBar = look.titleBar, .glow = look.glow, .alpha = 0.8f});
    const bool closed = CloseIcon(730, 130, look.closeStyle);
    if (closed) DismissWindow();
    Label({260, 130, 520, 50}, title, "Font28WhiteBoldC");
    return closed;
}

bool PromptButton(float x, float y, std::string_view label) {
    return DecoratedButton({x, y, 100, 40}, "ButtonGreen", label);
}

}  // namespace Passive
