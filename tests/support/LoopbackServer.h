// A real server on loopback and the game talking to it over real HTTP, with the prices and the home scene loaded.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "backend/Server.h"
#include "engine/Devices.h"
#include "game/server/Config.h"
#include "game/server/ServerFixture.h"
#include "platform/CurlHttp.h"
#include "platform/FilePreferences.h"
#include "support/HomeScene.h"
#include "support/SceneFixture.h"

class LoopbackServer : public SceneFixture {
  protected:
    /// The server keeps its accounts in a folder of the temporary directory named after the test and the process.
    explicit LoopbackServer(const std::string& name)
        : store(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(store);
        LoadHomeScene();

        Config::basicKey = ServerFixture::BASICKEY;
        Config::iv = ServerFixture::IV;
        Config::dynamicKey = ServerFixture::DYNAMICKEY;
        Config::proof = "proof";
        Backend::ServerSettings settings;
        settings.dataDir = store;
        settings.basicKey = Config::basicKey;
        settings.iv = Config::iv;
        settings.dynamicKey = Config::dynamicKey;
        settings.proof = Config::proof;
        settings.confirm = "confirm";
        settings.pricesToml = ReadFile(SOURCE / "data/prices.toml");
        settings.clock = [this] { return static_cast<int64_t>(wallClock); };
        std::string error;
        server = Backend::StartLocalServer(settings, error);
        EXPECT_TRUE(server) << error;
        Config::APP_BASE_URL = server ? server->Url() : "";
        http = std::make_unique<CurlHttp>();
        Devices::http = http.get();
        Devices::preferences = &preferences;
    }
    ~LoopbackServer() override {
        Devices::http = nullptr;
        http.reset();
        server.reset();
        std::filesystem::remove_all(store);
    }

    /// Frames, with the network's answers between them, until the test holds or the seconds run out.
    bool Until(const std::function<bool()>& done, float seconds = 10) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            if (done()) return true;
            http->Poll(0.01f);
            Step(1, renderFrames);
        }
        return done();
    }

    /// Whether the frames that Until steps are drawn.
    bool renderFrames = true;

    std::filesystem::path store;
    std::unique_ptr<Backend::Server> server;
    std::unique_ptr<CurlHttp> http;
    MemoryPreferences preferences;

  private:
    static inline const std::filesystem::path SOURCE = std::filesystem::path(__FILE__).parent_path() / "../..";

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};
