#pragma once

#include "rules/None.h"

// The one way to the game server.
namespace WWWPHP {

/// While a request that spends, syncs or logs in is in flight, the moment it was sent, in whole seconds; NONE when
/// the client is idle. Buttons that would send another show a spinner instead.
inline float clientTimeOut = NONE;

/// Whether such a request is in flight.
inline bool IsBusy() { return clientTimeOut != NONE; }

}  // namespace WWWPHP
