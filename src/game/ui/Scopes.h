#pragma once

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

}  // namespace Passive
