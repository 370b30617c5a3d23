#pragma once

#include <optional>

#include "rules/PriceTable.h"

// The energy tube: the store of energy, which is bought larger level by level.
namespace Passive {

using Rules::NUMTUBELEVELS;

inline int tubeState = 0;  ///< the level, 0 to NUMTUBELEVELS - 1
inline int energyMax = 0;  ///< what the tube holds at that level

/// Takes the capacity of the present level from the price table in force.
void InitTube();

/// The price of the next level; nothing at the top.
std::optional<int> NextTubeCost();

}  // namespace Passive
