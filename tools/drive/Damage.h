// Damage done to a data folder before the game starts on it, as a failing disk or a player's hand edit would do it:
// the account's save in the server's store, and the device's preference file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace DriveDamage {

struct Damage {
    std::optional<int> cutSave;  ///< the save of the device's account, cut to so many characters of its plain text
    /// "N:TEXT": the save's field N (from 0, counting every value between its separators) replaced by TEXT
    std::string replaceSaveField;
    std::string preferenceLine;  ///< a line appended to the preference file
};

/// Does the damage to the data folder `folder`, or answers false with the reason in `error`.
bool Apply(const Damage& damage, const std::filesystem::path& folder, std::string& error);

}  // namespace DriveDamage
