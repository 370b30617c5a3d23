// The skin's sizes follow the screen, as the layout does.
#include <cmath>

#include "engine/Input.h"
#include "engine/Skin.h"
#include "game/ui/Layout.h"

namespace Passive {
namespace {

/// Whole pixels, ties to the even one, as the fixed sizes are kept.
float RoundEven(float value) { return std::nearbyint(value); }

/// The factors that the skin was last set to.
float skinWidthScale = 1;
float skinHeightScale = 1;
size_t stylesSeen = 0;

void Rescale(Style& style, const BaseSizes& base, float mult) {
    style.fontSize = static_cast<int>(static_cast<float>(base.fontSize) * mult);
    if (style.wordWrap && base.fixedWidth > 0) style.fixedWidth = RoundEven(base.fixedWidth * mult);
    style.padding = base.padding * mult;
}

const BaseSizes& Remember(const Style& style) {
    auto found = baseSizes.find(style.name);
    if (found == baseSizes.end()) {
        BaseSizes base{style.fontSize, RoundEven(style.fixedWidth), style.padding};
        found = baseSizes.emplace(style.name, base).first;
    }
    return found->second;
}

void RescaleTextControl(std::string_view name, int& base, float mult) {
    Style* style = Skin::Find(name);
    if (!style) return;
    if (base == NONE) base = style->fontSize;
    style->fontSize = static_cast<int>(static_cast<float>(base) * mult);
}

}  // namespace

const BaseSizes& CanvasSizes(std::string_view styleName) { return Remember(Skin::Get(styleName)); }

void RescaleSkin() {
    const float w = WidthScale();
    const float h = HeightScale();
    skinWidthScale = w;
    skinHeightScale = h;
    const auto styles = Skin::All();
    stylesSeen = styles.size();
    for (const Style* seen : styles) {
        if (seen->name == Skin::TEXT_FIELD || seen->name == Skin::TEXT_AREA) continue;
        Style& style = Skin::Get(seen->name);
        Rescale(style, Remember(style), FontScale());
    }
    RescaleTextControl(Skin::TEXT_FIELD, baseTextField, FontScale());
    RescaleTextControl(Skin::TEXT_AREA, baseTextArea, h);
    extraButtonWidth = 40 * w;
}

Routine ResizeFonts() {
    co_yield EndOfFrame();
    RescaleSkin();
}

void CheckScreenSize() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (width > 0 && height > 0 && (width != screenWidth || height != screenHeight)) {
        screenWidth = width;
        screenHeight = height;
        smallScreenMult = static_cast<float>(width) / BASESCREENWIDTH;
        Launch(ResizeFonts());
        return;
    }
    // Styles are made when first asked for, at canvas size: one made since the last rescaling catches up.
    if (skinWidthScale == 1 && skinHeightScale == 1) return;
    if (Skin::All().size() != stylesSeen) RescaleSkin();
}

}  // namespace Passive
