#pragma once

#include "engine/Routine.h"

namespace Passive {

inline bool difficultyAnim = false;  ///< The meter is counting down to a new difficulty, or announcing it.

/// Counts down from 5 on the meter, then announces the new difficulty. After an offline battle it only announces.
Routine DifficultyAnim(bool offlineBattle);

/// The meter: at the top of the main screen, and beside the skill slots in a battle.
void ShowDifficulty();

/// What the player's difficulty means for the zombies they attack with. Up while `infoScreen` is set.
void ShowZombieInfo();

}  // namespace Passive
