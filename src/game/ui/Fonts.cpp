// The skin's sizes follow the screen, as the layout does.
#include <cmath>

#include "engine/Input.h"
#include "engine/Skin.h"
#include "game/ui/Layout.h"

namespace Passive {
namespace {

/// Whole pixels, ties to the even one, as the fixed sizes are kept.
float RoundEven(float value) { return std::nearbyint(value); }

/// The factor that the skin was last set to: 1 until the first rescaling, at the canvas's sizes.
float skinScale = 1;

/// Every size from the one the style was made with, never from what it holds now: an animation may have grown its
/// font, and an earlier rescaling has scaled all of them.
void Fit(Style& style, float mult) {
    const StyleSizes& canvas = style.made;
    style.fontSize = static_cast<int>(static_cast<float>(canvas.fontSize) * mult);
    if (style.wordWrap && canvas.fixedWidth > 0) style.fixedWidth = RoundEven(RoundEven(canvas.fixedWidth) * mult);
    style.padding = canvas.padding * mult;
}

/// A style made after the rescaling, as the parser makes them when first asked for, is drawn at once at the size
/// of the rest.
void FitToSkin(Style& style) { Fit(style, skinScale); }

}  // namespace

int ScreenFontSize(std::string_view styleName) {
    return static_cast<int>(static_cast<float>(Skin::Get(styleName).made.fontSize) * skinScale);
}

void RescaleSkin() {
    // The texts are scaled as the windows are, the text controls with them, so that each fits its plate.
    skinScale = FontScale();
    Skin::onMade = FitToSkin;
    for (const Style* style : Skin::All()) Fit(Skin::Get(style->name), skinScale);
}

Routine ResizeFonts() {
    co_yield EndOfFrame();
    RescaleSkin();
}

void CheckScreenSize() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (width <= 0 || height <= 0 || (width == screenWidth && height == screenHeight)) return;
    screenWidth = width;
    screenHeight = height;
    smallScreenMult = static_cast<float>(width) / BASESCREENWIDTH;
    Launch(ResizeFonts());
}

}  // namespace Passive
