// Where the game finds its files and keeps the player's.
#pragma once

#include <filesystem>
#include <string>

namespace Paths {

/// Saves, preferences and the lock: $XDG_DATA_HOME/lastroost, by default ~/.local/share/lastroost.
std::filesystem::path DefaultDataFolder();
/// The folder that holds assets/ and data/. An installed game keeps them in ../share/lastroost beside its bin/
/// folder; a game run from its build folder reads them from the source tree it was built from.
std::filesystem::path ShareFolder();
/// The rule behind ShareFolder(), apart from where the program lies: the installed folder when it holds the game's
/// files, else the source tree.
std::filesystem::path FindShareFolder(const std::filesystem::path& programFolder,
                                      const std::filesystem::path& sourceFolder);
/// The interface's pictures, as SVG.
std::filesystem::path AssetFolder();
/// The game's own settings: addresses, links and keys. It need not exist.
std::filesystem::path SettingsFile();
/// All the game's tuning, which the server hands out as its price table.
std::filesystem::path PriceFile();

}  // namespace Paths
