// A late base's sync over loopback from 8 clients at once, beside the floor under it: a post of the same size to a
// handler that does nothing but commit it to SQLite. On a shared machine the two are best compared with their runs
// interleaved: lastroost-bench --benchmark_filter=Sync --benchmark_enable_random_interleaving=true
//
// SyncCrowd loads the real server on a store of a million accounts as a crowd does: 1, 8, 32 and 512 players, each from
// an address of its own on a connection it keeps alive, posting a late base's sync one after another. It reports syncs
// a second, the median, the 99th percentile and the longest wait.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "BenchStore.h"
#include "backend/Server.h"

namespace {

constexpr int CLIENTS = 8;
constexpr int CROWD = 512;
/// The floor posts as a sync of this number would, one of as many digits as the syncs reach in a run.
constexpr int FLOORREQUEST = 10000;

std::filesystem::path Scratch(std::string_view name) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("roost-bench-{}-{}", getpid(), name);
    std::filesystem::remove_all(folder);
    return folder;
}

using Client = Bench::Session;
using Bench::SyncForm;

/// The game's server on a copy of the kept store of a million accounts, with its crowd of bench players of a late base
/// in session. A copy, so that no other benchmark's server shares the file and every run starts from the same store.
struct SyncWorld {
    std::filesystem::path folder = Scratch("sync");
    std::unique_ptr<Backend::Server> server;
    std::array<Client, CROWD> clients;
    std::string save = Bench::LateSave();

    SyncWorld() {
        static_assert(CROWD <= Bench::PLAYERS);
        std::filesystem::copy(Bench::KeptStore(Bench::LARGESTORE), folder, std::filesystem::copy_options::recursive);
        server = Bench::ServeWarmStore(folder);
        for (int player = 0; player < CROWD; ++player) {
            clients[static_cast<size_t>(player)] = Bench::LoadPlayer(server->Port(), player);
        }
    }

    ~SyncWorld() {
        server.reset();
        std::filesystem::remove_all(folder);
    }
};

/// A client of player `player` that connects from an address of its own, 127.1.x.y, as the players of a crowd do: the
/// server bounds what one address may hold.
httplib::Client PlayerClient(const SyncWorld& world, int player) {
    httplib::Client http("127.0.0.1", world.server->Port());
    http.set_tcp_nodelay(true);
    http.set_socket_options([player](int socket) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(0x7f010001U + static_cast<uint32_t>(player));
        // Without it the player connects from 127.0.0.1 with the others, and the server's bound for one address
        // may turn it away.
        if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0) perror("bench: bind");
    });
    return http;
}

/// Both sides are measured the same way: warmed up first, then five runs of at least two seconds each, whose spread
/// the report gives. Each world is made once and serves every run, so no run pays for a cold store.
benchmark::internal::Benchmark* Measured(benchmark::internal::Benchmark* bench) {
    return bench->Threads(CLIENTS)->UseRealTime()->MinWarmUpTime(1)->MinTime(2)->Repetitions(5)->Unit(
        benchmark::kMillisecond);
}

SyncWorld& TheSyncWorld() {
    static SyncWorld world;
    return world;
}

void Sync(benchmark::State& state) {
    // Made by the first thread to ask; the others wait for it.
    SyncWorld& world = TheSyncWorld();
    Client& client = world.clients[static_cast<size_t>(state.thread_index())];
    httplib::Client http = PlayerClient(world, state.thread_index());
    size_t posted = 0;
    for (auto _ : state) {
        const std::string form = SyncForm(client, world.save);
        posted = form.size();
        const auto reply = http.Post("/sync.php", httplib::MultipartFormDataItems{{"Data", form, "", ""}});
        if (!reply || !reply->body.starts_with("SUCCESS:")) {
            state.SkipWithError("the sync failed");
            break;
        }
        ++client.request;
    }
    // Each player posts as much: the average over them is the size of one post.
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(posted), benchmark::Counter::kAvgThreads);
}
BENCHMARK(Sync)->Apply([](benchmark::internal::Benchmark* bench) { Measured(bench); });

/// Each player posts its syncs on one kept-alive connection, and times each from the post to the whole reply.
void SyncCrowd(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    static std::mutex timesLock;
    static std::vector<double> times;
    if (state.thread_index() == 0) {
        const std::lock_guard lock(timesLock);
        times.clear();
    }
    SyncWorld& world = TheSyncWorld();
    Client& client = world.clients[static_cast<size_t>(state.thread_index())];
    httplib::Client http = PlayerClient(world, state.thread_index());
    http.set_keep_alive(true);
    // A slow answer is measured, not given up on.
    http.set_read_timeout(std::chrono::seconds(60));
    std::vector<double> mine;
    for (auto _ : state) {
        const std::string form = SyncForm(client, world.save);
        const Clock::time_point start = Clock::now();
        const auto reply = http.Post("/sync.php", httplib::MultipartFormDataItems{{"Data", form, "", ""}});
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!reply || !reply->body.starts_with("SUCCESS:")) {
            state.SkipWithError("the sync failed");
            break;
        }
        ++client.request;
    }
    state.SetItemsProcessed(state.iterations());
    {
        const std::lock_guard lock(timesLock);
        times.insert(times.end(), mine.begin(), mine.end());
    }
    state.counters["bytes"] =
        benchmark::Counter(static_cast<double>(SyncForm(client, world.save).size()), benchmark::Counter::kAvgThreads);
    // The first player reports the times of all; the others' counters stay 0, so the sums are its own.
    if (state.thread_index() != 0) return;
    // The others add their times after their loops too: wait until every one has.
    for (int tries = 0; tries < 1000; ++tries) {
        {
            const std::lock_guard lock(timesLock);
            if (times.size() >= static_cast<size_t>(state.iterations()) * static_cast<size_t>(state.threads())) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::lock_guard lock(timesLock);
    std::ranges::sort(times);
    if (times.empty()) return;
    state.counters["p50_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(SyncCrowd)
    ->Threads(1)
    ->Threads(8)
    ->Threads(32)
    ->Threads(CROWD)
    ->UseRealTime()
    ->MinWarmUpTime(1)
    ->MinTime(2)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

/// A server whose only handler stores what it is posted.
struct FloorWorld {
    std::filesystem::path folder = Scratch("floor");
    sqlite3* db = nullptr;
    std::mutex writing;
    httplib::Server http;
    std::thread thread;
    int port = 0;
    std::string save = Bench::LateSave();

    FloorWorld() {
        std::filesystem::create_directories(folder);
        sqlite3_open((folder / "floor.db").c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE posts (body TEXT)",
                     nullptr, nullptr, nullptr);
        http.set_tcp_nodelay(true);
        http.set_socket_options([](socket_t socket) {
            int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        http.Post("/floor.php", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string body = request.get_file_value("Data").content;
            const std::lock_guard lock(writing);
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(db, "INSERT INTO posts (body) VALUES (?)", -1, &insert, nullptr);
            sqlite3_bind_text(insert, 1, body.data(), static_cast<int>(body.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_finalize(insert);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            response.set_content("SUCCESS:", "text/plain");
        });
        port = http.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http.listen_after_bind(); });
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~FloorWorld() {
        http.stop();
        thread.join();
        sqlite3_close(db);
        std::filesystem::remove_all(folder);
    }
};

FloorWorld& TheFloorWorld() {
    static FloorWorld world;
    return world;
}

void SyncFloor(benchmark::State& state) {
    FloorWorld& world = TheFloorWorld();
    httplib::Client http("127.0.0.1", world.port);
    http.set_tcp_nodelay(true);
    // The client's share of a sync: the same form is enciphered afresh for every post.
    Client client{"abcdefghij", "abcdefghi", FLOORREQUEST};
    for (auto _ : state) {
        const std::string form = SyncForm(client, world.save);
        const auto reply = http.Post("/floor.php", httplib::MultipartFormDataItems{{"Data", form, "", ""}});
        if (!reply) {
            state.SkipWithError("the post failed");
            break;
        }
    }
    state.counters["bytes"] =
        benchmark::Counter(static_cast<double>(SyncForm(client, world.save).size()), benchmark::Counter::kAvgThreads);
}
BENCHMARK(SyncFloor)->Apply([](benchmark::internal::Benchmark* bench) { Measured(bench); });

}  // namespace
