/*
 * Gathers what the server needs from two places, the loaded settings and the price file, and fills
 * a ServerSettings with it.
 */
#include "app/ServerStart.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "app/Paths.h"

bool ServerSettingsFrom(const Settings& settings, const std::filesystem::path& storeFolder,
                        Backend::ServerSettings& server, std::string& error) {
    // The account maker's code is not asked for here, since an empty one is allowed. These checks
    // come first, so a refusal leaves `server` untouched.
    if (settings.basicKey.empty() || settings.iv.empty() || settings.dynamicKey.empty() || settings.proof.empty() ||
        settings.confirm.empty()) {
        error = "the settings lack a key of the [cipher] table";
        return false;
    }
    std::ifstream prices(Paths::PriceFile());
    if (!prices) {
        error = fmt::format("cannot read {}", Paths::PriceFile().string());
        return false;
    }
    std::ostringstream text;
    // The prices are handed on as raw text; nothing here parses them.
    text << prices.rdbuf();
    server.dataDir = storeFolder;
    server.basicKey = settings.basicKey;
    server.iv = settings.iv;
    server.dynamicKey = settings.dynamicKey;
    server.proof = settings.proof;
    server.confirm = settings.confirm;
    server.makerCode = settings.accountMakerCode;
    server.pricesToml = text.str();
    return true;
}
