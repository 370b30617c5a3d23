// Where the content finds the files that come with the game.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Content {

/// Every SVG under the folder, depth first, in a stable order.
std::vector<std::filesystem::path> FindPictures(const std::filesystem::path& folder);

/// The game's asset folder: "assets" in the folder given or the nearest one above it that has one; empty if none.
std::filesystem::path FindAssetFolder(std::filesystem::path start);

/// The whole file, or "" if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace Content
