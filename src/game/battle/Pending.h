#pragma once

// The attack mode's side of the end of a battle and of its replay.
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Projection.h"
#include "game/screens/battle/BattleReadouts.h"

namespace Arena {

inline float rankAnimStart = 0;  ///< When the hall's rank-up flourish began.

}  // namespace Arena
