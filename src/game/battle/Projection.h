#pragma once

#include <cstdint>

// Where a deployed skill meets the edge of the map or the wall ring. The sums are done in whole thousandths of a
// unit, so that a replay of the attack gives the same answer on any machine.
namespace Passive {

inline constexpr float SCALE = 1000;

// The edge of the map, and the wall ring, in thousandths.
inline constexpr int64_t MAPX = 69800;
inline constexpr int64_t MAPY = 67200;
inline constexpr int64_t WALLX = 36000;
inline constexpr int64_t WALLY = 40000;

/// Height above the ground of a skill's area ring.
inline constexpr float SPELLHEIGHT = 0.2f;

}  // namespace Passive
