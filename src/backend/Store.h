#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The server's store: one SQLite file in WAL mode, owner-only. Every value reaches SQL as a bound parameter; the
// statements themselves are all written here in the server's code.
namespace Backend {

/// Any fault of the store: a full disk, a locked or damaged file. A request that meets one answers with an error and
/// commits nothing.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Value = std::variant<std::nullptr_t, int64_t, double, std::string>;

class Statement {
  public:
    /// A statement of its own, finalised when it goes.
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Binds the next parameter.
    Statement& BindValue(const Value& value);
    Statement& Bind(std::string_view text) { return BindValue(Value(std::string(text))); }
    Statement& Bind(const char* text) { return Bind(std::string_view(text)); }
    Statement& Bind(int64_t number) { return BindValue(Value(number)); }
    Statement& Bind(int number) { return BindValue(Value(static_cast<int64_t>(number))); }

    /// Steps once: true while there is a row to read.
    bool Step();
    /// Runs a statement that returns no rows.
    void Run();

    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

  private:
    friend class Store;
    /// One of the statements that the store keeps, lent until this one goes.
    Statement(sqlite3* db, sqlite3_stmt* kept, bool& lent);

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    bool* lent_ = nullptr;  ///< a kept statement's mark, cleared as it is given back
    int next_ = 1;
};

class Store {
  public:
    /// Opens or creates the store in `folder` and brings its schema up to date.
    explicit Store(const std::filesystem::path& folder);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Each text is compiled once and then kept, since every request runs the same few; a text already in use (a
    /// query inside the loop over its own rows) gets a statement of its own.
    Statement Prepare(std::string_view sql);
    void Execute(std::string_view sql);

    /// The first column of the first row of a query with one parameter, as last committed; nothing when there is no
    /// row. It runs on a connection of its own, so it needs none of the lock that guards the rest of the store, and
    /// is safe from any thread.
    std::optional<std::string> Peek(std::string_view sql, std::string_view parameter);

    /// For the tests of a full disk: caps the file at that many pages.
    void LimitPages(int64_t pages);

    /// From now on `seen` is told of every statement that the store runs, on either connection and from whichever
    /// thread runs it, as each run ends: its text and the steps it took. The tests read the plans and the cost of what
    /// each request really runs.
    void Watch(std::function<void(std::string_view sql, int64_t steps)> seen);

    /// After a failed sync, first writes the store's log out again (see MakeDurable()); throws StoreError while the
    /// disk still fails.
    void Begin();
    void Commit() {
        Prepare("COMMIT").Run();
        ++commits_;
    }
    void Rollback();

    /// From now on a commit leaves its writes in the log unsynced, and MakeDurable() syncs the log once for every
    /// commit made meanwhile: the server's lock is then not held while the disk syncs, and one sync serves a crowd.
    /// Without it every commit syncs before it returns.
    void GroupCommits();
    /// The commits so far; read right after one's own, under the same lock, it names that commit.
    uint64_t Commits() const { return commits_; }
    /// Returns once every commit up to `ticket` has reached the disk. Safe from any thread, and meant to be called
    /// without the lock that guards the rest of the store. Throws StoreError when the disk fails, and from then on for
    /// every commit not yet on the disk, until the next Begin() has written the log out again: what a failed sync
    /// should have carried may be lost from the disk, and every commit after it with it.
    void MakeDurable(uint64_t ticket);

    static constexpr int SCHEMAVERSION = 5;

  private:
    struct Kept {
        sqlite3_stmt* statement = nullptr;
        bool lent = false;
    };

    void Migrate();
    static int Traced(unsigned kind, void* store, void* statement, void* time);
    /// Writes the whole log out again from what the system holds of it, and syncs it.
    void Restore();

    sqlite3* db_ = nullptr;
    std::map<std::string, Kept, std::less<>> kept_;  // a map: a lent statement's mark must not move
    sqlite3* reader_ = nullptr;                      // for Peek(), read-only
    std::mutex peeking_;
    std::map<std::string, sqlite3_stmt*, std::less<>> peeks_;
    bool peekLent_ = false;      // one peek at a time, under `peeking_`
    std::filesystem::path log_;  // the write-ahead log beside the store
    int logFile_ = -1;           // open on the log from GroupCommits() on
    std::atomic<uint64_t> commits_ = 0;
    bool grouped_ = false;
    std::mutex syncing_;
    std::condition_variable synced_;
    uint64_t durable_ = 0;  // every commit up to this one is on the disk
    bool inSync_ = false;   // a caller is syncing the log for the others
    std::function<void(std::string_view, int64_t)> watcher_;
    bool failed_ = false;   // a sync failed, and the log has not been written out again since
};

/// The lock that lets one request at a time into the store. Waiters go in in the order they came: a request never
/// waits behind many that came after it, which keeps the slowest answers to a crowd near the usual ones.
class StoreLock {
  public:
    void lock();
    void unlock();

  private:
    struct Waiter {
        std::condition_variable turn;
        bool admitted = false;
    };
    std::mutex mutex_;
    bool held_ = false;
    std::deque<Waiter*> queue_;
};

/// Commits when told to, and rolls back whatever it held if it is left any other way.
class Transaction {
  public:
    explicit Transaction(Store& store) : store_(store) { store_.Begin(); }
    ~Transaction() {
        if (!done_) store_.Rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        store_.Commit();
        done_ = true;
    }

  private:
    Store& store_;
    bool done_ = false;
};

}  // namespace Backend
