#pragma once

#include <string>
#include <string_view>

#include "game/server/Session.h"
#include "game/server/Transport.h"
#include "rules/None.h"

namespace Passive {

inline constexpr float SYNCFREQ = 30.0f;  ///< Seconds between two syncs.

inline float syncTimer = NONE;  ///< When the next sync may go; pushed back while the player is busy.
inline bool saving = false;     ///< A sync is in flight; no second one goes until it has its answer.
inline int lastZombiesKilled = 0;
inline int syncedDifficulty = NONE;  ///< What the server last heard of, which it checks skills by; NONE: unknown.
/// A sync went without an answer since the last one that had one: the server may hold what it carried, or may not.
inline bool syncUnanswered = false;

/// The reason of a server whose disk failed it: it kept nothing of the request.
inline constexpr std::string_view STORAGEFAULT = "storage fault";
/// The server could not store the last sync or spend. What the player has done since waits on the device, as it
/// waits through a bad connection, and goes with the next sync that the server can store.
inline bool storageFault = false;

/// Says that the disk is full, not the connection: in its window the first time that a sync meets it on the main
/// screen and whenever the player waits for a spend, in the error banner otherwise.
void ReportStorageFault(bool spend);

/// Sends the sync when it is due.
void SyncUpdate();
/// Sends the base and the counters to the server now. A purchase that waits for its money to reach the server first
/// may sync while its object is being placed: the save leaves that object out.
void SyncWithServer(bool duringPurchase = false);

/// The body of a sync, before the save record: "requestID/difficulty^...^" with every counter and log.
std::string SyncHeader();

/// Empties the three placement change logs.
void ClearChangeLogs();

}  // namespace Passive
