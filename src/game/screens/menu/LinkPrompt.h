#pragma once

#include <string_view>

#include "game/ui/Window.h"

// The frame that the fan-page, rating and support prompts share: a title across the top and a close icon.
namespace Passive {

struct PromptLook {
    Borders border;
    TitleBarColour titleBar;
    Glow glow;
    std::string_view closeStyle;
};

/// Draws the frame, its close icon and the title. True when the close icon was pressed: the window has closed.
bool DrawPromptFrame(const PromptLook& look, std::string_view title);

/// The prompt's green button at the bottom right; true in the pass of its press.
bool PromptButton(float x, float y, std::string_view label);

}  // namespace Passive
