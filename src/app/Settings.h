// The game's settings: where its server is and where its links go. data/settings.toml holds them, and a file given
// with --config overrides whatever it names.
//
//     [server]
//     address = "https://game.example/roost/"   # empty: the game runs a server of its own on loopback
//
//     [links]
//     fan_page = "https://..."     # empty: the button opens nothing
//     store_page = "https://..."
//     contact = "https://..."
#pragma once

#include <filesystem>
#include <string>

struct Settings {
    std::string server;
    std::string fanPage;
    std::string storePage;
    std::string contactPage;
};

/// Reads a settings file over what `settings` holds. A file that is not well-formed, names a setting that does not
/// exist or gives one a wrong value changes nothing, and answers false with one line in `error`.
bool ReadSettings(const std::filesystem::path& file, Settings& settings, std::string& error);
