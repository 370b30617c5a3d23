#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "BackendFixture.h"
#include "rules/Cipher.h"

namespace Backend {
namespace {

constexpr std::string_view ENDPOINTS[] = {
    "newgame",
    "load",
    "recoverid",
    "passwordreset",
    "checkemail",
    "secureaccount",
    "sync",
    "spendgems",
    "spendmoney",
    "spendmana",
    "startroutine",
    "setacceptingflag",
    "friend",
    "search",
    "viewmap",
    "message",
    "messagedelete",
    "deletegifts",
    "randomdata",
    "getmap",
    "changename",
    "requestfight",
    "sharebattle",
    "deletebattle",
    "removerevengedata",
};

TEST_F(BackendTest, JunkOversizedAndWronglyKeyedRequestsChangeNothing) {
    ServerSettings settings = MakeSettings();
    settings.maxBody = 64 * 1024;
    StartServer(settings);
    Player hen = NewPlayer();
    hen.Name("Henny");
    Player fox = NewPlayer();
    fox.Name("Foxy");
    ASSERT_TRUE(hen.Send("friend", "2Foxy").Ok());
    const std::string before = Snapshot();

    const std::string wrongKey = "WrongKeyOfThirtyTwoLettersDigit0";
    const std::string head = Rules::Encipher(hen.id, KEY, IV, {1, 2, 3, 4, 5}).substr(0, Rules::ENVELOPEHEAD);
    const std::string bodies[] = {
        "0/4/", "2Foxy", PROOF, "1", "0/1^0^0^0^^^^^^0^0^0^0^^4/abcd", "8%passwordhen@roost.example",
    };
    std::vector<std::string> junk = {
        "",
        "junk",
        "AAAAAAAAAAAAAAAAAAAAAAAA",
        std::string(40, '='),
        std::string("\xff\xfe") + '\0' + " not text",
        Rules::Encipher("/1.0/" + hen.id, wrongKey, IV, {0, 0, 0, 0, 0}),
        head,                                                  // an envelope with no body
        head + Rules::Encipher("", KEY, IV, {0, 0, 0, 0, 0}),  // a body under the basic key
    };
    for (const std::string& body : bodies) {
        junk.push_back(head + Rules::Encipher(body, wrongKey, IV, {1, 1, 1, 1, 1}));
        junk.push_back(head +
                       Rules::Encipher(body, Rules::SessionKey("OldToken1", hen.id, DYNAMIC), IV, {1, 1, 1, 1, 1}));
    }
    for (const std::string_view endpoint : ENDPOINTS) {
        for (const std::string& data : junk) {
            if (endpoint == "newgame" && data.empty()) continue;  // a plain new game, which is its job
            const Answer answer = Post(std::string(endpoint), &data);
            EXPECT_TRUE(answer.status == "ERROR" || answer.http != 200) << endpoint << " took " << data;
            EXPECT_EQ(answer.data.find('\n'), std::string::npos);
        }
        if (endpoint != "newgame") {
            EXPECT_EQ(Post(std::string(endpoint), nullptr).status, "ERROR") << endpoint << " without Data";
        }
        const std::string huge(settings.maxBody + 1, 'A');
        EXPECT_NE(Post(std::string(endpoint), &huge).http, 200) << endpoint << " took an oversized form";
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(Post("nosuch", nullptr).http, 404);
}

TEST_F(BackendTest, AFullDiskGivesAnErrorNeverSuccess) {
    ServerSettings settings = MakeSettings();
    settings.maxStorePages = 40;
    StartServer(settings);
    std::vector<std::string> made;
    Answer last;
    for (int i = 0; i < 400; ++i) {
        last = Post("newgame", nullptr, KEY);
        if (!last.Ok()) break;
        made.push_back(last.data.substr(last.data.size() - 10));
    }
    ASSERT_EQ(last.status, "ERROR") << "the store never filled";
    EXPECT_EQ(last.data, "storage fault");
    ASSERT_FALSE(made.empty());
    // Every account that was acknowledged is there.
    Store store(folder_ / "store");
    for (const std::string& id : made) EXPECT_TRUE(LoadAccount(store, id)) << id;

    Player player{this, made.front()};
    const Account before = player.Stored();
    player.token = before.token;
    SyncFields fields;
    fields.minted = 100;
    fields.save = std::string(60'000, 's');
    const Answer sync = player.Send("sync", SyncBody(0, fields));
    EXPECT_EQ(sync.status, "ERROR");
    EXPECT_EQ(player.Stored().base.money, before.base.money) << "a sync that could not be stored credits nothing";
}

TEST_F(BackendTest, AKeptStatementInUseIsNotLentTwice) {
    Store store(folder_ / "kept");
    store.Execute("CREATE TABLE numbers (n INTEGER)");
    for (int n = 1; n <= 3; ++n) store.Prepare("INSERT INTO numbers (n) VALUES (?)").Bind(n).Run();
    // The same query inside the loop over its own rows, as a handler may run it, gets a statement of its own.
    Statement outer = store.Prepare("SELECT n FROM numbers WHERE n >= ? ORDER BY n");
    outer.Bind(1);
    std::vector<int64_t> pairs;
    while (outer.Step()) {
        Statement inner = store.Prepare("SELECT n FROM numbers WHERE n >= ? ORDER BY n");
        inner.Bind(outer.Int(0));
        while (inner.Step()) pairs.push_back(outer.Int(0) * 10 + inner.Int(0));
    }
    EXPECT_EQ(pairs, (std::vector<int64_t>{11, 12, 13, 22, 23, 33}));
    // Given back, the kept one starts afresh, with no binding left over.
    Statement again = store.Prepare("SELECT n FROM numbers WHERE n >= ? ORDER BY n");
    again.Bind(3);
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(again.Int(0), 3);
    EXPECT_FALSE(again.Step());
}

int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    const bool found = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    return found ? ntohs(address.sin_port) : 0;
}

TEST_F(BackendTest, KillingTheServerAtAnyMomentLosesNothingAcknowledged) {
    port_ = FreePort();
    ASSERT_NE(port_, 0);
    const auto startChild = [this] {
        const pid_t child = fork();
        if (child == 0) {
            try {
                Server server(MakeSettings());
                std::string error;
                if (!server.Bind("127.0.0.1", port_, error)) _exit(2);
                server.Run();
            } catch (...) {
                _exit(1);  // the parent sees the server never come up
            }
            _exit(0);
        }
        for (int tries = 0; tries < 500; ++tries) {
            httplib::Client probe("127.0.0.1", port_);
            if (probe.Get("/")) return child;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the server did not come up";
        return child;
    };

    pid_t child = startChild();
    Player player = NewPlayer();
    const int64_t start = player.Stored().base.money;
    int acknowledged = 0;
    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        std::atomic<bool> killed = false;
        std::thread killer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30 + random() % 150));
            kill(child, SIGKILL);
            killed = true;
        });
        // Syncs as the game sends them: a fresh counter only after a reply, the same try again after a failure.
        while (!killed) {
            SyncFields fields;
            fields.minted = 1;
            if (player.Send("sync", SyncBody(player.request, fields)).Ok()) {
                ++player.request;
                ++acknowledged;
            }
        }
        killer.join();
        waitpid(child, nullptr, 0);
        child = startChild();
        const int64_t credited = player.Stored().base.money - start;
        EXPECT_GE(credited, acknowledged) << "round " << round;
        EXPECT_LE(credited, acknowledged + 1) << "only the sync in flight may count unseen";
    }
    EXPECT_GT(acknowledged, 0);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace Backend
