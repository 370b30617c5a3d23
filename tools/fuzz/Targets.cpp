#include "fuzz/Targets.h"

#include <httplib.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "backend/Server.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/server/Spending.h"
#include "game/server/SyncReply.h"
#include "platform/FilePreferences.h"
#include "platform/HeadlessHttp.h"
#include "platform/Machine.h"
#include "rules/BattleVideo.h"
#include "rules/PriceTable.h"
#include "rules/SaveRecord.h"
#include "rules/SecureRecord.h"

namespace Fuzz {
namespace {

/// A promise about a result that did not hold: the fuzzer keeps the input.
void Require(bool holds) {
    if (!holds) std::abort();
}

/// Whatever reads, once written out, reads back the same.
void SaveRecord(std::string_view input) {
    if (const auto record = Rules::ParseSaveRecord(input)) {
        const std::string written = Rules::FormatSaveRecord(*record);
        const auto again = Rules::ParseSaveRecord(written);
        Require(again && Rules::FormatSaveRecord(*again) == written);
    }
}

void SecureRecord(std::string_view input) {
    for (const Rules::LoadMode mode : {Rules::PERSONAL, Rules::VIEWING, Rules::ATTACKING}) {
        if (const auto record = Rules::ParseSecureRecord(input, mode)) {
            const std::string written = Rules::FormatSecureRecord(*record);
            const auto again = Rules::ParseSecureRecord(written, mode);
            Require(again && Rules::FormatSecureRecord(*again) == written);
        }
    }
}

/// The table as the server sends it, and the file that the server reads it from.
void PriceTable(std::string_view input) {
    (void)Rules::ParsePriceTable(input);
    try {
        (void)Rules::ParsePriceTable(Rules::PriceTextFromToml(input));
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch)
        // A file that does not read is refused with its reason, as the server's start reports it.
    }
}

void BattleVideo(std::string_view input) {
    if (const auto video = Rules::ParseBattleVideo(input)) {
        const std::string written = Rules::WriteBattleVideo(*video);
        Require(Rules::ParseBattleVideo(written).has_value());
    }
    (void)Rules::ReadVideoPlayers(input);
    (void)Rules::ParseBattleReport(input);
}

/// The server's answers as the game reads them, the sync's friends, gifts and messages among them.
void ServerReply(std::string_view input) {
    static const std::unique_ptr<Machine> machine = [] {
        auto made = Machine::Headless(std::make_unique<HeadlessHttp>(), std::make_unique<MemoryPreferences>());
        made->Install([] { return 1.8e9; });
        return made;
    }();
    (void)SaveLoad::ParseLoadReply(input);
    (void)SaveLoad::ParseNewGameReply(input);
    (void)SaveLoad::ParseServerTime(input);
    Passive::SpendAnswer answer;
    (void)Passive::ParseSpendAnswer(std::string(input), answer);
    SaveLoad::ProcessSync("", input);
}

void Preferences(std::string_view input) {
    std::map<std::string, std::string> entries;
    if (FilePreferences::Parse(std::string(input), entries)) {
        std::map<std::string, std::string> again;
        Require(FilePreferences::Parse(FilePreferences::Format(entries), again) && again == entries);
    }
}

constexpr std::array<const char*, 25> ENDPOINTS{"newgame",          "load",          "recoverid",    "passwordreset",
                                                "checkemail",       "secureaccount", "sync",         "spendgems",
                                                "spendmoney",       "spendmana",     "startroutine", "setacceptingflag",
                                                "friend",           "search",        "viewmap",      "message",
                                                "messagedelete",    "deletegifts",   "randomdata",   "getmap",
                                                "changename",       "requestfight",  "sharebattle",  "deletebattle",
                                                "removerevengedata"};

/// The server on loopback, with one account that has a session, so that generated bodies get past the cipher.
struct LocalServer {
    std::unique_ptr<Backend::Server> server;
    std::unique_ptr<httplib::Client> client;

    LocalServer() {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lastroost-fuzz-server";
        std::filesystem::remove_all(folder);
        Config::basicKey = "BasicKey0123456789abcdefghijklmn";
        Config::iv = "0123456789abcdef";
        Config::dynamicKey = "DynamicKey16char";
        Backend::ServerSettings settings;
        settings.dataDir = folder;
        settings.basicKey = Config::basicKey;
        settings.iv = Config::iv;
        settings.dynamicKey = Config::dynamicKey;
        settings.proof = "proof";
        settings.confirm = "confirm";
        std::ifstream prices(PRICE_FILE);
        settings.pricesToml.assign(std::istreambuf_iterator<char>(prices), std::istreambuf_iterator<char>());
        std::string error;
        server = Backend::StartLocalServer(std::move(settings), error);
        Require(server != nullptr);
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
        const std::string reply = Post("newgame", "");
        Require(reply.starts_with("SUCCESS:"));
        const auto made = SaveLoad::ParseNewGameReply(SaveLoad::AESDecryptor(reply.substr(8), SaveLoad::AESBASIC));
        Require(made.has_value());
        SaveLoad::ID = made->id;
        SaveLoad::sessionToken = made->token;
    }

    std::string Post(const std::string& endpoint, const std::string& data) {
        const httplib::MultipartFormDataItems form{{"Data", data, "", ""},
                                                   {"binary", "", "binary", "application/octet-stream"}};
        const auto answer = client->Post("/" + endpoint + ".php", form);
        Require(answer && answer->status == 200);
        return answer->body;
    }
};

/// A request to the real server: the first byte picks the endpoint and whether the rest goes as it is or as a body
/// under the account's session. Every answer is a 200 with "SUCCESS:" or "ERROR:".
void ServerRequest(std::string_view input) {
    static LocalServer local;
    if (input.empty()) return;
    const auto pick = static_cast<unsigned char>(input[0]);
    const std::string endpoint = ENDPOINTS[pick % ENDPOINTS.size()];
    const std::string rest(input.substr(1));
    const std::string data = pick >= 128 ? SaveLoad::RequestEnvelope(rest) : rest;
    const std::string answer = local.Post(endpoint, data);
    Require(answer.starts_with("SUCCESS:") || answer.starts_with("ERROR:"));
}

constexpr std::array<Target, 7> TARGETS{{
    {"save-record", SaveRecord},
    {"secure-record", SecureRecord},
    {"price-table", PriceTable},
    {"battle-video", BattleVideo},
    {"server-reply", ServerReply},
    {"preferences", Preferences},
    {"server-request", ServerRequest},
}};

}  // namespace

std::span<const Target> Targets() { return TARGETS; }

const Target* FindTarget(std::string_view name) {
    for (const Target& target : TARGETS) {
        if (target.name == name) return &target;
    }
    return nullptr;
}

}  // namespace Fuzz
