// The pointer and touches of this frame, in pixels from the bottom left. The mouse is also touch 0, and the wheel a
// pinch unless the pointer is over a list.
#pragma once

#include <span>

#include "engine/Math.h"

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 delta;  // since the last frame
};

namespace Input {

Vec2 Pointer();
/// True for one frame; never in the GUI's paint pass, so that a tap acts once.
bool Pressed();
bool Released();
bool Held();
bool SecondaryHeld();
std::span<const Touch> Touches();

}  // namespace Input

namespace Screen {

/// In pixels.
int Width();
int Height();

}  // namespace Screen
