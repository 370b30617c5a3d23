#include "game/ui/Scopes.h"

namespace Passive {

ScopedTint::ScopedTint(Color tint) : previous_(Gui::tint) { Gui::tint = tint; }

ScopedTint::~ScopedTint() { Gui::tint = previous_; }

ScopedTurn::ScopedTurn(float degrees, Vec2 pivot) : previous_(Gui::matrix) { Gui::RotateAround(degrees, pivot); }

ScopedTurn::ScopedTurn(float degrees, Rect screenRect) : ScopedTurn(degrees, screenRect.Center()) {}

ScopedTurn::~ScopedTurn() { Gui::matrix = previous_; }

ScopedScale::ScopedScale(float scale, Rect screenRect) : previous_(Gui::matrix) {
    Gui::ScaleAround({scale, scale}, screenRect.Center());
}

ScopedScale::~ScopedScale() { Gui::matrix = previous_; }

}  // namespace Passive
