#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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

/// Where statements come from: the store's own connection, or a read of it as last committed.
class Queries {
  public:
    Queries() = default;
    virtual ~Queries() = default;
    Queries(const Queries&) = delete;
    Queries& operator=(const Queries&) = delete;

    virtual Statement Prepare(std::string_view sql) = 0;
};

class Store : public Queries {
  public:
    /// Opens or creates the store in `folder` and brings its schema up to date.
    explicit Store(const std::filesystem::path& folder);
    ~Store() override;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Each text is compiled once and then kept, since every request runs the same few; a text already in use (a
    /// query inside the loop over its own rows) gets a statement of its own. One thread at a time.
    Statement Prepare(std::string_view sql) override;
    void Execute(std::string_view sql);

    /// For the tests of a full disk: caps the file at that many pages.
    void LimitPages(int64_t pages);

    /// From now on `seen` is told of every statement that the store runs, on its own connection or a reader, from
    /// whichever thread runs it, as each run ends: its text and the steps it took. The tests read the plans and the
    /// cost of what each request really runs.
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
    /// commit made meanwhile: transactions then go on while the disk syncs, and one sync serves a crowd.
    /// Without it every commit syncs before it returns.
    void GroupCommits();
    /// The commits so far; read right after one's own, on the thread that commits, it names that commit.
    uint64_t Commits() const { return commits_; }
    /// Returns once every commit up to `ticket` has reached the disk. Safe from any thread, and meant for one other
    /// than the thread that runs the transactions. Throws StoreError when the disk fails, and from then on for every
    /// commit not yet on the disk, until the next Begin() has written the log out again: what a failed sync should
    /// have carried may be lost from the disk, and every commit after it with it.
    void MakeDurable(uint64_t ticket);
    /// Whether MakeDurable(ticket) would return at once.
    bool IsDurable(uint64_t ticket);
    /// With grouped commits the log is not copied into the store by the commit that fills it, which would hold up
    /// every transaction behind it while the disk syncs twice: this copies it, on a connection of its own, once it
    /// has grown long. Meant for the thread that calls MakeDurable(), between its syncs.
    void CopyLongLog();

    static constexpr int SCHEMAVERSION = 5;

  private:
    friend class Reading;
    struct Kept {
        sqlite3_stmt* statement = nullptr;
        bool lent = false;
    };
    using KeptStatements = std::map<std::string, Kept, std::less<>>;  // a map: a lent statement's mark must not move
    /// A read-only connection of the store, with its own kept statements, lent to one Reading at a time.
    struct Reader {
        sqlite3* db = nullptr;
        KeptStatements kept;
    };

    static Statement PrepareKept(sqlite3* db, KeptStatements& kept, std::string_view sql);
    Reader* TakeReader();
    void GiveBack(Reader* reader);
    void Migrate();
    static int Traced(unsigned kind, void* store, void* statement, void* time);
    /// Writes the whole log out again from what the system holds of it, and syncs it.
    void Restore();

    sqlite3* db_ = nullptr;
    KeptStatements kept_;
    std::filesystem::path file_;
    std::mutex readersLock_;
    std::condition_variable readerFree_;
    std::vector<std::unique_ptr<Reader>> readers_;  // opened as they are needed, up to a few
    std::vector<Reader*> freeReaders_;
    std::filesystem::path log_;  // the write-ahead log beside the store
    int logFile_ = -1;           // open on the log from GroupCommits() on
    std::atomic<uint64_t> commits_ = 0;
    bool grouped_ = false;
    sqlite3* copier_ = nullptr;      // copies the log into the store, for CopyLongLog()
    std::atomic<int> logPages_ = 0;  // in the log, as its last commit left it
    int copiedPages_ = 0;            // of those, copied into the store
    std::mutex syncing_;
    std::condition_variable synced_;
    uint64_t durable_ = 0;  // every commit up to this one is on the disk
    bool inSync_ = false;   // a caller is syncing the log for the others
    std::function<void(std::string_view, int64_t)> watcher_;
    bool failed_ = false;  // a sync failed, and the log has not been written out again since
};

/// A read of the store as last committed, on a read-only connection of its own: it waits for none of the store's
/// serial work, and any thread may make one. Its statements must go before it does.
class Reading : public Queries {
  public:
    explicit Reading(Store& store) : store_(store), reader_(store.TakeReader()) {}
    ~Reading() override { store_.GiveBack(reader_); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    Statement Prepare(std::string_view sql) override;

  private:
    Store& store_;
    Store::Reader* reader_;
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
