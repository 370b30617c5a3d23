#pragma once

#include <cstdint>

#include "engine/Math.h"

// Where a deployed skill meets the edge of the map or the wall ring. The sums are done in whole thousandths of a
// unit, so that a replay of the attack gives the same answer on any machine.
namespace Passive {

inline constexpr float SCALE = 1000;

// The edge of the map, in thousandths.
inline constexpr int64_t MAPX = 69800;
inline constexpr int64_t MAPY = 67200;

/// Height above the ground of a skill's area ring.
inline constexpr float SPELLHEIGHT = 0.2f;

/// Where the ray from the map's centre through `pos` leaves the rectangle |x| <= borderX, |z| <= borderY (both in
/// thousandths), at height `y`. A point at the centre is taken as lying a thousandth toward +z.
Vec3 Project(Vec3 pos, float y, int64_t borderX, int64_t borderY);

/// The wall segment that faces a point on the map's edge: the one nearest to where the ray from the centre through it
/// crosses the wall ring.
int ProjectWall(Vec3 loc);

}  // namespace Passive
