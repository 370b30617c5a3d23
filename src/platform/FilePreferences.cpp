#include "platform/FilePreferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

// The file is a header line, then for each entry the byte lengths of its key and its value, a line feed, the two
// texts back to back and one more line feed. With lengths up front no character needs escaping.
namespace {

constexpr std::string_view KIND = "Last Roost preferences ";  ///< then the version
constexpr std::string_view HEADER = "Last Roost preferences 1\n";

bool ReadLength(const std::string& text, size_t& at, char end, size_t& length) {
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    const auto [next, error] = std::from_chars(first, last, length);
    if (error != std::errc() || next == first || next == last || *next != end) return false;
    at = static_cast<size_t>(next - text.data()) + 1;
    return true;
}

/// The entry that starts at `at`, which then moves past it; false, with `at` unmoved, for anything else.
bool ReadEntry(const std::string& text, size_t& at, std::string& key, std::string& value) {
    size_t next = at, keyLength = 0, valueLength = 0;
    if (!ReadLength(text, next, ' ', keyLength) || !ReadLength(text, next, '\n', valueLength)) return false;
    if (keyLength > text.size() - next || valueLength > text.size() - next - keyLength) return false;
    const size_t end = next + keyLength + valueLength;
    if (end >= text.size() || text[end] != '\n') return false;
    key = text.substr(next, keyLength);
    value = text.substr(next + keyLength, valueLength);
    at = end + 1;
    return true;
}

/// Reads the entries from `at` on. Where one does not read, reading goes on at the next line, so that a damaged line
/// loses only itself: true when nothing had to be skipped. Of a key given twice the first stands.
bool Salvage(const std::string& text, size_t at, std::map<std::string, std::string>& entries) {
    bool whole = true;
    std::string key, value;
    while (at < text.size()) {
        if (ReadEntry(text, at, key, value)) {
            if (!entries.emplace(std::move(key), std::move(value)).second) whole = false;
            continue;
        }
        whole = false;
        const size_t lineEnd = text.find('\n', at);
        if (lineEnd == std::string::npos) break;
        at = lineEnd + 1;
    }
    return whole;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

/// Moves the file to the first free name beside it, never replacing anything. Empty when it could not.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::filesystem::path aside = file;
        aside += attempt == 1 ? std::string(".damaged") : fmt::format(".damaged-{}", attempt);
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) break;
    }
    return {};
}

}  // namespace

std::string FilePreferences::Format(const std::map<std::string, std::string>& entries) {
    std::string text(HEADER);
    for (const auto& [key, value] : entries) {
        text += fmt::format("{} {}\n", key.size(), value.size());
        text += key;
        text += value;
        text += '\n';
    }
    return text;
}

bool FilePreferences::Parse(const std::string& text, std::map<std::string, std::string>& entries) {
    entries.clear();
    if (!text.starts_with(HEADER)) {
        // A later kind of file is not ours to read; any other first line is damage, and the entries may follow it.
        if (text.starts_with(KIND)) return false;
        Salvage(text, 0, entries);
        return false;
    }
    return Salvage(text, HEADER.size(), entries);
}

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void FilePreferences::Load() {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file_, error);
    if (status.type() == std::filesystem::file_type::not_found) return;
    std::ifstream in(file_, std::ios::binary);
    if (status.type() != std::filesystem::file_type::regular || !in) {
        Log("Cannot read the preferences in {}; changes will not be kept", file_.string());
        writable_ = false;
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (Parse(text.str(), entries_)) return;

    // Whatever still reads is kept: losing the account's identifier would lose the account.
    setAside_ = MoveAside(file_);
    if (setAside_.empty()) {
        Log("The preferences in {} are damaged and cannot be moved aside; {} entries read, changes will not be kept",
            file_.string(), entries_.size());
        writable_ = false;
        return;
    }
    Log("The preferences in {} were damaged; the file is kept in {}, and the {} entries that still read go on",
        file_.string(), setAside_.string(), entries_.size());
    if (!entries_.empty() && !Write()) {
        Log("Could not save the preferences in {}: {}", file_.string(), std::strerror(errno));
    }
}

std::string FilePreferences::Get(const std::string& key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? std::string() : entry->second;
}

void FilePreferences::Set(const std::string& key, const std::string& value) {
    const auto entry = entries_.find(key);
    if (entry != entries_.end() && entry->second == value) return;
    entries_[key] = value;
    if (writable_ && !Write()) Log("Could not save the preferences in {}: {}", file_.string(), std::strerror(errno));
}

bool FilePreferences::Write() const {
    std::string temp = file_.string() + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);  // made with mode 0600
    if (fd < 0) return false;
    bool saved = WriteAll(fd, Format(entries_)) && fsync(fd) == 0;
    saved = close(fd) == 0 && saved;
    saved = saved && rename(temp.c_str(), file_.c_str()) == 0;
    if (!saved) {
        const int error = errno;
        unlink(temp.c_str());
        errno = error;
        return false;
    }
    SyncFolder(file_.parent_path().empty() ? std::filesystem::path(".") : file_.parent_path());
    return true;
}

std::string MemoryPreferences::Get(const std::string& key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? std::string() : entry->second;
}
