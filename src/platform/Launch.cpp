/*
 * Starts programs detached from the game, holding the caller only until the exec has worked or
 * failed, and separately looks a name up on the PATH without starting it.
 */
#include "platform/Launch.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"

bool Launch(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // Built before the fork, because allocating is not safe in the child. The pointers borrow the
    // strings of argv, and execvp needs the null at the end.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    // The program is started from a short-lived child, so that it is never our zombie. A pipe closed by the exec
    // tells us whether the exec went through.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // Only calls that are safe between fork and exec from here on.
        if (fork() != 0) _exit(0);
        setsid();
        // Marks the files rather than closing them, so the pipe stays open to report a failed
        // exec.
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        execvp(args[0], args.data());
        const int error = errno;
        [[maybe_unused]] const ssize_t ignored = write(report[1], &error, sizeof error);
        _exit(127);
    }
    // With our own write end open, the read below would never see the end of the pipe.
    close(report[1]);
    waitpid(child, nullptr, 0);
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    // Nothing read means the pipe closed without an errno being written.
    if (got == 0) return true;
    Log("Could not start {}: {}", argv[0], got == sizeof error ? std::strerror(error) : "it did not report");
    return false;
}

bool IsOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr || program.empty() || program.find('/') != std::string_view::npos) return false;
    std::string_view folders = path;
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
        // An empty entry, as between the colons of "/bin::/usr/bin", is skipped rather than taken
        // as the current folder.
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}
