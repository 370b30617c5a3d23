// lastroost-server: the game's server for several players, on loopback unless told otherwise.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Options.h"
#include "app/Paths.h"
#include "app/ServerStart.h"
#include "app/Settings.h"
#include "backend/Server.h"

namespace {

constexpr std::string_view PROGRAM = "lastroost-server";

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("The Last Roost game server", std::string(PROGRAM));
    // A folder below the game's own default, the same "server" folder that the game gives its
    // embedded server when both use defaults.
    std::filesystem::path dataFolder = Paths::DefaultDataFolder() / "server";
    std::filesystem::path config;
    std::string host = "127.0.0.1";
    int port = 8880;
    command.add_option("--data-dir", dataFolder, "Where the accounts are stored")->type_name("DIR");
    command.add_option("--config", config, "Settings that override the game's own")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    command.add_option("--host", host, "The address to listen on; loopback by default")->type_name("H");
    command.add_option("--port", port, "The port to listen on; 0 takes a free one")
        ->type_name("N")
        ->check(CLI::Range(0, 65535));
    if (const std::optional<int> status = ParseCommandLine(command, argc, argv)) return *status;

    // LoadSettings wants the game's options. Just the config file is filled in, so the settings
    // files alone decide the values.
    GameOptions options;
    options.config = config;
    Settings settings;
    std::string error;
    if (!LoadSettings(options, settings, error)) return Refuse(PROGRAM, error, 2);

    // SIGTERM and SIGINT are taken by a watcher thread, so the server stops between requests.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    // This has to come before any thread is started: a new thread inherits the mask of its maker,
    // and a thread with these signals unblocked could be ended by one before sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);

    std::unique_ptr<Backend::Server> server;
    try {
        Backend::ServerSettings serverSettings;
        // Bad settings end with status 2, as a bad command line does; a failure to build or bind
        // the server ends with 1.
        if (!ServerSettingsFrom(settings, dataFolder, serverSettings, error)) return Refuse(PROGRAM, error, 2);
        server = std::make_unique<Backend::Server>(std::move(serverSettings));
    } catch (const std::exception& failure) {
        return Refuse(PROGRAM, failure.what(), 1);
    }
    if (!server->Bind(host, port, error)) return Refuse(PROGRAM, error, 1);

    // Started before the watcher, which may stop it at once: a signal that comes meanwhile waits, blocked.
    server->Start();
    // The thread uses `stopping` and `server` by reference, so both must live until the join
    // below.
    std::thread watcher([&] {
        int signal = 0;
        sigwait(&stopping, &signal);
        server->Stop();
    });
    fmt::print("listening on {}\n", server->Url());
    // Output to a pipe or file is buffered, so without the flush a program waiting for this line
    // might not see it while the server runs.
    std::fflush(stdout);
    // The main thread rests here until a signal has come and Stop has returned; the server is
    // destroyed after that, when the watcher no longer uses it.
    watcher.join();
    server.reset();
    return 0;
}
