// What one request costs as the server fills up: a sync, a load, a search and an opponent list, each from one player
// with the server to itself, on a store of a thousand accounts and on one of a million. The figures should match:
//   lastroost-bench --benchmark_filter=Store
// Each reports the median and the fastest request of its run beside the mean. The store is read through once before
// the first request, as a server that has been running has it in the system's cache.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "BenchStore.h"
#include "rules/Cipher.h"

namespace {

/// The players that the requests come from, one each, so that a load's new session never meets a sync's.
enum Role : int { SYNCING, LOADING, SEARCHING, CHOOSING };

/// A server on a kept store, with its players loaded.
struct StoreWorld {
    std::unique_ptr<Backend::Server> server;
    std::vector<Bench::Session> sessions;

    explicit StoreWorld(int64_t accounts) {
        server = Bench::ServeWarmStore(Bench::KeptStore(accounts));
        for (int role = SYNCING; role <= CHOOSING; ++role) sessions.push_back(Bench::LoadPlayer(server->Port(), role));
    }
};

StoreWorld& TheWorld(int64_t accounts) {
    static std::map<int64_t, std::unique_ptr<StoreWorld>> worlds;
    std::unique_ptr<StoreWorld>& world = worlds[accounts];
    if (!world) world = std::make_unique<StoreWorld>(accounts);
    return *world;
}

/// Posts what `form` makes, one request after another on a kept-alive connection, and reports the spread.
template <typename MakeForm>
void Measure(benchmark::State& state, const std::string& path, MakeForm makeForm) {
    using Clock = std::chrono::steady_clock;
    StoreWorld& world = TheWorld(state.range(0));
    httplib::Client http("127.0.0.1", world.server->Port());
    http.set_tcp_nodelay(true);
    http.set_keep_alive(true);
    std::vector<double> times;
    for (auto _ : state) {
        const std::string form = makeForm(world);
        const Clock::time_point start = Clock::now();
        const auto reply = http.Post(path, httplib::MultipartFormDataItems{{"Data", form, "", ""}});
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!reply || !reply->body.starts_with("SUCCESS:")) {
            const std::string why = fmt::format("{} failed: {}", path, reply ? reply->body.substr(0, 60) : "no reply");
            state.SkipWithError(why.c_str());
            return;
        }
    }
    std::ranges::sort(times);
    if (times.empty()) return;
    state.counters["min_ms"] = times.front();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}

void StoreSync(benchmark::State& state) {
    Measure(state, "/sync.php", [](StoreWorld& world) { return Bench::NextSyncForm(world.sessions[SYNCING]); });
}

void StoreLoad(benchmark::State& state) {
    // Each load starts a new session of its own player; none of the others is touched.
    Measure(state, "/load.php",
            [](StoreWorld& world) { return Bench::BasicForm("/1.0/" + world.sessions[LOADING].id); });
}

void StoreSearch(benchmark::State& state) {
    // A name typed whole, with the names that the friends window already lists.
    const std::string name = "Player777";
    const std::string body = fmt::format("10%1%{}%{}Player513&Player514", name.size(), name);
    Measure(state, "/search.php",
            [&](StoreWorld& world) { return Bench::SessionForm(world.sessions[SEARCHING], body); });
}

void StoreRandomData(benchmark::State& state) {
    // What the hall of a player of the first rank asks for with a title fight open.
    Measure(state, "/randomdata.php",
            [](StoreWorld& world) { return Bench::SessionForm(world.sessions[CHOOSING], "1%4%2%1"); });
}

void Sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(Bench::SMALLSTORE)->Arg(Bench::LARGESTORE)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);
}

BENCHMARK(StoreSync)->Apply(Sizes);
BENCHMARK(StoreLoad)->Apply(Sizes);
BENCHMARK(StoreSearch)->Apply(Sizes);
BENCHMARK(StoreRandomData)->Apply(Sizes);

}  // namespace
