#pragma once

#include "rules/None.h"

namespace Passive {

inline constexpr int INITBATTLES = 10;  ///< of a new game
inline constexpr int DAILYBATTLES = 5;  ///< what each day's refill gives back

inline constexpr float BATTLERESETSECONDS = 86400;  ///< from one refill to the next, on the engine clock

inline int battlesLeft = INITBATTLES;
inline float battlesResetTime = NONE;  ///< when the daily battles are next refilled

/// Tops the battles up once the refill is due, and tells the server at once.
void BattleResetUpdate();

void ResetBattleRefill();

}  // namespace Passive
