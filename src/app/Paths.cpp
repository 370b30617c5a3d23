/*
 * Works out folders and file names from the environment and from where the program lies. The
 * player's data follows XDG_DATA_HOME or the home folder, while the game's own files hang from
 * ShareFolder, on which the three file and folder names at the end build. Nothing is created here.
 */
#include "app/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace {

// An empty or relative HOME is passed over for the user database, and the working folder is the
// last resort.
std::filesystem::path Home() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
    return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path Paths::DefaultDataFolder() {
    // A relative XDG_DATA_HOME is to be ignored, by the desktop's own rules.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path base =
        dataHome != nullptr && dataHome[0] == '/' ? std::filesystem::path(dataHome) : Home() / ".local" / "share";
    return base / "lastroost";
}

std::filesystem::path Paths::FindShareFolder(const std::filesystem::path& programFolder,
                                             const std::filesystem::path& sourceFolder) {
    // The price table is the one file that every program needs, so it marks a folder as the game's.
    std::error_code error;
    // A program in /usr/bin looks in /usr/share/lastroost.
    std::filesystem::path installed = programFolder.parent_path() / "share" / "lastroost";
    if (!programFolder.empty() && std::filesystem::is_regular_file(installed / "data" / "prices.toml", error)) {
        return installed;
    }
    return sourceFolder;
}

std::filesystem::path Paths::ShareFolder() {
    // Worked out once, on the first call, and kept for the life of the process.
    static const std::filesystem::path folder = [] {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        // If the link cannot be read, the empty program folder makes FindShareFolder answer the
        // source tree.
        return FindShareFolder(error ? std::filesystem::path() : program.parent_path(), SOURCE_DIR);
    }();
    return folder;
}

std::filesystem::path Paths::AssetFolder() { return ShareFolder() / "assets"; }

std::filesystem::path Paths::SettingsFile() { return ShareFolder() / "data" / "settings.toml"; }

std::filesystem::path Paths::PriceFile() { return ShareFolder() / "data" / "prices.toml"; }
