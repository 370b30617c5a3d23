#pragma once

#include <string>
#include <string_view>

// The windows that say that the game cannot go on: a save or load that failed, a session that the server closed, a
// connection that keeps failing. Each stops the base's clock while it is up, and none leads back into the game.
namespace Passive {

/// The end of an account identifier that the save warning may show: the whole of one would open the account to
/// whoever reads it off the screen.
std::string IdentifierTail(std::string_view id);

}  // namespace Passive
