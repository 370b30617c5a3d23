#include "game/ui/Layout.h"

#include "engine/Input.h"

namespace Passive {

void CheckScreenSize() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (width == screenWidth && height == screenHeight) return;
    // The fonts are rescaled after the frame, from the size stored here.
    Launch(ResizeFonts());
    screenWidth = width;
    screenHeight = height;
    smallScreenMult = static_cast<float>(width) / BASESCREENWIDTH;
}

Rect RectBuilderConstrainW(Rect rect, float anchor) {
    const float d = static_cast<float>(screenHeight) / BASESCREENHEIGHT;
    const float slack = static_cast<float>(screenWidth) - BASESCREENWIDTH * d;
    return {rect.x * d + anchor * slack, rect.y * d, rect.width * d, rect.height * d};
}

}  // namespace Passive
