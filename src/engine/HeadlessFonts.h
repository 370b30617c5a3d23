// Font shapes for when there are no fonts: tests, and the driver without a display.
#pragma once

#include "engine/GuiDraw.h"

/// Fixed proportions close to those of the game's typefaces, so that layouts come out much as they do on screen.
class HeadlessFontMetrics final : public FontMetrics {
  public:
    float Advance(Typeface typeface, float size, char32_t character) const override;
    float LineHeight(Typeface typeface, float size) const override;
    float Ascent(Typeface typeface, float size) const override;
};

/// Devices::fonts, or the headless shapes when it is not set.
const FontMetrics& CurrentFonts();
