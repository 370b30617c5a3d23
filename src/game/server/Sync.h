#pragma once

#include "rules/None.h"

namespace Passive {

inline constexpr float SYNCFREQ = 30.0f;  ///< Seconds between two syncs.

inline float syncTimer = NONE;        ///< When the next sync may go; pushed back while the player is busy.
inline bool updatingSession = false;  ///< The base is being fetched again after a long absence.

/// Sends the sync when it is due.
void SyncUpdate();
/// Sends the base and the counters to the server now.
void SyncWithServer();

/// Asks the server to clear the golden eggs received; its answer goes to `onDeleteGifts`.
void PostDeleteGifts();

}  // namespace Passive
