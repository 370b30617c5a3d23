#pragma once

#include "rules/None.h"

namespace Passive {

inline constexpr int INITBATTLES = 10;  ///< of a new game
inline constexpr int DAILYBATTLES = 5;  ///< what each day's refill gives back

inline float battlesResetTime = NONE;  ///< when the daily battles are next refilled

void BattleResetUpdate();

}  // namespace Passive
