#include "app/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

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

std::filesystem::path Paths::AssetFolder() { return std::filesystem::path(SOURCE_DIR) / "assets"; }

std::filesystem::path Paths::SettingsFile() { return std::filesystem::path(SOURCE_DIR) / "data" / "settings.toml"; }

std::filesystem::path Paths::PriceFile() { return std::filesystem::path(SOURCE_DIR) / "data" / "prices.toml"; }
