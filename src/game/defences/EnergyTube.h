#pragma once

#include <cstdint>
#include <optional>

#include "rules/PriceTable.h"

namespace Passive {

using Rules::NUMTUBELEVELS;

// The energy tube, which caps the energy the base can hold; buying a level makes it taller.
inline int tubeState = 0;      ///< Its level, from 0.
inline float tubeHeight = 32;  ///< On the canvas.
inline float energyCapY = 0;   ///< Where its cap is drawn.
inline int64_t energyMax = 0;  ///< What it holds at its level.
inline int energyBar = 0;      ///< The drawn height of the energy in it.

/// Puts the tube back to its first level, holding what the price table says. Before a base is rebuilt.
void InitTube();

/// The price of the next level; nothing at the top.
std::optional<int> NextTubeCost();

/// One level up: taller, and holding more.
void UpgradeTube();

/// Adds energy up to the tube's cap; any call, even with 0, brings a stock above the cap down to it.
void GiveEnergy(int64_t num);

}  // namespace Passive
