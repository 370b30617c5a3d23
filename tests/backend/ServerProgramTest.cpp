#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <regex>

#include "BackendFixture.h"
#include "app/ServerStart.h"
#include "app/Settings.h"
#include "rules/Cipher.h"
#include "rules/Encode.h"

namespace Backend {
namespace {

TEST_F(BackendTest, TheServerProgramListensOnLoopbackAndStopsCleanly) {
    const std::string store = (folder_ / "program").string();
    Program first({"--data-dir", store, "--port", "0"});
    const std::string line = first.Line();
    std::smatch match;
    ASSERT_TRUE(std::regex_search(line, match, std::regex("^listening on http://127\\.0\\.0\\.1:([0-9]+)/\n$")))
        << line;
    const std::string port = match[1];

    // A second server cannot take the same port unnoticed.
    Program second({"--data-dir", (folder_ / "other").string(), "--port", port});
    EXPECT_NE(second.Line().find("cannot listen"), std::string::npos);
    const int refused = second.Stop(0);
    EXPECT_TRUE(WIFEXITED(refused) && WEXITSTATUS(refused) != 0);

    // Play a little against it: nothing of an account, session, password or request is written out.
    Settings shipped;
    std::string error;
    ASSERT_TRUE(ReadSettings(std::filesystem::path(PRICE_FILE).parent_path() / "settings.toml", shipped, error));
    port_ = std::stoi(port);
    const Answer made = Post("newgame", nullptr);
    ASSERT_TRUE(made.Ok());
    const std::optional<std::string> reply = Rules::Decipher(made.data, shipped.basicKey, shipped.iv);
    ASSERT_TRUE(reply);
    const std::string id = reply->substr(reply->size() - 10);
    const std::string recover =
        Rules::Encipher("8%Secret99hen@roost.example", shipped.basicKey, shipped.iv, {1, 2, 3, 4, 5});
    EXPECT_EQ(Post("recoverid", &recover).data, "NOT_FOUND");
    const std::string load = Rules::Encipher("/1.0/" + id, shipped.basicKey, shipped.iv, {1, 2, 3, 4, 5});
    const Answer loaded = Post("load", &load);
    EXPECT_EQ(loaded.status, "SUCCESS") << loaded.data;

    const int status = first.Stop(SIGTERM);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a clean stop on SIGTERM";
    EXPECT_EQ(first.after, "") << "the server logs nothing of its players";
    EXPECT_EQ(std::filesystem::status(store).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all)
        << "the store is its owner's alone";
}

TEST_F(BackendTest, TheShippedSettingsStartAServerInProcess) {
    Settings settings;
    std::string error;
    ASSERT_TRUE(ReadSettings(std::filesystem::path(PRICE_FILE).parent_path() / "settings.toml", settings, error))
        << error;
    EXPECT_FALSE(settings.developerBuild);
    EXPECT_FALSE(settings.debugBuild);
    EXPECT_TRUE(settings.accountMakerCode.empty()) << "the account maker is off";
    ServerSettings fromGame;
    ASSERT_TRUE(ServerSettingsFrom(settings, folder_ / "embedded", fromGame, error)) << error;
    std::unique_ptr<Server> server = StartLocalServer(std::move(fromGame), error);
    ASSERT_TRUE(server) << error;
    EXPECT_TRUE(server->Url().starts_with("http://127.0.0.1:"));
    server.reset();

    // A base made straight in the store loads like any other.
    ServerSettings direct = MakeSettings();
    Rules::SecureRecord base;
    base.money = 123456;
    base.wallLevel = 7;
    base.objects[MACHINEGUN] = {{2, {1.0f, 2.0f}}};
    base.researchTime = 50;
    base.researchIndex = 1;
    const std::string id = CreateAccountWithBase(direct, base, Encode::Encrypt(SaveText(999)));
    // An idle lab's clock is written too: the index says that nothing runs, so a research may start.
    Rules::SecureRecord idle = base;
    idle.researchTime = -10;
    idle.researchIndex = NONE;
    const std::string idleId = CreateAccountWithBase(direct, idle, Encode::Encrypt(SaveText(999)));
    StartServer(direct);
    Player player{this, id};
    const Answer load = player.Load();
    ASSERT_TRUE(load.Ok()) << load.data;
    const std::vector<std::string> slots = LoadedSlots(load);
    ASSERT_EQ(slots.size(), 72u);
    EXPECT_EQ(slots[1], "123456");
    EXPECT_EQ(slots[15], "7");
    EXPECT_EQ(slots[21], "50");
    EXPECT_EQ(slots[22], "1");
    EXPECT_EQ(slots[39], "2/1/2");
    EXPECT_EQ(Encode::Decrypt(load.data.substr(load.data.find('*') + 1)), SaveText(999));

    Player idlePlayer{this, idleId};
    const Answer idleLoad = idlePlayer.Load();
    ASSERT_TRUE(idleLoad.Ok()) << idleLoad.data;
    EXPECT_EQ(LoadedSlots(idleLoad)[21], "n");
    EXPECT_TRUE(idlePlayer.Spend("startroutine", "0/1").Ok());
}

}  // namespace
}  // namespace Backend

namespace Backend {
namespace {

TEST_F(BackendTest, TheServersSettingsAreCheckedAndNeverEchoed) {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path file = folder_ / "settings.toml";
    const auto read = [&](const std::string& text, Settings& settings, std::string& error) {
        std::ofstream(file) << text;
        return ReadSettings(file, settings, error);
    };
    Settings settings;
    std::string error;
    ASSERT_TRUE(read("[cipher]\nbasic_key = \"" + KEY + "\"\niv = \"" + IV + "\"\n[developer]\ndebug_build = true\n",
                     settings, error))
        << error;
    EXPECT_EQ(settings.basicKey, KEY);
    EXPECT_TRUE(settings.debugBuild);

    const char* bad[] = {
        "[cipher]\nbasic_key = \"SecretButShort\"\n",
        "[cipher]\niv = \"00112233AABBCCDD\"\n",
        "[cipher]\ndynamic_key = \"has a space 1234\"\n",
        "[developer]\naccount_maker_code = \"SecretOfEighteen18\"\n",
        "[developer]\ndebug_build = \"yes\"\n",
        "[server]\nallow_plain_http = 1\n",
        "[cipher]\nproof = \"\"\n",
    };
    for (const char* text : bad) {
        const Settings before = settings;
        error.clear();
        EXPECT_FALSE(read(text, settings, error)) << text;
        EXPECT_EQ(settings.basicKey, before.basicKey);
        EXPECT_EQ(error.find("Secret"), std::string::npos) << "a secret is never repeated: " << error;
    }
}

}  // namespace
}  // namespace Backend
