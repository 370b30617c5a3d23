#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "rules/None.h"

class Renderer;

// Where a deployed skill meets the edge of the map or the wall ring. The sums are done in whole thousandths of a
// unit, so that a replay of the attack gives the same answer on any machine.
namespace Passive {

inline constexpr float SCALE = 1000;

// Half-sizes, in thousandths: the edge of the map where attacking zombies come from, and the wall ring.
inline constexpr int64_t MAPX = 69800;
inline constexpr int64_t MAPY = 67200;
inline constexpr int64_t WALLXSCALED = 36000;
inline constexpr int64_t WALLYSCALED = 40000;

/// Height above the ground of a skill's area ring.
inline constexpr float SPELLHEIGHT = 0.2f;

/// Where the line from `chick` through `pos`, carried on beyond `pos`, leaves the rectangle |x| <= borderX,
/// |z| <= borderY (both in thousandths), at height `y`. `chick` on the rectangle's edge lines comes back as it is;
/// a line that has no direction once rounded gives the origin.
Vec3 Project(Vec3 pos, Vec3 chick, float y, int64_t borderX, int64_t borderY);

/// The wall segment that zombies from `loc` head for: the one nearest to where the line toward the chicken (or,
/// from beyond the wall, from the map's centre) crosses the wall ring.
int ProjectWall(Vec3 loc);

// The guide lines on the ground from where zombies of the last edge skill come in.
inline Template aFloorLine;  ///< Runs 50 units along its own +z, lying on the ground.
inline std::vector<Ref<Renderer>> floorLineRends;
inline float floorLineStart = NONE;  ///< When they were laid, on the engine's clock.
inline float floorLineDuration = 1;  ///< Seconds that they take to fade.

/// Lays `count` lines (1 or 3) from the edge point toward the chicken (or, behind a wall, the centre), in place of
/// any earlier ones. The outer two of three stand `spacing` to either side; a giant's line is four times as wide.
void LayFloorLines(Vec3 edge, int count, float duration, float spacing, bool wide);

/// Fades the guide lines, and removes them when they have faded. Once a frame of an attack or a replay.
void FloorLines();

}  // namespace Passive
