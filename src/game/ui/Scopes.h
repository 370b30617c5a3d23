#pragma once

#include <string>
#include <string_view>

#include "engine/Gui.h"
#include "engine/Math.h"

namespace Passive {

/// Tints or fades all that is drawn in its scope.
class ScopedTint {
  public:
    explicit ScopedTint(Color tint);
    explicit ScopedTint(float alpha) : ScopedTint(Color{1, 1, 1, alpha}) {}
    ~ScopedTint();
    ScopedTint(const ScopedTint&) = delete;
    ScopedTint& operator=(const ScopedTint&) = delete;

  private:
    Color previous_;
};

/// Turns all that is drawn in its scope clockwise about a screen point, or about the centre of a screen rectangle.
class ScopedTurn {
  public:
    ScopedTurn(float degrees, Vec2 pivot);
    ScopedTurn(float degrees, Rect screenRect);
    ~ScopedTurn();
    ScopedTurn(const ScopedTurn&) = delete;
    ScopedTurn& operator=(const ScopedTurn&) = delete;

  private:
    GuiMatrix previous_;
};

/// Scales all that is drawn in its scope about the centre of a screen rectangle: a window closing with the animation
/// opens `const ScopedScale shrink(closeWindowScale, Place(FRAME));`.
class ScopedScale {
  public:
    ScopedScale(float scale, Rect screenRect);
    ~ScopedScale();
    ScopedScale(const ScopedScale&) = delete;
    ScopedScale& operator=(const ScopedScale&) = delete;

  private:
    GuiMatrix previous_;
};

/// Draws a style's texts in its scope at a multiple of the size that the screen gives it, as a text that grows on does,
/// and leaves it at that size afterwards: nothing outside the scope sees the grown size.
class ScopedFontSize {
  public:
    ScopedFontSize(std::string_view style, float scale);
    ~ScopedFontSize();
    ScopedFontSize(const ScopedFontSize&) = delete;
    ScopedFontSize& operator=(const ScopedFontSize&) = delete;

  private:
    std::string style_;
};

}  // namespace Passive
