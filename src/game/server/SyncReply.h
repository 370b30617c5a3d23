#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/server/Friends.h"
#include "game/server/Transport.h"

// The social state that every load and sync reply brings: "friends%outgoing%incoming%declined%messages".
namespace SaveLoad {

inline constexpr const char* FRIENDREQUESTS = "rf02(";  ///< + the account: the requests already seen
inline constexpr const char* MESSAGEINBOX = "'3*58";    ///< + the account: the inbox, scrambled

/// The names of the incoming requests that the player has been told of.
inline std::array<std::string, Passive::MAXREQUESTS> localRequests;

/// Applies a reply. `accepting` is the server's flag from a load, or "" from a sync, which sends it again.
void ProcessSync(std::string_view accepting, std::string_view syncData);

void SaveIncomingRequests();
void LoadIncomingRequests();
void CheckIfNewRequest(std::string_view someGuy);

void SaveMessages();
void LoadMessages();

void SetAcceptingFlag(int accepting);
void onSetAcceptingFlag(const WWWPHP::Response& response);

/// The inbox and the requests seen, emptied for another account.
void ClearInbox();

}  // namespace SaveLoad

namespace Passive {

inline std::vector<std::string> newGifts;  ///< one friend record for each gift waiting

}  // namespace Passive
