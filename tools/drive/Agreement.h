// Whether the game and its server agree on the own base: what the game holds now beside what the server's store
// holds for the account, read straight from the store rather than through an endpoint.
#pragma once

#include <string>

#include "backend/Server.h"

namespace DriveAccount {

/// Compares the balances, the levels and the pieces. False, with every difference in `differences`, when they differ,
/// the account is not loaded, another base is on show or the store has no such account. A game without an account, or
/// before its first lessons are done, agrees.
bool AgreesWithServer(const Backend::ServerSettings& server, std::string& differences);

}  // namespace DriveAccount
