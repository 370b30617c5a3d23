#pragma once

#include "engine/Routine.h"
#include "rules/BattleRules.h"

// Watching an attack on the own base again, as its attacker fought it, on the fixed clock that checked it.
namespace Passive {

inline int currentSkill = 0;  ///< The next logged skill to deploy.
/// Seconds that the replay runs: the whole battle for a claimed win, up to the end of the attack for a claimed loss.
inline float battleReplayDuration = Rules::BATTLEDURATION;

/// Turns the scene into the attacked base and starts the replay. With `save` the own base is put aside first.
Routine ShowReplay(bool save);

}  // namespace Passive

namespace Arena {

inline bool preparingReplay = false;  ///< The screen is darkening before a replay.

}  // namespace Arena
