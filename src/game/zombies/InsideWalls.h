#pragma once

#include "engine/Math.h"

namespace Passive {

enum WallSide : int { INSIDE, OUTSIDE };

/// Clamps a ground point into the walled area, whose bounds are scaled by `extraOffset`. The result's y is `OUTSIDE`
/// when the point had to be moved, else `INSIDE`.
Vec3 InsideWalls(Vec3 pos, float extraOffset);

inline bool IsInsideWalls(Vec3 pos, float extraOffset = 1) {
    return InsideWalls(pos, extraOffset).y == static_cast<float>(INSIDE);
}

}  // namespace Passive
