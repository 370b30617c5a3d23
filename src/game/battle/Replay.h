#pragma once

#include "engine/Routine.h"

// Watching an attack on the own base.
namespace Passive {

/// Keeps the own base aside and plays the received attack back on it.
Routine ShowReplay(bool fromHall);

}  // namespace Passive
