#pragma once

#include "engine/Math.h"

namespace Passive {

enum WallSide : int { INSIDE, OUTSIDE };

// The clamp keeps a margin from the wall, and slants with the distance along it.
inline constexpr float WALLOFFSET = 0.5f;
inline constexpr float VERTMULT = 0.016f;
inline constexpr float HORIZMULT = 0.088f;

/// Clamps a ground point into the walled area, whose bounds are scaled by `extraOffset`. The result's y is `OUTSIDE`
/// when the point had to be moved, else `INSIDE`.
Vec3 InsideWalls(Vec3 pos, float extraOffset);

inline bool IsInsideWalls(Vec3 pos, float extraOffset = 1) {
    return InsideWalls(pos, extraOffset).y == static_cast<float>(INSIDE);
}

}  // namespace Passive
