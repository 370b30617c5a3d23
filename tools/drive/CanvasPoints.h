// Where the game drew a point of the 1024 x 600 canvas, whatever the window's shape: the canvas's rectangles are mapped
// to the screen in more ways than one (stretched, or scaled and anchored at a side or the middle), so a point takes
// the mapping of the rectangle that the last frame laid out around it.
#pragma once

#include "engine/Math.h"

namespace CanvasPoints {

/// From now on notes the rectangles that each frame lays out. Once, before the first frame.
void Watch();
/// Call around each frame: what it lays out replaces what the frame before it did.
void BeginFrame();
void EndFrame();

/// The point of the screen, in GUI pixels from the top left, where the game put a point of the canvas: by the
/// front-most and, of those, the smallest rectangle that holds it (a button rather than its window), else as a window
/// centred on the screen puts it when one is open, else stretched.
Vec2 ToScreen(Vec2 canvas);
/// The other way: the point of the canvas that a tap is given as, to land on that point of the screen.
Vec2 ToCanvas(Vec2 screen);
/// The point of the canvas of the thing that a point of the screen points at: by the smallest rectangle that holds it,
/// however far back, since a larger picture may lie over it where the picture is see-through (the chicken's panel
/// over the energy tube).
Vec2 PointedAtOnCanvas(Vec2 screen);

}  // namespace CanvasPoints
