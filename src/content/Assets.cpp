/*
 * Finds the asset folder, lists the drawings under a folder and reads files whole; a missing
 * folder or file gives an empty result.
 */
#include "content/Assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Content {

std::vector<std::filesystem::path> FindPictures(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".svg") found.push_back(it->path());
    }
    // Directory order is unspecified, so the sort is what makes the list the same on every run.
    std::sort(found.begin(), found.end());
    return found;
}

std::filesystem::path FindAssetFolder(std::filesystem::path start) {
    std::error_code error;
    start = std::filesystem::absolute(start, error);
    for (std::filesystem::path at = start; !at.empty(); at = at.parent_path()) {
        const std::filesystem::path assets = at / "assets";
        if (std::filesystem::is_directory(assets / "families", error)) return assets;
        // The root is its own parent and is not empty, so without this the climb would never end.
        if (at == at.parent_path()) break;
    }
    return {};
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Content
