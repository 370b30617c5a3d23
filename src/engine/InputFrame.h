// What the GUI reads of this frame's input beyond what the game sees, and what it tells the input in return.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/InputFeed.h"
#include "engine/Math.h"

namespace InputFrame {

/// In GUI pixels, from the top left.
Vec2 Pointer();
/// Whatever the pass: the GUI itself decides in which pass a press counts.
bool PressEdge();
bool ReleaseEdge();
bool Held();

/// This frame's text and key events, in the order they came.
std::span<const InputEvent> Typing();

/// Wheel notches this frame over one of the scroll views of the last input pass.
float ScrollWheel();
/// The screen rectangles of the scroll views of this input pass, in GUI pixels, which decide where the next frame's
/// wheel goes.
void SetScrollViews(std::vector<Rect> views);

}  // namespace InputFrame
