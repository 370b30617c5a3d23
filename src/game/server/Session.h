#pragma once

#include <string>

#include "rules/None.h"

// One server session: its token, the counter that every sync and spend carries, and the account it speaks for.
namespace Passive {

/// A session is being set up: from the start, at every account load and after a long absence, until a load or a
/// new game starts one. Meanwhile an empty reply or "bad data" comes from the old session and breaks nothing.
inline bool updatingSession = true;
inline int sessionError = 0;  ///< what the broken-session window shows: NONE asks, 0 suggests an update

inline int requestID = 0;    ///< carried by every sync and spend; each one that the server applied adds one
inline int serverCalls = 0;  ///< tries of the spend in flight; no sync goes while it is not 0
/// Counts the sessions started. A base loaded from the server holds whatever it had applied before, so an answer to
/// a request of an earlier session is not applied again.
inline int sessionNumber = 0;

/// Starts the bookkeeping of a new session: counters, tallies, local-credit flags and change logs back to nothing, and
/// nothing more to book from what is in the air.
void StartSession();

/// The server says the session is over: the window that asks why, unless one is being set up.
void SessionBroken();

/// True for an error reply that means the session is over, after acting on it.
bool CheckSessionBroken(const std::string& reason);

/// Acts on an error reply to a request about another player: the session's end, or the banner for a name that is
/// nobody's now or an invitation that was withdrawn. Any other refusal leaves the player where they are.
void CheckRefusal(const std::string& reason);

}  // namespace Passive

namespace SaveLoad {

inline const std::string DEBUGNAMEUNSET = "enter player name to load";

inline std::string sessionToken;                ///< 9 characters, from the load or the new game
inline std::string debugID;                     ///< the account as the server names it
inline std::string debugName = DEBUGNAMEUNSET;  ///< a developer's choice of another account to load

/// The account that requests speak for: the developer's choice, if one was made, else the device's own.
const std::string& AccountInUse();

}  // namespace SaveLoad
