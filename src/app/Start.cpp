#include "app/Start.h"

#include "app/Paths.h"
#include "content/Scenes.h"
#include "game/persistence/GamePrices.h"
#include "game/server/Config.h"
#include "game/server/Transport.h"

namespace {

// The server client's settings, from the file and the command line.
bool ConfigureServer(const GameOptions& options, std::string& error) {
    Settings settings;
    if (!LoadSettings(options, settings, error)) return false;
    Config::APP_BASE_URL = settings.server;
    if (!Config::APP_BASE_URL.empty() && !Config::APP_BASE_URL.ends_with('/')) Config::APP_BASE_URL += '/';
    Config::LINK_FBPAGE = settings.fanPage;
    Config::LINK_STOREPAGE = settings.storePage;
    Config::LINK_CONTACT = settings.contactPage;
    if (!Config::APP_BASE_URL.empty() && !WWWPHP::AddressAllowed(Config::APP_BASE_URL, Config::allowPlainHttp)) {
        error = "the server must be reached over https unless it runs on this machine";
        return false;
    }
    return true;
}

}  // namespace

bool App::StartGame(const GameOptions& options, std::string& error) {
    if (!ConfigureServer(options, error)) return false;
    Content::Load(Paths::AssetFolder());
    // Until a server hands out its price table, the game is tuned from the file that the server would read.
    if (!SaveLoad::ApplyPriceFile(Paths::PriceFile().string(), &error)) return false;
    if (options.scene == "trailer") {
        Content::BuildTrailerScene();
    } else {
        Content::BuildHomeScene();
    }
    return true;
}
