#pragma once

#include <cstdint>

#include "rules/PriceTable.h"

// What the base's objects, wall and defences cost. The game shows these prices and the server charges them, so both
// ends compute them here, in the same float steps.
namespace Rules {

/// The next object of a type when `placed` already stand: its list by that count, and past the end of the list the
/// last entry times the multiplier once per extra object, truncated after each step; then tidied.
int64_t ObjectCost(const ObjectPrices& prices, int placed);

/// The next wall level from `wallLevel`: the list's entry, and past its end the last one plus the increase per level.
int64_t WallCost(const PriceTable& table, int wallLevel);

/// Building or upgrading a defence that has been bought `versions` times: its cost times its multiplier once per
/// purchase, truncated after each step, then tidied.
int64_t DefenceCost(const DefencePrices& prices, int versions);

/// The upgrade that takes an object from `version` to the next; nothing at the top.
std::optional<int64_t> UpgradeCost(const ObjectPrices& prices, int version);

/// A wall segment's health at a wall level, before its buttress: 1000 at the first level, rising to 10000 at the
/// eighth, then 2000 more a level.
int GetMaxWallHealth(int wallLevel);

/// How much a buttress of a level multiplies its segment's health; NONE, for no buttress, gives 1 and a level out of
/// range 0.
float ButtressHealthMult(int buttressLevel);

/// The full health of a segment with that buttress.
int SegmentHealth(int wallLevel, int buttressLevel);

}  // namespace Rules
