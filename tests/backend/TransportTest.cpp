// The server as a crowd, a careless client and an attacker meet it on the wire: slow and idle connections, huge
// headers, many clients at once, and slow password hashing beside ordinary play.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "BackendFixture.h"
#include "backend/Store.h"
#include "rules/Cipher.h"
#include "rules/Encode.h"

namespace Backend {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::string UrlencodedPost(const std::string& endpoint, const std::string& data) {
    std::string escaped;
    for (const char c : data) {
        escaped += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    const std::string body = "Data=" + escaped;
    return "POST /" + endpoint +
           ".php HTTP/1.1\r\nHost: roost\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// The reply's body, deciphered.
std::string Unsealed(const std::string& reply, const std::string& key) {
    std::string body = reply.substr(reply.find("\r\n\r\n") + 4);
    if (!body.starts_with("SUCCESS:")) return body;
    return Rules::Decipher(body.substr(8), key, IV).value_or("<undecipherable>");
}

/// A thread that is told to end and joined however the test leaves.
struct Background {
    std::atomic<bool> done = false;
    std::vector<std::thread> threads;

    ~Background() {
        done = true;
        for (std::thread& thread : threads) thread.join();
    }
};

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

/// The middle of the times, and the longest.
std::pair<double, double> MedianAndLongest(std::vector<double> times) {
    std::ranges::sort(times);
    return {times[times.size() / 2], times.back()};
}

/// The middle time of twenty syncs of the player, one after another, each of which must be answered.
double MedianSync(Player& player) {
    std::vector<double> times;
    for (int i = 0; i < 20; ++i) {
        const Clock::time_point start = Clock::now();
        const Answer synced = player.Send("sync", SyncBody(player.request, {}));
        times.push_back(Milliseconds(Clock::now() - start));
        EXPECT_TRUE(synced.Ok()) << synced.data;
        ++player.request;
    }
    return MedianAndLongest(times).first;
}

TEST_F(BackendTest, SlowAndIdleClientsHoldUpNobodyAndAreCutOff) {
    ServerSettings settings = MakeSettings();
    settings.requestTime = 1500ms;
    settings.idleTime = 1500ms;
    StartServer(settings);
    Player player = NewPlayer();

    // Many more than there are cores: 64 clients trickle a request a byte at a time, 200 connect and say nothing.
    std::vector<std::unique_ptr<Socket>> idle;
    std::vector<std::unique_ptr<Socket>> slow;
    idle.reserve(200);
    slow.reserve(64);
    for (int i = 0; i < 200; ++i) idle.push_back(std::make_unique<Socket>(port_));
    for (int i = 0; i < 64; ++i) {
        slow.push_back(std::make_unique<Socket>(port_));
        slow.back()->Send("POST /sync.php HTTP/1.1\r\n");
    }
    const Clock::time_point trickleStart = Clock::now();
    Background trickler;
    trickler.threads.emplace_back([&] {
        for (int round = 0; round < 40 && !trickler.done; ++round) {
            for (const auto& socket : slow) socket->Send("X");
            std::this_thread::sleep_for(100ms);
        }
    });

    Socket honest(port_);
    for (int i = 0; i < 10; ++i) {
        const Clock::time_point start = Clock::now();
        ASSERT_TRUE(honest.Send(MultipartPost("sync", player.Envelope(SyncBody(player.request, {})))));
        const std::string reply = honest.Reply();
        ASSERT_FALSE(reply.empty()) << "no reply to sync " << i;
        EXPECT_TRUE(Unsealed(reply, player.Key()).find("ERROR") == std::string::npos) << reply;
        EXPECT_LT(Milliseconds(Clock::now() - start), 1000) << "sync " << i;
        ++player.request;
    }

    // However steadily it trickles, a request has its deadline, and an idle connection its wait.
    std::this_thread::sleep_until(trickleStart + 2500ms);
    int slowOpen = 0;
    int idleOpen = 0;
    for (const auto& socket : slow) slowOpen += socket->Closed() ? 0 : 1;
    for (const auto& socket : idle) idleOpen += socket->Closed() ? 0 : 1;
    EXPECT_EQ(slowOpen, 0);
    EXPECT_EQ(idleOpen, 0);
}

TEST_F(BackendTest, AnOversizedHeaderSectionIsRefusedWithoutBeingKept) {
    StartServer();
    const int64_t before = ResidentKilobytes();
    Socket socket(port_);
    socket.Send("POST /load.php HTTP/1.1\r\nHost: roost\r\n");
    const std::string line = "X-Filler: " + std::string(1000, 'a') + "\r\n";
    // 64 MB of header lines; the server stops reading long before they end.
    for (int i = 0; i < 64 * 1024 && socket.Send(line); ++i) {
    }
    socket.Send("Content-Length: 0\r\n\r\n");
    const std::string reply = socket.Reply();
    EXPECT_FALSE(reply.starts_with("HTTP/1.1 200")) << reply.substr(0, 200);
    EXPECT_LT(ResidentKilobytes() - before, 16 * 1024) << "kilobytes kept";

    // A header section within the limit is served as ever.
    Player player = NewPlayer();
    EXPECT_TRUE(player.Load().Ok());
}

TEST_F(BackendTest, ACrowdIsServedOnKeptAliveConnectionsWithoutStalls) {
    StartServer();
    constexpr int CLIENTS = 32;
    constexpr int REQUESTS = 30;
    std::vector<Player> players;
    players.reserve(CLIENTS);
    for (int i = 0; i < CLIENTS; ++i) players.push_back(NewPlayer());

    // A crowd arriving at once finds room in the backlog: no connection waits for a second try.
    std::vector<std::unique_ptr<Socket>> crowd;
    crowd.reserve(256);
    double slowestConnect = 0;
    for (int i = 0; i < 256; ++i) {
        const Clock::time_point start = Clock::now();
        crowd.push_back(std::make_unique<Socket>(port_));
        slowestConnect = std::max(slowestConnect, Milliseconds(Clock::now() - start));
    }
    // A connection that found the backlog full would be tried again only after a second.
    EXPECT_LT(slowestConnect, 900);

    // Each client keeps one connection for all its syncs, the first in the urlencoded form.
    std::vector<std::vector<double>> times(CLIENTS);
    std::vector<int> answered(CLIENTS, 0);
    std::vector<std::thread> clients;
    clients.reserve(CLIENTS);
    for (int c = 0; c < CLIENTS; ++c) {
        clients.emplace_back([&, c] {
            Player& player = players[static_cast<size_t>(c)];
            Socket socket(port_);
            for (int i = 0; i < REQUESTS; ++i) {
                const Clock::time_point start = Clock::now();
                const std::string data = player.Envelope(SyncBody(player.request, {}));
                if (!socket.Send(i == 0 ? UrlencodedPost("sync", data) : MultipartPost("sync", data))) return;
                const std::string reply = socket.Reply();
                if (reply.empty() || Unsealed(reply, player.Key()).find("ERROR") != std::string::npos) return;
                times[static_cast<size_t>(c)].push_back(Milliseconds(Clock::now() - start));
                ++player.request;
                ++answered[static_cast<size_t>(c)];
            }
        });
    }
    for (std::thread& client : clients) client.join();
    std::vector<double> all;
    for (int c = 0; c < CLIENTS; ++c) {
        EXPECT_EQ(answered[static_cast<size_t>(c)], REQUESTS) << "client " << c << " lost its connection";
        all.insert(all.end(), times[static_cast<size_t>(c)].begin(), times[static_cast<size_t>(c)].end());
    }
    ASSERT_FALSE(all.empty());
    EXPECT_LT(MedianAndLongest(all).second, 2000) << "a stall";
    for (const Player& player : players) EXPECT_EQ(player.Stored().sync.request, REQUESTS - 1);
}

TEST_F(BackendTest, RequestsAreReadAndAnsweredWhileTheStoreIsBusy) {
    StartServer();
    constexpr int CROWD = 64;  // many more than the threads that read requests
    std::vector<Player> players;
    players.reserve(CROWD);
    for (int i = 0; i < CROWD; ++i) players.push_back(NewPlayer());

    // Another writer holds the store, so every transaction waits for it.
    auto writer = std::make_unique<Store>(folder_ / "store");
    writer->Begin();
    std::atomic<int> synced = 0;
    std::vector<std::thread> crowd;
    crowd.reserve(CROWD);
    for (const Player& player : players) {
        crowd.emplace_back([&] { synced += player.Send("sync", SyncBody(player.request, {})).Ok() ? 1 : 0; });
    }
    std::this_thread::sleep_for(300ms);
    // A request that needs nothing of the store is still read and answered at once.
    const Clock::time_point start = Clock::now();
    const std::string junk = "not a request of any session";
    EXPECT_EQ(Post("sync", &junk).data, "bad data");
    EXPECT_LT(Milliseconds(Clock::now() - start), 250);

    writer->Rollback();
    writer.reset();
    for (std::thread& client : crowd) client.join();
    EXPECT_EQ(synced, CROWD) << "every sync is served once the store is free";
}

TEST_F(BackendTest, ARequestThatFindsItsAccountChangedMeanwhileBuildsOnTheChange) {
    StartServer();
    // Two syncs that each mint and carry a save with an offer bought, as one player's game would send them one after
    // the other: the second credits its minting again, but not the offer.
    SyncFields fields;
    fields.minted = 1;
    fields.save = SaveText(999, {1});
    Player alone = NewPlayer();
    const Account aloneBefore = alone.Stored();
    for (int request = 0; request < 2; ++request) ASSERT_TRUE(alone.Send("sync", SyncBody(request, fields)).Ok());
    const Account aloneAfter = alone.Stored();

    // Another writer holds the store, so both syncs are read, with the account as it was, before either is
    // transacted: the second must find its account as the first left it.
    Player player = NewPlayer();
    const Account before = player.Stored();
    auto writer = std::make_unique<Store>(folder_ / "store");
    writer->Begin();
    std::atomic<int> synced = 0;
    const auto sync = [&](int request) { synced += player.Send("sync", SyncBody(request, fields)).Ok() ? 1 : 0; };
    std::thread first(sync, 0);
    std::this_thread::sleep_for(200ms);
    std::thread second(sync, 1);
    std::this_thread::sleep_for(200ms);
    writer->Rollback();
    writer.reset();
    first.join();
    second.join();
    EXPECT_EQ(synced, 2);
    const Account after = player.Stored();
    EXPECT_EQ(after.base.money - before.base.money, aloneAfter.base.money - aloneBefore.base.money) << "minted";
    EXPECT_EQ(after.base.gems - before.base.gems, aloneAfter.base.gems - aloneBefore.base.gems) << "the offer";
}

TEST_F(BackendTest, PasswordHashingHoldsUpNoOtherPlayer) {
    StartServer();
    Player player = NewPlayer();
    // One log-in alone, for the time that a hash takes on this machine.
    const Clock::time_point alone = Clock::now();
    const std::string attempt = Basic("8%passwordnobody@roost.example");
    ASSERT_EQ(Post("recoverid", &attempt).data, "NOT_FOUND");
    const double hashTime = Milliseconds(Clock::now() - alone);

    // Eight clients try log-ins with fresh addresses while the player syncs.
    Background guessers;
    for (int g = 0; g < 8; ++g) {
        guessers.threads.emplace_back([&, g] {
            for (int i = 0; i < 200 && !guessers.done; ++i) {
                const std::string guess = Basic(fmt::format("8%password{}x{}@roost.example", g, i));
                Post("recoverid", &guess);
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(2 * hashTime));
    const double medianSync = MedianSync(player);
    // Queued behind the hashes, a sync would wait for several of them.
    EXPECT_LT(medianSync, hashTime) << "one hash takes " << hashTime << " ms";
}

TEST_F(BackendTest, SecuringAccountsHoldsUpNoOtherPlayer) {
    StartServer();
    Player player = NewPlayer();
    // One account secured alone, for the time that a hash takes on this machine.
    Player first = NewPlayer();
    const Clock::time_point alone = Clock::now();
    ASSERT_TRUE(first.Send("secureaccount", "8%passwordfirst@roost.example").Ok());
    const double hashTime = Milliseconds(Clock::now() - alone);

    // Many more sessions than the server has threads secure their accounts at once, each from a machine of its own,
    // so that no throttle of one machine or one account turns them away.
    constexpr int SENDERS = 64;
    constexpr int SESSIONS = 4;
    std::vector<Player> sessions;
    sessions.reserve(SENDERS * SESSIONS);
    for (int i = 0; i < SENDERS * SESSIONS; ++i) sessions.push_back(NewPlayer());
    std::atomic<int> secured = 0;
    Background senders;
    for (int s = 0; s < SENDERS; ++s) {
        senders.threads.emplace_back([&, s] {
            for (int i = 0; !senders.done; i = (i + 1) % SESSIONS) {
                const Player& session = sessions[static_cast<size_t>(s) * SESSIONS + static_cast<size_t>(i)];
                const std::string machine = fmt::format("10.0.{}.{}", s, i + 1);
                const Answer answer = PostFrom("127.0.0.1", "secureaccount",
                                               session.Envelope(fmt::format("8%password{}@roost.example", session.id)),
                                               session.Key(), machine);
                if (answer.Ok()) ++secured;
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(2 * hashTime));
    const double medianSync = MedianSync(player);
    senders.done = true;
    // Queued behind the hashes, a sync would wait for several of them.
    EXPECT_LT(medianSync, hashTime) << "one hash takes " << hashTime << " ms";
    EXPECT_GT(secured.load(), 0) << "securing still works meanwhile";
}

TEST_F(BackendTest, AProxyThatAddsItsOwnForwardedLineNamesTheClient) {
    StartServer();
    // A proxy may add its line of "X-Forwarded-For" below the one the client sent, rather than extend it: the two are
    // one list, and the client's own entries are not believed.
    const std::string reset = Basic("nobody@roost.example");
    int refused = 0;
    for (int i = 0; i < 12; ++i) {
        std::string request = UrlencodedPost("passwordreset", reset);
        const std::string lines = fmt::format("X-Forwarded-For: 10.0.0.{}\r\nX-Forwarded-For: 203.0.113.7\r\n", i + 1);
        request.insert(request.find("\r\n") + 2, lines);
        Socket socket(port_);
        ASSERT_TRUE(socket.Send(request));
        refused += socket.Reply().ends_with("ERROR:try later") ? 1 : 0;
    }
    EXPECT_EQ(refused, 2) << "one client, whatever it says it forwards, asks for ten resets an hour";
}

TEST_F(BackendTest, ASaveThatDoesNotReadIsRefusedAndNeverReplacesTheBase) {
    StartServer();
    Player player = NewPlayer();
    SyncFields fields;
    fields.minted = 40;
    ASSERT_TRUE(player.Send("sync", SyncBody(player.request++, fields)).Ok());
    const std::string before = Snapshot();

    // A save is what the next load builds the base from: one that would not read there is refused here.
    const std::string whole = SaveText(999);
    for (const std::string& save : {std::string("hello"), whole.substr(0, whole.size() / 2), whole + "/junk"}) {
        SyncFields damaged;
        damaged.minted = 5;
        damaged.save = save;
        const Answer answer = player.Send("sync", SyncBody(player.request, damaged));
        EXPECT_EQ(answer.status, "ERROR") << save;
        EXPECT_EQ(answer.data, "damaged save") << "a reason the game shows as a failure, not a lost session";
    }
    EXPECT_EQ(Snapshot(), before);
    const Answer loaded = player.Load();
    ASSERT_TRUE(loaded.Ok()) << loaded.data;
    EXPECT_EQ(Encode::Decrypt(loaded.data.substr(loaded.data.find('*') + 1)), whole);

    // A stored save cut short on the disk is a fault, not a game that never reached the save point: the base is not
    // started over, and the save goes to the game as it is, for the game to warn of.
    std::optional<Account> kept;
    {
        Store store(folder_ / "store");
        store.Prepare("UPDATE accounts SET save = substr(save, 1, length(save) / 2) WHERE id = ?")
            .Bind(player.id)
            .Run();
        kept = LoadAccount(store, player.id);
    }
    const Answer damagedLoad = player.Load();
    ASSERT_TRUE(damagedLoad.Ok()) << damagedLoad.data;
    EXPECT_EQ(damagedLoad.data.substr(damagedLoad.data.find('*') + 1), kept->save);
    Store store(folder_ / "store");
    const std::optional<Account> after = LoadAccount(store, player.id);
    EXPECT_EQ(after->save, kept->save);
    EXPECT_EQ(after->base.money, kept->base.money);
    EXPECT_EQ(after->base.objects, kept->base.objects);
}

}  // namespace
}  // namespace Backend
