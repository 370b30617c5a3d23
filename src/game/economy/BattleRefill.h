#pragma once

#include "rules/None.h"

namespace Passive {

inline float battlesResetTime = NONE;  ///< when the daily battles are next refilled

void BattleResetUpdate();

}  // namespace Passive
