#include "app/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::unique_ptr<DataFolder> DataFolder::Open(const std::filesystem::path& path, std::string& error) {
    std::error_code failure;
    const bool made = std::filesystem::create_directories(path, failure);
    if (failure) {
        error = fmt::format("cannot make the data folder {}: {}", path.string(), failure.message());
        return nullptr;
    }
    if (made) std::filesystem::permissions(path, std::filesystem::perms::owner_all, failure);

    // A lock file left by an earlier game opens even where the folder itself no longer takes new files, and saves
    // are written beside it.
    if (access(path.c_str(), W_OK | X_OK) != 0) {
        error = fmt::format("cannot write to the data folder {}: {}", path.string(), std::strerror(errno));
        return nullptr;
    }
    // The browser and other programs we start must not inherit the lock.
    const std::filesystem::path lockFile = path / "lock";
    const int lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) {
        error = fmt::format("cannot write to the data folder {}: {}", path.string(), std::strerror(errno));
        return nullptr;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(lock);
        error = reason == EWOULDBLOCK
                    ? fmt::format("another copy of the game is already using {}", path.string())
                    : fmt::format("cannot lock the data folder {}: {}", path.string(), std::strerror(reason));
        return nullptr;
    }
    return std::unique_ptr<DataFolder>(new DataFolder(path, lock));
}

DataFolder::~DataFolder() { close(lock_); }
