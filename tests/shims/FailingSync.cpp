// A failing disk for the server's tests, preloaded into the server program with LD_PRELOAD.
//
// Beside each file of the store it keeps what a power cut would leave of it: what a sync has carried to the disk, and
// nothing else. When told to, one sync of the store's log fails as a failing disk's does on Linux: the writes that it
// should have carried are lost for good (the system counts their pages as written, so no later sync carries them),
// and every descriptor that was open on the file is told of the error once, at its next sync, while one opened after
// it never is.
//
//   ROOST_DISK_FOLDER  the store's folder; other files are left alone, and so is the shared-memory index
//   ROOST_DISK_KEPT    the folder that receives what a power cut keeps: a file of the same name for each one
//   ROOST_DISK_FAIL    a file whose presence fails the next syncs of the log, as many as it says (one when it says
//                      nothing); it is removed once they have failed
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

/// Bytes written since the last sync, up to `end`, or to the end of the file when it is -1.
struct Range {
    off_t start = 0;
    off_t end = -1;
};

/// One file of the store, known by its inode.
struct Kept {
    std::string shadow;  ///< what a power cut leaves of it
    bool log = false;
    std::vector<Range> dirty;
    int errors = 0;  ///< syncs failed so far
};

/// A descriptor, and the errors of its file that it has been told of.
struct Descriptor {
    ino_t inode = 0;
    int seen = 0;
};

struct Disk {
    std::mutex mutex;
    std::string folder;
    std::string kept;
    std::string fail;
    std::map<ino_t, Kept> files;
    std::map<ino_t, bool> others;  // inodes seen that are not the store's
    std::map<int, Descriptor> descriptors;
};

Disk& TheDisk() {
    // Never destroyed: the server's threads may still write while the process ends.
    static Disk* disk = [] {
        auto* made = new Disk;
        const char* folder = std::getenv("ROOST_DISK_FOLDER");
        const char* kept = std::getenv("ROOST_DISK_KEPT");
        const char* fail = std::getenv("ROOST_DISK_FAIL");
        made->folder = folder != nullptr ? std::string(folder) + "/" : "";
        made->kept = kept != nullptr ? kept : "";
        made->fail = fail != nullptr ? fail : "";
        return made;
    }();
    return *disk;
}

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using WriteCall = ssize_t (*)(int, const void*, size_t);
using PwriteCall = ssize_t (*)(int, const void*, size_t, off_t);
using TruncateCall = int (*)(int, off_t);
using SyncCall = int (*)(int);

ssize_t RealPwrite(int fd, const void* data, size_t size, off_t at) {
    static const auto call = Next<PwriteCall>("pwrite");
    return call(fd, data, size, at);
}

// The shim's own descriptors close past it: its lock is held then.
int RealClose(int fd) {
    static const auto call = Next<SyncCall>("close");
    return call(fd);
}

int RealUnlink(const char* path) {
    static const auto call = Next<int (*)(const char*)>("unlink");
    return call(path);
}

/// Counts one failure off the file that asks for them.
void Countdown(const std::string& fail) {
    std::array<char, 32> text{};
    const int file = open(fail.c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0) return;
    const ssize_t read = pread(file, text.data(), text.size() - 1, 0);
    const long left = read > 0 ? std::strtol(text.data(), nullptr, 10) - 1 : 0;
    if (left > 0) {
        const std::string rest = std::to_string(left);
        static const auto truncate = Next<TruncateCall>("ftruncate");
        truncate(file, 0);
        RealPwrite(file, rest.data(), rest.size(), 0);
    }
    RealClose(file);
    if (left <= 0) RealUnlink(fail.c_str());
}

/// Copies `[start, end)` of one file into another, as far as the first reaches.
void Copy(int from, int to, off_t start, off_t end) {
    std::array<char, 65536> chunk{};
    while (start < end) {
        const auto wanted = static_cast<size_t>(std::min<off_t>(end - start, chunk.size()));
        const ssize_t read = pread(from, chunk.data(), wanted, start);
        if (read <= 0) return;
        if (RealPwrite(to, chunk.data(), static_cast<size_t>(read), start) != read) return;
        start += read;
    }
}

/// The store's file behind the descriptor, first seen now or before; null for any other. Under the disk's lock.
Kept* Find(Disk& disk, int fd) {
    struct stat status{};
    if (disk.folder.empty() || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    if (disk.others.contains(status.st_ino)) return nullptr;
    auto found = disk.files.find(status.st_ino);
    if (found == disk.files.end()) {
        std::array<char, PATH_MAX> path{};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t length = readlink(link.c_str(), path.data(), path.size() - 1);
        const std::string name = length > 0 ? std::string(path.data(), static_cast<size_t>(length)) : "";
        if (!name.starts_with(disk.folder) || name.ends_with("-shm")) {
            disk.others[status.st_ino] = true;
            return nullptr;
        }
        // What the file holds when first seen was on the disk already: the server has only just started.
        Kept file;
        file.shadow = disk.kept + "/" + name.substr(disk.folder.size());
        file.log = name.ends_with("-wal");
        const int shadow = open(file.shadow.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (shadow >= 0) {
            Copy(fd, shadow, 0, status.st_size);
            RealClose(shadow);
        }
        found = disk.files.emplace(status.st_ino, std::move(file)).first;
    }
    auto [descriptor, added] = disk.descriptors.try_emplace(fd, Descriptor{status.st_ino, found->second.errors});
    if (!added && descriptor->second.inode != status.st_ino) descriptor->second = {status.st_ino, found->second.errors};
    return &found->second;
}

void Written(Kept* file, off_t start, ssize_t written) {
    if (file != nullptr && written > 0) file->dirty.push_back({start, start + written});
}

/// Carries what was written since the last sync to what a power cut keeps.
void Carry(int fd, Kept& file) {
    struct stat status{};
    const int shadow = open(file.shadow.c_str(), O_WRONLY | O_CLOEXEC);
    if (shadow < 0 || fstat(fd, &status) != 0) {
        if (shadow >= 0) RealClose(shadow);
        return;
    }
    // A size that grew over lost writes leaves a hole of zeros where they were.
    static const auto truncate = Next<TruncateCall>("ftruncate");
    truncate(shadow, status.st_size);
    for (const Range& range : file.dirty) {
        Copy(fd, shadow, range.start, range.end < 0 ? status.st_size : std::min<off_t>(range.end, status.st_size));
    }
    RealClose(shadow);
    file.dirty.clear();
}

int Sync(int fd, SyncCall real) {
    Disk& disk = TheDisk();
    const std::lock_guard lock(disk.mutex);
    Kept* file = Find(disk, fd);
    if (file == nullptr) return real(fd);
    Descriptor& descriptor = disk.descriptors[fd];
    if (file->log && !disk.fail.empty() && access(disk.fail.c_str(), F_OK) == 0) {
        Countdown(disk.fail);
        file->dirty.clear();
        descriptor.seen = ++file->errors;
        errno = EIO;
        return -1;
    }
    const int synced = real(fd);
    if (synced != 0) return synced;
    Carry(fd, *file);
    if (descriptor.seen < file->errors) {
        descriptor.seen = file->errors;
        errno = EIO;
        return -1;
    }
    return 0;
}

}  // namespace

// The library's own declarations name their parameters with reserved names, which these do not copy.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
    static const auto real = Next<WriteCall>("write");
    Disk& disk = TheDisk();
    const std::lock_guard lock(disk.mutex);
    // The file is first seen before the write: what it held until now was on the disk.
    const off_t start = lseek(fd, 0, SEEK_CUR);
    Kept* file = start >= 0 ? Find(disk, fd) : nullptr;
    const ssize_t written = real(fd, data, size);
    Written(file, start, written);
    return written;
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
    Disk& disk = TheDisk();
    const std::lock_guard lock(disk.mutex);
    Kept* file = Find(disk, fd);
    const ssize_t written = RealPwrite(fd, data, size, at);
    Written(file, at, written);
    return written;
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t at) { return pwrite(fd, data, size, at); }

int ftruncate(int fd, off_t length) {
    static const auto real = Next<TruncateCall>("ftruncate");
    Disk& disk = TheDisk();
    const std::lock_guard lock(disk.mutex);
    Kept* file = Find(disk, fd);
    const int result = real(fd, length);
    if (file != nullptr && result == 0) file->dirty.push_back({length, -1});
    return result;
}

int ftruncate64(int fd, off_t length) { return ftruncate(fd, length); }

int fsync(int fd) {
    static const auto real = Next<SyncCall>("fsync");
    return Sync(fd, real);
}

int fdatasync(int fd) {
    static const auto real = Next<SyncCall>("fdatasync");
    return Sync(fd, real);
}

// A file removed gives up its inode to the next one made, which is another file.
int unlink(const char* path) {
    Disk& disk = TheDisk();
    const std::lock_guard lock(disk.mutex);
    struct stat status{};
    if (stat(path, &status) == 0) {
        disk.files.erase(status.st_ino);
        disk.others.erase(status.st_ino);
    }
    return RealUnlink(path);
}

int close(int fd) {
    Disk& disk = TheDisk();
    {
        const std::lock_guard lock(disk.mutex);
        disk.descriptors.erase(fd);
    }
    return RealClose(fd);
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
