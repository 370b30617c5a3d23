#pragma once

#include "engine/Object.h"

namespace Passive {

inline int numTurrets = 0;  ///< Turret slots handed out; each indexes every zombie's distance checks.

/// One tick of every turret: machine guns, SAMs, snipers, cannons, tar slicks, then log throwers. A turret's first
/// tick also sets it up.
void TurretsUpdate();

/// Rebuilds the lists of turrets that the tick walks. After every change to the placed objects.
void RefreshPlacedScripts();

/// Fills every SAM's rack.
void RefillSams();

/// Empties every log thrower and raises its arm.
void ResetLogs();
/// Loads every log thrower's logs where they can be seen.
void ShowLogs();

/// Shows the range ring of a tapped log thrower round the point it aims at.
void ShowThrowerRange(Object& thrower);

}  // namespace Passive
