/*
 * Constructors change shared drawing state (the tint, the matrix or a style's font size) and
 * destructors put it back. The saved tint and matrix nest correctly as long as scopes end in
 * reverse order, as locals do.
 */
#include "game/ui/Scopes.h"

#include "engine/Skin.h"
#include "game/ui/Layout.h"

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

ScopedFontSize::ScopedFontSize(std::string_view style, float scale) : style_(style) {
    Skin::Get(style_).fontSize = static_cast<int>(scale * static_cast<float>(ScreenFontSize(style_)));
}

// Nothing was saved: the size is worked out afresh, so the end of a nested scope of the same style
// ends the outer one's size too.
ScopedFontSize::~ScopedFontSize() { Skin::Get(style_).fontSize = ScreenFontSize(style_); }

}  // namespace Passive
