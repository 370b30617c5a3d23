// Where the game finds its files and keeps the player's.
#pragma once

#include <filesystem>
#include <string>

namespace Paths {

/// Saves, preferences and the lock: $XDG_DATA_HOME/lastroost, by default ~/.local/share/lastroost.
std::filesystem::path DefaultDataFolder();
/// The interface's pictures, as SVG.
std::filesystem::path AssetFolder();
/// The game's own settings: addresses, links and keys. It need not exist.
std::filesystem::path SettingsFile();
/// All the game's tuning, which the server hands out as its price table.
std::filesystem::path PriceFile();

}  // namespace Paths
