#pragma once

#include "rules/Offers.h"

// The flying start: a one-time offer that pays every day for a month.
namespace Passive {

using Rules::FLYINGSTARTDAYS;
using Rules::flyingStartGems;
using Rules::flyingStartMoney;

/// A player without a battle win is offered the flying start from this difficulty on, and other offers above it.
inline constexpr int FLYINGSTARTDIFFICULTY = 6;

inline int flyingStart = 0;       ///< days paid so far
inline float nextCollection = 0;  ///< when the next day is due

inline bool FlyingStartRunning() { return flyingStart > 0 && flyingStart < FLYINGSTARTDAYS; }

/// Whole seconds until the next day can be collected; 0 or less once it is due.
int SecondsToCollection();

/// Pays one day, the first included, once the server has accepted ROUTINE_FLYINGSTART.
void PayFlyingStart();

}  // namespace Passive
