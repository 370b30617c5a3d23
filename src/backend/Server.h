#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "rules/SecureRecord.h"

// The game's server: the endpoints that the game posts its forms to, over HTTP, with every account in one store.
namespace Backend {

struct ServerSettings {
    std::filesystem::path dataDir;                  ///< where the store lives
    std::string basicKey;                           ///< 16, 24 or 32 characters
    std::string iv;                                 ///< 16 characters
    std::string dynamicKey;                         ///< the built-in part of every session key
    std::string proof;                              ///< the fixed text that some session requests carry as their body
    std::string confirm;                            ///< the answer to a gift deletion that took eggs away
    std::string makerCode;                          ///< empty: no account maker
    std::string pricesToml;                         ///< the contents of the price file
    std::function<int64_t()> clock;                 ///< seconds since 1970, UTC; the system's clock when empty
    size_t maxBody = 512 * 1024;                    ///< the largest request taken
    size_t maxHeader = 16 * 1024;                   ///< the request line and its headers together
    std::chrono::milliseconds requestTime{10'000};  ///< for the whole of a request to arrive, headers and body
    std::chrono::milliseconds idleTime{5'000};      ///< that a kept-alive connection may wait for its next request
    int threads = 0;                                ///< that answer requests; 0 for two a core
    int64_t maxStorePages = 0;  ///< caps the store at that many pages of 4 KiB; 0 leaves it to the disk
    /// Told of every statement that the store runs, as each run ends, from the thread that ran it: its text and the
    /// steps it took. For the tests.
    std::function<void(std::string_view sql, int64_t steps)> statementWatcher;
};

class Server {
  public:
    /// Opens the store and reads the prices. Throws std::runtime_error with the reason when either fails.
    explicit Server(ServerSettings settings);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Port 0 takes a free one. A port that another server holds fails, with the reason in `error`.
    bool Bind(const std::string& host, int port, std::string& error);

    /// Serves until Stop(), on the calling thread.
    void Run();
    /// Serves on a thread of its own.
    void Start();
    /// Safe from any thread and from a signal's watcher; waits for the thread that Start() made.
    void Stop();

    int Port() const;
    /// "http://host:port/", where the endpoints are.
    std::string Url() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Starts a server on a free loopback port, serving on a thread of its own; nothing, with the reason, on failure.
std::unique_ptr<Server> StartLocalServer(ServerSettings settings, std::string& error);

/// Creates an account with that base and save directly in the store, as a new game would, and gives its identifier.
/// The save is the scrambled text that a sync carries. Throws std::runtime_error on failure.
std::string CreateAccountWithBase(const ServerSettings& settings, const Rules::SecureRecord& base,
                                  const std::string& save);

}  // namespace Backend
