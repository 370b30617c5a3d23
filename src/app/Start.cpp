#include "app/Start.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/Paths.h"
#include "app/ServerStart.h"
#include "content/Scenes.h"
#include "engine/Time.h"
#include "game/persistence/GamePrices.h"
#include "game/server/Config.h"
#include "game/server/Transport.h"

namespace {

// The game's own server, when no other is set. It stops when the program ends, after the window and its last
// requests have gone.
std::unique_ptr<Backend::Server> embeddedServer;
std::optional<Backend::ServerSettings> embeddedSettings;

void Configure(const Settings& settings) {
    Config::APP_BASE_URL = settings.server;
    if (!Config::APP_BASE_URL.empty() && !Config::APP_BASE_URL.ends_with('/')) Config::APP_BASE_URL += '/';
    Config::allowPlainHttp = settings.allowPlainHttp;
    Config::LINK_FBPAGE = settings.fanPage;
    Config::LINK_STOREPAGE = settings.storePage;
    Config::LINK_CONTACT = settings.contactPage;
    Config::LINK_SHARE = settings.sharePage;
    Config::LINK_SHAREIMAGE = settings.shareImage;
    Config::developerBuild = settings.developerBuild;
    Config::debugBuild = settings.debugBuild;
    Config::accountMakerCode = settings.accountMakerCode;
    Config::basicKey = settings.basicKey;
    Config::iv = settings.iv;
    Config::dynamicKey = settings.dynamicKey;
    Config::proof = settings.proof;
    Config::confirm = settings.confirm;
}

// Without a server the game cannot even start a new account, so one of its own listens before the boot screen.
bool StartOwnServer(const GameOptions& options, const Settings& settings, std::string& error) {
    const std::filesystem::path folder = options.dataFolder.empty() ? Paths::DefaultDataFolder() : options.dataFolder;
    Backend::ServerSettings server;
    if (!ServerSettingsFrom(settings, folder / "server", server, error)) return false;
    // The game's clock, which the driver may move: both ends must agree on how long the player was away.
    server.clock = [] { return static_cast<int64_t>(std::floor(Time::WallClock())); };
    embeddedSettings = server;
    embeddedServer = Backend::StartLocalServer(std::move(server), error);
    if (!embeddedServer) return false;
    // The server's threads draw on OpenSSL, which cleans up when the program ends: they stop before it does, since
    // what is registered later runs first.
    std::atexit([] { embeddedServer.reset(); });
    Config::APP_BASE_URL = embeddedServer->Url();
    Config::ownSavesFolder = folder.string();
    return true;
}

bool ConfigureServer(const GameOptions& options, std::string& error) {
    Settings settings;
    if (!LoadSettings(options, settings, error)) return false;
    Configure(settings);
    if (Config::APP_BASE_URL.empty()) return StartOwnServer(options, settings, error);
    if (!WWWPHP::AddressAllowed(Config::APP_BASE_URL, Config::allowPlainHttp)) {
        error = "the server must be reached over https unless it runs on this machine, or allow_plain_http is set";
        return false;
    }
    return true;
}

}  // namespace

const Backend::ServerSettings* App::OwnServerSettings() { return embeddedServer ? &*embeddedSettings : nullptr; }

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
