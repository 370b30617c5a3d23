#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/Numbers.h"

// How the game rounds and writes the numbers that the player sees and pays.
namespace Passive {

using Rules::Div;
using Rules::IsNumeric;
using Rules::IsSimpleNumeric;
using Rules::TidyNumber;
using Rules::TidyTime;

/// A timer's read-out: "09:59", "1:02:05", "2d:2:00:05". Negative reads "00:00".
std::string SecsToHours(int initSeconds);

/// The longest pause, in seconds, between two steps of a held "+" or "-".
inline constexpr float MAXINTERVAL = 0.2f;

// A hold of a "+" or "-" button.
inline bool clicking = false;
inline int64_t initialValue = 0;  ///< the value when the hold began
inline float heldStart = 0.0f;
inline float nextInterval = 0.0f;  ///< the next step may come after this; a new hold does not reset it

/// Call it in every GUI pass while the player holds a button that moves `num` toward `limit`; it returns the new
/// value. One step at first; after 0.6 s the steps grow and come faster, until after 7 s each call moves a
/// hundredth of the way.
int64_t CleverClickHold(int64_t num, int64_t limit);

}  // namespace Passive
