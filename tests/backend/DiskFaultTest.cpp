// The server on a disk that fails under it: one sync of the store's log fails, play goes on, and then the power is
// cut. What a power cut keeps is modelled by a preloaded shim (tests/shims): only what a sync carried to the disk.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <regex>
#include <thread>

#include "BackendFixture.h"

namespace Backend {
namespace {

/// The server program on the failing disk, with the fixture's keys; `port_` is set once it listens.
struct FailingDisk {
    std::filesystem::path store;
    std::filesystem::path kept;  ///< what a power cut would leave of the store's files
    std::filesystem::path fail;  ///< made to fail the next sync of the log
    std::unique_ptr<Program> server;

    explicit FailingDisk(BackendTest& test)
        : store(test.folder_ / "store"), kept(test.folder_ / "kept"), fail(test.folder_ / "fail-next-sync") {
        std::filesystem::create_directories(kept);
        const std::filesystem::path config = test.folder_ / "settings.toml";
        std::ofstream(config) << fmt::format(
            "[cipher]\nbasic_key = \"{}\"\niv = \"{}\"\ndynamic_key = \"{}\"\nproof = \"{}\"\nconfirm = \"{}\"\n", KEY,
            IV, DYNAMIC, PROOF, CONFIRM);
        // A sanitised server would refuse a library loaded before its own run-time.
        const char* sanitiser = std::getenv("ASAN_OPTIONS");
        server = std::make_unique<Program>(
            std::vector<std::string>{"--data-dir", store.string(), "--config", config.string(), "--port", "0"},
            std::vector<std::string>{
                std::string("LD_PRELOAD=") + FAILING_SYNC,
                "ROOST_DISK_FOLDER=" + store.string(),
                "ROOST_DISK_KEPT=" + kept.string(),
                "ROOST_DISK_FAIL=" + fail.string(),
                "ASAN_OPTIONS=" + std::string(sanitiser != nullptr ? sanitiser : "") + ":verify_asan_link_order=0",
            });
        const std::string line = server->Line();
        std::smatch match;
        if (std::regex_search(line, match, std::regex("^listening on http://127\\.0\\.0\\.1:([0-9]+)/"))) {
            test.port_ = std::stoi(match[1]);
        } else {
            ADD_FAILURE() << "the server did not start: " << line;
        }
    }

    ~FailingDisk() {
        if (server) server->Stop(SIGKILL);
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    /// The server is gone at once, and the store is left as the disk held it.
    void CutThePower() {
        server->Stop(SIGKILL);
        server.reset();
        for (const char* name : {"roost.db", "roost.db-wal"}) {
            if (std::filesystem::exists(kept / name)) {
                std::filesystem::copy_file(kept / name, store / name,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        std::filesystem::remove(store / "roost.db-shm");
    }
};

/// Players who sync side by side as the game does: a fresh counter only after a reply, the same try again after a
/// failure. Each sync reports one coin minted.
struct Crowd {
    std::vector<Player> players;
    std::vector<int64_t> start;  ///< each one's money before the first sync
    std::vector<int> acknowledged;
    std::vector<int> faults;

    Crowd(BackendTest& test, size_t count) : acknowledged(count, 0), faults(count, 0) {
        for (size_t p = 0; p < count; ++p) {
            players.push_back(test.NewPlayer());
            start.push_back(players.back().Stored().base.money);
        }
    }

    /// Until each has had that many syncs acknowledged, or has tried four times as often.
    void Play(int syncs) {
        std::vector<std::thread> threads;
        threads.reserve(players.size());
        for (size_t p = 0; p < players.size(); ++p) threads.emplace_back([this, p, syncs] { PlayOne(p, syncs); });
        for (std::thread& thread : threads) thread.join();
    }

    void PlayOne(size_t p, int syncs) {
        Player& player = players[p];
        for (int tries = 0; tries < 4 * syncs && acknowledged[p] < syncs; ++tries) {
            SyncFields fields;
            fields.minted = 1;
            const Answer answer = player.Send("sync", SyncBody(player.request, fields));
            if (answer.Ok()) {
                ++player.request;
                ++acknowledged[p];
            } else if (answer.data == "storage fault") {
                ++faults[p];
            }
        }
    }
};

TEST_F(BackendTest, AfterAFailedSyncNothingIsAcknowledgedThatAPowerCutTakesBack) {
    FailingDisk disk(*this);
    ASSERT_NE(port_, 0);
    Crowd crowd(*this, 4);
    crowd.Play(10);
    std::ofstream(disk.fail) << 1;
    crowd.Play(40);
    EXPECT_FALSE(std::filesystem::exists(disk.fail)) << "no sync of the log failed";
    const int faults = std::accumulate(crowd.faults.begin(), crowd.faults.end(), 0);
    EXPECT_GT(faults, 0) << "the requests whose sync failed were answered as if it had not";
    // The disk fails again as the log is written out once more.
    std::ofstream(disk.fail) << 2;
    crowd.Play(70);
    EXPECT_FALSE(std::filesystem::exists(disk.fail)) << "the log was not synced twice";
    EXPECT_GT(std::accumulate(crowd.faults.begin(), crowd.faults.end(), 0), faults);

    disk.CutThePower();
    for (size_t p = 0; p < crowd.players.size(); ++p) {
        EXPECT_EQ(crowd.acknowledged[p], 70) << "player " << p << " was refused for good";
        // A sync answered "storage fault" may have been kept; sent again, it counts once.
        EXPECT_EQ(crowd.players[p].Stored().base.money - crowd.start[p], crowd.acknowledged[p]) << "player " << p;
    }
}

}  // namespace
}  // namespace Backend
