#pragma once

#include "engine/Math.h"

namespace Passive {

/// Turns local +z to world up. Effects, decals and markers are modelled z-up and created with it.
inline constexpr Quat MAXROT = QuatXYZW(-0.7f, 0.0f, 0.0f, 0.7f);
/// The rotation of a newly placed object.
inline constexpr Quat INITROT = MAXROT;

}  // namespace Passive
