#pragma once

#include <string>
#include <string_view>

// The server's price table: every price, reward and pace of the game.
namespace SaveLoad {

/// Checks the whole table and, only if it is sound, keeps it on the device and puts it in force. A broken table
/// changes nothing in the game, and drops the copy on the device so that the next load asks for a new one. The
/// caller recomputes the energy tube afterwards.
bool ApplyGamePrices(std::string_view text);

/// Puts the table kept on the device in force, under the same rules. False when there is none or it is broken.
bool LoadGamePrices();

/// Applies the tuning file as the server would send it, for a game with no server yet and for tests. False, with
/// the table in force unchanged, when the file cannot be read or is wrong; `error` then says why.
bool ApplyPriceFile(const std::string& path, std::string* error = nullptr);

}  // namespace SaveLoad
