// The game's settings: where its server is, where its links go, and the keys that the game and its server share.
// data/settings.toml holds them, and a file given with --config overrides whatever it names.
//
//     [server]
//     address = "https://game.example/roost/"   # empty: the game runs a server of its own on loopback
//     allow_plain_http = false                  # plain http to anything but loopback is refused unless this is on
//
//     [links]
//     fan_page = "https://..."     # empty: the button opens nothing
//     store_page = "https://..."
//     contact = "https://..."
//     share_page = "https://..."   # where a post about the game leads
//     share_image = "https://..."  # the picture of such a post
//
//     [developer]
//     developer_build = false
//     debug_build = false
//     account_maker_code = ""      # 19 characters; empty: no account maker
//
//     [cipher]
//     basic_key = "..."            # 32 letters and digits
//     iv = "..."                   # 16 lower-case hexadecimal digits
//     dynamic_key = "..."          # 16 letters and digits
//     proof = "..."                # the fixed text of some session requests
//     confirm = "..."              # the server's answer to a gift deletion that took eggs
#pragma once

#include <filesystem>
#include <string>

struct Settings {
    std::string server;
    bool allowPlainHttp = false;
    std::string fanPage;
    std::string storePage;
    std::string contactPage;
    std::string sharePage;
    std::string shareImage;

    bool developerBuild = false;
    bool debugBuild = false;
    std::string accountMakerCode;

    std::string basicKey;
    std::string iv;
    std::string dynamicKey;
    std::string proof;
    std::string confirm;
};

/// Reads a settings file over what `settings` holds. A file that is not well-formed, names a setting that does not
/// exist or gives one a wrong value changes nothing, and answers false with one line in `error`.
bool ReadSettings(const std::filesystem::path& file, Settings& settings, std::string& error);
