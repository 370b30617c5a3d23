#include "backend/Store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace Backend {
namespace {

constexpr std::string_view STORENAME = "roost.db";
// Reads at once, each on a connection of its own; past that many, a reader waits for one to come free.
constexpr size_t MOSTREADERS = 16;

// Each entry takes the schema from the version before it to its own; a store is never taken back.
constexpr std::string_view MIGRATIONS[] = {
    R"(
CREATE TABLE accounts (
    id TEXT PRIMARY KEY,
    token TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL DEFAULT '',
    name_key TEXT UNIQUE,
    rank INTEGER NOT NULL DEFAULT 1,
    accepting INTEGER NOT NULL DEFAULT 1,
    maker INTEGER NOT NULL DEFAULT 0,
    record TEXT NOT NULL,
    timers TEXT NOT NULL,
    save TEXT NOT NULL DEFAULT '',
    last_save INTEGER NOT NULL,
    email TEXT UNIQUE,
    pass_hash TEXT NOT NULL DEFAULT '',
    temp_hash TEXT NOT NULL DEFAULT '',
    temp_expires INTEGER NOT NULL DEFAULT 0,
    sync_id INTEGER NOT NULL DEFAULT -1,
    sync_counters TEXT NOT NULL DEFAULT '',
    applied_since INTEGER NOT NULL DEFAULT 0,
    challenged_until INTEGER NOT NULL DEFAULT 0,
    video TEXT NOT NULL DEFAULT '',
    video_from TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL
);
CREATE TABLE links (
    owner TEXT NOT NULL,
    other TEXT NOT NULL,
    state INTEGER NOT NULL,
    PRIMARY KEY (owner, other)
);
CREATE TABLE gifts (
    recipient TEXT NOT NULL,
    sender TEXT NOT NULL,
    count INTEGER NOT NULL,
    reported INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (recipient, sender)
);
CREATE TABLE messages (
    seq INTEGER PRIMARY KEY,
    recipient TEXT NOT NULL,
    sender TEXT NOT NULL,
    sent TEXT NOT NULL,
    body TEXT NOT NULL,
    delivered INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX messages_by_recipient ON messages (recipient);
CREATE TABLE replies (
    account TEXT NOT NULL,
    request INTEGER NOT NULL,
    endpoint TEXT NOT NULL,
    body TEXT NOT NULL,
    reply TEXT NOT NULL,
    PRIMARY KEY (account, request, endpoint, body)
);
CREATE TABLE login_failures (
    email TEXT PRIMARY KEY,
    failures INTEGER NOT NULL,
    blocked_until INTEGER NOT NULL
);
CREATE TABLE outbox (
    seq INTEGER PRIMARY KEY,
    email TEXT NOT NULL,
    text TEXT NOT NULL
);
)",
    // A granted fight, and the last battle counted, so that an upload sent again is not counted twice.
    R"(
ALTER TABLE accounts ADD COLUMN fight_grant TEXT NOT NULL DEFAULT '';
ALTER TABLE accounts ADD COLUMN last_battle TEXT NOT NULL DEFAULT '';
)",
    // Log-in failures and password resets counted against an address, a client or both (see the log-in handlers).
    R"(
DROP TABLE login_failures;
CREATE TABLE throttles (
    key TEXT PRIMARY KEY,
    tries INTEGER NOT NULL,
    ends INTEGER NOT NULL
);
)",
    // What every frequent request looks for has an index, so that none costs more as players come: invitations by the
    // one invited, suggestions by rank and name, opponents by rank and identifier (identifiers are random, so their
    // order is a shuffled one), and the counts of the throttles by when they end.
    R"(
CREATE INDEX IF NOT EXISTS links_by_other ON links (other, state);
CREATE INDEX IF NOT EXISTS accounts_by_rank ON accounts (rank, name_key) WHERE name_key IS NOT NULL;
CREATE INDEX IF NOT EXISTS opponents_by_rank ON accounts (rank, id) WHERE name_key IS NOT NULL AND save != '';
CREATE INDEX IF NOT EXISTS throttles_by_end ON throttles (ends);
)",
    // The devices that have logged in to an account, by a hash of each one's secret, so that a crowd's wrong
    // passwords do not keep them out.
    R"(
CREATE TABLE IF NOT EXISTS devices (
    account TEXT NOT NULL,
    device TEXT NOT NULL,
    seen INTEGER NOT NULL,
    PRIMARY KEY (account, device)
);
)",
};

void Check(sqlite3* db, int result, std::string_view doing) {
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
        throw StoreError(fmt::format("{}: {}", doing, sqlite3_errmsg(db)));
    }
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    Check(db, sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr), "prepare");
}

Statement::Statement(sqlite3* db, sqlite3_stmt* kept, bool& lent) : db_(db), statement_(kept), lent_(&lent) {
    lent = true;
}

Statement::~Statement() {
    if (lent_ == nullptr) {
        sqlite3_finalize(statement_);
        return;
    }
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    *lent_ = false;
}

Statement& Statement::BindValue(const Value& value) {
    const int index = next_++;
    int result = SQLITE_OK;
    if (std::holds_alternative<std::nullptr_t>(value)) {
        result = sqlite3_bind_null(statement_, index);
    } else if (const auto* number = std::get_if<int64_t>(&value)) {
        result = sqlite3_bind_int64(statement_, index, *number);
    } else if (const auto* real = std::get_if<double>(&value)) {
        result = sqlite3_bind_double(statement_, index, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        result = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    Check(db_, result, "bind");
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    Check(db_, result, "step");
    return result == SQLITE_ROW;
}

void Statement::Run() {
    while (Step()) {
    }
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)));
}

Store::Store(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    const std::filesystem::path file = folder / STORENAME;
    log_ = folder / (std::string(STORENAME) + "-wal");
    // Files that SQLite creates beside the store (the log, the shared memory) take the store's own mode.
    const mode_t previous = umask(077);
    const int opened = sqlite3_open_v2(file.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    umask(previous);
    if (opened != SQLITE_OK) {
        const std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StoreError(fmt::format("cannot open the store in {}: {}", folder.string(), reason));
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace);
    sqlite3_busy_timeout(db_, 5000);
    try {
        Execute("PRAGMA journal_mode = WAL");
        // Full sync: what a reply acknowledges has reached the disk.
        Execute("PRAGMA synchronous = FULL");
        Execute("PRAGMA foreign_keys = ON");
        Migrate();
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
    file_ = file;
}

Store::~Store() {
    if (logFile_ >= 0) close(logFile_);
    for (auto& [sql, kept] : kept_) sqlite3_finalize(kept.statement);
    for (const std::unique_ptr<Reader>& reader : readers_) {
        for (auto& [sql, kept] : reader->kept) sqlite3_finalize(kept.statement);
        sqlite3_close(reader->db);
    }
    sqlite3_close(copier_);
    sqlite3_close(db_);
}

Statement Store::PrepareKept(sqlite3* db, KeptStatements& kept, std::string_view sql) {
    auto found = kept.find(sql);
    if (found == kept.end()) {
        sqlite3_stmt* statement = nullptr;
        Check(db,
              sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                                 nullptr),
              "prepare");
        found = kept.emplace(std::string(sql), Kept{statement, false}).first;
    }
    if (found->second.lent) return Statement(db, sql);
    return Statement(db, found->second.statement, found->second.lent);
}

Statement Store::Prepare(std::string_view sql) { return PrepareKept(db_, kept_, sql); }

Statement Reading::Prepare(std::string_view sql) { return Store::PrepareKept(reader_->db, reader_->kept, sql); }

Store::Reader* Store::TakeReader() {
    std::unique_lock lock(readersLock_);
    for (;;) {
        if (!freeReaders_.empty()) {
            Reader* reader = freeReaders_.back();
            freeReaders_.pop_back();
            return reader;
        }
        if (readers_.size() < MOSTREADERS) break;
        readerFree_.wait(lock);
    }
    auto reader = std::make_unique<Reader>();
    // Each connection is used by one thread at a time: SQLite needs no locks of its own for it.
    if (sqlite3_open_v2(file_.c_str(), &reader->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(reader->db);
        throw StoreError(fmt::format("cannot open the store in {} to read", file_.parent_path().string()));
    }
    sqlite3_busy_timeout(reader->db, 5000);
    if (watcher_) sqlite3_trace_v2(reader->db, SQLITE_TRACE_PROFILE, Traced, this);
    readers_.push_back(std::move(reader));
    return readers_.back().get();
}

void Store::GiveBack(Reader* reader) {
    {
        const std::lock_guard lock(readersLock_);
        freeReaders_.push_back(reader);
    }
    readerFree_.notify_one();
}

void Store::Execute(std::string_view sql) {
    char* message = nullptr;
    const int result = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        const std::string reason = message != nullptr ? message : sqlite3_errstr(result);
        sqlite3_free(message);
        throw StoreError(reason);
    }
}

void Store::Begin() {
    bool restore = false;
    {
        const std::lock_guard lock(syncing_);
        restore = failed_;
    }
    if (restore) Restore();
    Prepare("BEGIN IMMEDIATE").Run();
}

void Store::Rollback() {
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::GroupCommits() {
    // In WAL mode a normal sync still syncs the log before each checkpoint and the store after it, so what
    // MakeDurable() has synced stays on the disk.
    Execute("PRAGMA synchronous = NORMAL");
    // The log's own syncs below keep its contents; its name in the folder must be on the disk too. SQLite syncs the
    // folder with a log that it creates only at the log's first full sync, which a normal sync may never come to.
    const int folder = open(log_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = folder >= 0 && fsync(folder) == 0;
    if (folder >= 0) close(folder);
    if (!synced) throw StoreError("cannot sync the store's folder");
    logFile_ = open(log_.c_str(), O_RDWR | O_CLOEXEC);
    if (logFile_ < 0) throw StoreError("cannot open the store's log");
    // The hook takes the place of the copy that a commit would make; it only keeps count.
    if (sqlite3_open_v2(file_.c_str(), &copier_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(copier_);
        copier_ = nullptr;
        throw StoreError("cannot open the store to copy its log");
    }
    sqlite3_busy_timeout(copier_, 5000);
    // A connection finds the log only once it has read the store.
    if (sqlite3_exec(copier_, "SELECT COUNT(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw StoreError("cannot open the store to copy its log");
    }
    sqlite3_wal_hook(
        db_,
        [](void* store, sqlite3*, const char*, int pages) {
            static_cast<Store*>(store)->logPages_ = pages;
            return SQLITE_OK;
        },
        this);
    grouped_ = true;
}

void Store::CopyLongLog() {
    // As many pages as SQLite's own copy waits for.
    constexpr int LONGLOG = 1000;
    const int logged = logPages_;
    // A log that began again after the last copy holds nothing of it.
    if (logged < copiedPages_) copiedPages_ = 0;
    if (copier_ == nullptr || logged - copiedPages_ < LONGLOG) return;
    // It copies what no reader still needs and leaves the rest for next time; a failure loses nothing, since the
    // log keeps every commit until it is copied.
    int copied = 0;
    if (sqlite3_wal_checkpoint_v2(copier_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, &copied) == SQLITE_OK) {
        copiedPages_ = copied;
    }
}

bool Store::IsDurable(uint64_t ticket) {
    const std::lock_guard lock(syncing_);
    return !grouped_ || durable_ >= ticket;
}

void Store::MakeDurable(uint64_t ticket) {
    if (!grouped_) return;
    std::unique_lock lock(syncing_);
    while (durable_ < ticket) {
        if (failed_) throw StoreError("the store's log is not on the disk");
        if (inSync_) {
            synced_.wait(lock);
            continue;
        }
        // Every commit counted so far has written its part of the log: one sync covers them all.
        inSync_ = true;
        const uint64_t covered = commits_;
        lock.unlock();
        // Always on the one descriptor: the system tells of a failed write to the descriptors open at the time, once
        // each, and one opened afresh would never hear of it. The pages it failed to write count as written, so no
        // later sync carries them, and the log's frames after them no longer read from the disk.
        const bool synced = fdatasync(logFile_) == 0;
        lock.lock();
        inSync_ = false;
        if (synced) {
            durable_ = std::max(durable_, covered);
        } else {
            failed_ = true;
        }
        synced_.notify_all();
    }
}

// The system still holds the whole log, though the disk lost some of it: written out again whole and synced, it is
// on the disk once more, and so is every commit made until now, those that were answered with a fault among them.
// Begin() calls it on the thread that runs the transactions, with none open, so nothing writes the log meanwhile:
// the copy of the log into the store, on the syncing thread, only reads it.
void Store::Restore() {
    std::array<char, 65536> chunk{};
    for (off_t at = 0;;) {
        const ssize_t read = pread(logFile_, chunk.data(), chunk.size(), at);
        if (read < 0) throw StoreError("cannot read the store's log");
        if (read == 0) break;
        if (pwrite(logFile_, chunk.data(), static_cast<size_t>(read), at) != read) {
            throw StoreError("cannot write the store's log");
        }
        at += read;
    }
    if (fdatasync(logFile_) != 0) throw StoreError("cannot sync the store's log");
    const std::lock_guard lock(syncing_);
    durable_ = commits_;
    failed_ = false;
}

void Store::LimitPages(int64_t pages) { Execute(fmt::format("PRAGMA max_page_count = {}", pages)); }

void Store::Watch(std::function<void(std::string_view sql, int64_t steps)> seen) {
    const std::lock_guard lock(readersLock_);
    watcher_ = std::move(seen);
    sqlite3_trace_v2(db_, SQLITE_TRACE_PROFILE, Traced, this);
    for (const std::unique_ptr<Reader>& reader : readers_)
        sqlite3_trace_v2(reader->db, SQLITE_TRACE_PROFILE, Traced, this);
}

int Store::Traced(unsigned /*kind*/, void* store, void* statement, void* /*time*/) {
    auto* ran = static_cast<sqlite3_stmt*>(statement);
    static_cast<Store*>(store)->watcher_(sqlite3_sql(ran), sqlite3_stmt_status(ran, SQLITE_STMTSTATUS_VM_STEP, 1));
    return 0;
}

void Store::Migrate() {
    // The question is put away before any step runs: a table cannot be dropped while a statement is open.
    const int64_t version = [&] {
        Statement query(db_, "PRAGMA user_version");
        query.Step();
        return query.Int(0);
    }();
    constexpr auto LATEST = static_cast<int64_t>(std::size(MIGRATIONS));
    static_assert(LATEST == SCHEMAVERSION);
    if (version > LATEST) throw StoreError("the store was written by a newer server");
    for (int64_t step = version; step < LATEST; ++step) {
        Begin();
        try {
            Execute(MIGRATIONS[step]);
            Execute(fmt::format("PRAGMA user_version = {}", step + 1));
            Commit();
        } catch (...) {
            Rollback();
            throw;
        }
    }
}

}  // namespace Backend
