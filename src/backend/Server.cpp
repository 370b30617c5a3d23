#include "backend/Server.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <thread>

#include "backend/Call.h"
#include "backend/Listener.h"
#include "backend/Workers.h"
#include "rules/Cipher.h"
#include "rules/PriceTable.h"

namespace Backend {
namespace {

/// How each endpoint's form field "Data" is read and its reply written.
enum class Form {
    OPEN,     ///< no cipher: the account maker's code, or nothing
    BASIC,    ///< the whole field and the reply under the basic key
    SESSION,  ///< the account under the basic key, the body and the reply under the session's key
    ACCOUNT,  ///< the account alone under the basic key, whole
};

struct Endpoint {
    std::string_view name;
    Form form;
    Handler handler;
    Groundwork groundwork = nullptr;
    bool hashes = false;  ///< its groundwork hashes a password, on the hashing threads
};

constexpr std::array ENDPOINTS{
    Endpoint{"newgame", Form::OPEN, NewGame},
    Endpoint{"load", Form::BASIC, Load},
    Endpoint{"recoverid", Form::BASIC, RecoverId, PrepareRecoverId, true},
    Endpoint{"passwordreset", Form::BASIC, PasswordReset, PreparePasswordReset, true},
    Endpoint{"checkemail", Form::SESSION, CheckEmail},
    Endpoint{"secureaccount", Form::SESSION, SecureAccount, PrepareSecureAccount, true},
    Endpoint{"sync", Form::SESSION, Sync, PrepareSync},
    Endpoint{"spendgems", Form::SESSION, SpendGems},
    Endpoint{"spendmoney", Form::SESSION, SpendMoney},
    Endpoint{"spendmana", Form::SESSION, SpendMana},
    Endpoint{"startroutine", Form::SESSION, StartRoutine},
    Endpoint{"setacceptingflag", Form::SESSION, SetAcceptingFlag},
    Endpoint{"friend", Form::SESSION, Friend},
    Endpoint{"search", Form::SESSION, Search},
    Endpoint{"viewmap", Form::SESSION, ViewMap},
    Endpoint{"message", Form::SESSION, Message},
    Endpoint{"messagedelete", Form::SESSION, MessageDelete},
    Endpoint{"deletegifts", Form::SESSION, DeleteGifts},
    Endpoint{"randomdata", Form::SESSION, RandomData},
    Endpoint{"getmap", Form::SESSION, GetMap},
    Endpoint{"changename", Form::SESSION, ChangeName},
    Endpoint{"requestfight", Form::SESSION, RequestFight},
    Endpoint{"sharebattle", Form::SESSION, ShareBattle},
    Endpoint{"deletebattle", Form::ACCOUNT, DeleteBattle},
    Endpoint{"removerevengedata", Form::SESSION, RemoveRevengeData},
};

constexpr size_t MAXIDLENGTH = 10;

/// Password hashes at once: a few cores' worth, so that the rest of the machine goes on answering everyone else.
int Hashers() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 4); }
/// Hashes that may wait, eight for each hashing thread; past that many a request is told to try later.
size_t HashesWaiting() { return 8 * static_cast<size_t>(Hashers()); }

Rules::FillerDigits RandomFiller() {
    std::array<unsigned char, 5> bytes{};
    RAND_bytes(bytes.data(), static_cast<int>(bytes.size()));
    Rules::FillerDigits digits{};
    for (size_t i = 0; i < digits.size(); ++i) digits[i] = bytes[i] % 9;
    return digits;
}

int64_t SystemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

/// What a request carries once it is deciphered, before it reaches the store.
struct Opened {
    std::string id;     ///< the account it names, if its form names one
    std::string token;  ///< the session it was enciphered for
    std::string key;    ///< that seals the reply
    std::string body;
};

ListenerLimits Limits(const ServerSettings& settings) {
    ListenerLimits limits;
    limits.maxBody = settings.maxBody;
    limits.maxHeader = settings.maxHeader;
    limits.requestTime = settings.requestTime;
    limits.idleTime = settings.idleTime;
    limits.threads = settings.threads;
    return limits;
}

/// The machine a request comes from. Behind a proxy on this machine every request comes from loopback, so there the
/// address that the proxy last added to "X-Forwarded-For" names it; from anywhere else that header is not believed.
std::string Peer(const HttpRequest& request) {
    const std::string& direct = request.peer;
    const bool local = direct.starts_with("127.") || direct.starts_with("::ffff:127.") || direct == "::1";
    if (!local || request.forwardedFor.empty()) return direct;
    const std::string_view forwarded = request.forwardedFor;
    const size_t comma = forwarded.rfind(',');
    const std::string_view last = forwarded.substr(comma == std::string_view::npos ? 0 : comma + 1);
    const size_t start = last.find_first_not_of(' ');
    if (start == std::string_view::npos) return direct;
    return std::string(last.substr(start, last.find_last_not_of(' ') - start + 1));
}

}  // namespace

std::string RandomText(size_t length) {
    static constexpr std::string_view SYMBOLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    while (text.size() < length) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("the system's random generator failed");
        // 248 is the largest multiple of 62 that a byte holds: above it a draw would favour the first symbols.
        if (byte < 248) text += SYMBOLS[byte % SYMBOLS.size()];
    }
    return text;
}

/// A sync of the disk covers every commit made before it starts. A crowd's clients come back together as their
/// answers go out, so a sync waits a moment for as many commits as the last one covered: one sync then serves the
/// whole crowd, which would otherwise split in two that take turns, each waiting for two syncs. The moment is at most
/// as long as the last sync took, so that a lone request waits at most twice as long as the disk makes it.
class Gathering {
  public:
    /// After each commit.
    void Committed() {
        {
            const std::lock_guard lock(mutex_);
            ++commits_;
        }
        more_.notify_one();
    }

    /// Syncs the disk for what is committed, on the one thread that syncs.
    void Sync(Store& store, uint64_t ticket) {
        {
            std::unique_lock lock(mutex_);
            more_.wait_for(lock, lastSync_, [this] { return commits_ - since_ >= lastGroup_; });
            lastGroup_ = commits_ - since_;
            since_ = commits_;
        }
        const auto start = std::chrono::steady_clock::now();
        store.MakeDurable(ticket);
        lastSync_ = std::min(
            MOSTWAIT, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    }

  private:
    static constexpr std::chrono::microseconds MOSTWAIT{10'000};
    std::mutex mutex_;
    std::condition_variable more_;
    uint64_t commits_ = 0;
    uint64_t since_ = 0;      // the commits when the last sync began
    uint64_t lastGroup_ = 0;  // the commits that it covered
    std::chrono::microseconds lastSync_{0};
};

/// A request on its way: deciphered, prepared, transacted, on the disk, answered. Each stage runs on the threads of
/// its own kind and hands the request to the next.
struct Pending {
    const Endpoint& endpoint;
    Opened opened;
    Call call;
    Respond respond;
    Reply reply;
    uint64_t ticket = 0;  ///< the last commit that its transaction saw, which its answer must wait for
};

struct Server::Impl {
    ServerSettings settings;
    Store store;
    Rules::PriceTable prices;
    std::string priceText;
    Gathering gathering;
    Listener listener;
    // Each stage hands its requests to the one declared before it, so it is stopped before the one that it feeds.
    Workers syncing{"roost-sync", 1, 0};  // syncs the disk for every commit made meanwhile
    Workers serial{"roost-store", 1, 0};  // the store's serial work: one transaction at a time, in the order they came
    Workers hashing{"roost-hash", Hashers(), HashesWaiting()};
    std::thread thread;
    std::string host;

    explicit Impl(ServerSettings given)
        : settings(std::move(given)),
          store(settings.dataDir),
          listener(Limits(settings),
                   [this](const HttpRequest& request, Respond respond) { Answer(request, std::move(respond)); }) {
        // OpenSSL sets up now, so that its clean-up at the program's end comes after whatever the program registers
        // later to stop this server.
        OPENSSL_init_crypto(0, nullptr);
        if (!settings.clock) settings.clock = SystemClock;
        if (settings.maxStorePages > 0) store.LimitPages(settings.maxStorePages);
        if (settings.statementWatcher) store.Watch(settings.statementWatcher);
        store.GroupCommits();
        priceText = Rules::PriceTextFromToml(settings.pricesToml);
        std::optional<Rules::PriceTable> table = Rules::ParsePriceTable(priceText);
        if (!table) throw std::runtime_error("the price file does not make a price table");
        prices = std::move(*table);
    }

    void Answer(const HttpRequest& request, Respond respond) {
        constexpr std::string_view SUFFIX = ".php";
        if (request.path.starts_with('/') && request.path.ends_with(SUFFIX)) {
            const std::string_view name = request.path.substr(1, request.path.size() - 1 - SUFFIX.size());
            for (const Endpoint& endpoint : ENDPOINTS) {
                if (name == endpoint.name) {
                    return Open(endpoint, FormField(request.contentType, request.body, "Data").value_or(""),
                                Peer(request), std::move(respond));
                }
            }
        }
        respond(std::nullopt);
    }

    /// Deciphering, parsing and hashing need nothing of the store's serial work: they run on the listener's threads,
    /// or the hashing threads, on every core, while the store serves one transaction after another.
    void Open(const Endpoint& endpoint, const std::string& data, std::string peer, Respond respond) {
        std::shared_ptr<Pending> pending;
        try {
            std::optional<ReadAhead> ahead;
            std::optional<Opened> opened = Decipher(endpoint.form, data, ahead);
            if (!opened) return respond("ERROR:" + std::string(BADDATA));
            pending = std::make_shared<Pending>(Pending{
                endpoint,
                std::move(*opened),
                Call{store,
                     settings,
                     prices,
                     priceText,
                     settings.clock(),
                     std::string(endpoint.name),
                     {},
                     nullptr,
                     std::move(peer),
                     {},
                     std::move(ahead)},
                std::move(respond),
                {},
            });
            pending->call.body = std::move(pending->opened.body);
        } catch (const StoreError&) {
            return respond("ERROR:storage fault");
        }
        // Hashing takes a thread of its own, never one that reads requests; when all are taken the request is told
        // to try later, as a throttled one is.
        if (endpoint.hashes) {
            if (!hashing.Submit([this, pending] { Prepare(pending); })) {
                pending->respond("ERROR:" + std::string(TRYLATER));
            }
            return;
        }
        Prepare(pending);
    }

    void Prepare(const std::shared_ptr<Pending>& pending) {
        try {
            if (pending->endpoint.groundwork) pending->endpoint.groundwork(pending->call);
        } catch (const StoreError&) {
            return pending->respond("ERROR:storage fault");
        } catch (const std::exception&) {
            return pending->respond("ERROR:server fault");
        }
        serial.Submit([this, pending] { Transact(pending); });
    }

    /// The store's serial work: the account read, the handler and the commit.
    void Transact(const std::shared_ptr<Pending>& pending) {
        try {
            pending->reply = TransactLocked(pending->endpoint, pending->opened, pending->call);
        } catch (const StoreError&) {
            return pending->respond("ERROR:storage fault");
        } catch (const std::exception&) {
            return pending->respond("ERROR:server fault");
        }
        pending->ticket = store.Commits();
        gathering.Committed();
        syncing.Submit([this, pending] { MakeDurable(pending); });
    }

    /// The disk syncs for this commit and all the others made meanwhile, while the store goes on with the next
    /// transactions; nothing is answered before what it answers for is on the disk.
    void MakeDurable(const std::shared_ptr<Pending>& pending) {
        try {
            if (!store.IsDurable(pending->ticket)) gathering.Sync(store, pending->ticket);
        } catch (const StoreError&) {
            return pending->respond("ERROR:storage fault");
        }
        // Sealing takes microseconds: the answer goes straight to its connection.
        pending->respond(pending->reply.ok ? Seal(pending->reply.text, pending->opened.key)
                                           : "ERROR:" + pending->reply.text);
        store.CopyLongLog();
    }

    /// An enciphered empty text would break the session on the device: nothing to say is said plainly.
    std::string Seal(const std::string& text, const std::string& key) const {
        if (text.empty() || key.empty()) return "SUCCESS:" + text;
        const std::string sealed = Rules::Encipher(text, key, settings.iv, RandomFiller());
        if (sealed.empty()) return "ERROR:server fault";
        return "SUCCESS:" + sealed;
    }

    Reply TransactLocked(const Endpoint& endpoint, const Opened& opened, Call& call) {
        Transaction transaction(store);
        call.now = settings.clock();
        std::optional<Account> owner;
        if (!opened.id.empty()) {
            owner = LoadAccount(store, opened.id, call.ahead ? &*call.ahead : nullptr);
            // A session that ended while its request was deciphered is as gone as it would be a moment later.
            if (!owner || (endpoint.form == Form::SESSION && owner->token != opened.token)) {
                return Reply::Error(std::string(BADDATA));
            }
            if (endpoint.form == Form::SESSION) Settle(*owner, call.now);
            call.account = &*owner;
        }
        Reply reply = endpoint.handler(call);
        if (!reply.ok) return reply;
        if (endpoint.form == Form::SESSION && owner) SaveAccount(store, *owner);
        transaction.Commit();
        return reply;
    }

    /// Deciphers the form for the endpoint; nothing when it does not open. The account that it names is read as
    /// last committed into `ahead`.
    std::optional<Opened> Decipher(Form form, const std::string& data, std::optional<ReadAhead>& ahead) {
        Opened opened;
        switch (form) {
            case Form::OPEN:
                opened.body = data;
                opened.key = settings.basicKey;
                return opened;
            case Form::BASIC: {
                std::optional<std::string> body = Rules::Decipher(data, settings.basicKey, settings.iv);
                if (!body) return std::nullopt;
                opened.body = std::move(*body);
                opened.key = settings.basicKey;
                return opened;
            }
            case Form::ACCOUNT: {
                std::optional<std::string> id = Rules::Decipher(data, settings.basicKey, settings.iv);
                if (!id || id->empty() || id->size() > MAXIDLENGTH) return std::nullopt;
                opened.id = std::move(*id);
                ahead = ReadAccount(opened.id);
                return opened;
            }
            case Form::SESSION: return OpenSession(data, ahead);
        }
        return std::nullopt;
    }

    std::optional<Opened> OpenSession(const std::string& data, std::optional<ReadAhead>& ahead) {
        if (data.size() <= Rules::ENVELOPEHEAD) return std::nullopt;
        const std::string head = data.substr(0, Rules::ENVELOPEHEAD) + "=";
        std::optional<std::string> id = Rules::Decipher(head, settings.basicKey, settings.iv);
        if (!id || id->empty() || id->size() > MAXIDLENGTH) return std::nullopt;
        Opened opened;
        opened.id = std::move(*id);
        // The account's session token as last committed; an account that has none or does not exist opens nothing.
        ahead = ReadAccount(opened.id);
        if (!ahead || ahead->token.empty()) return std::nullopt;
        opened.token = ahead->token;
        opened.key = Rules::SessionKey(opened.token, opened.id, settings.dynamicKey);
        std::optional<std::string> body =
            Rules::Decipher(std::string_view(data).substr(Rules::ENVELOPEHEAD), opened.key, settings.iv);
        if (!body) return std::nullopt;
        opened.body = std::move(*body);
        return opened;
    }

    std::optional<ReadAhead> ReadAccount(const std::string& id) {
        Reading reading(store);
        return ReadAccountAhead(reading, id);
    }
};

Server::Server(ServerSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

Server::~Server() { Stop(); }

bool Server::Bind(const std::string& host, int port, std::string& error) {
    if (!impl_->listener.Bind(host, port, error)) return false;
    impl_->host = host;
    return true;
}

void Server::Run() { impl_->listener.Run(); }

// Bind() has the port listening already: a client that comes before the thread runs waits in the backlog.
void Server::Start() {
    impl_->thread = std::thread([this] { Run(); });
}

void Server::Stop() {
    if (!impl_) return;
    impl_->listener.Stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int Server::Port() const { return impl_->listener.Port(); }

std::string Server::Url() const {
    const bool v6 = impl_->host.find(':') != std::string::npos;
    return fmt::format("http://{}{}{}:{}/", v6 ? "[" : "", impl_->host, v6 ? "]" : "", Port());
}

std::unique_ptr<Server> StartLocalServer(ServerSettings settings, std::string& error) {
    try {
        auto server = std::make_unique<Server>(std::move(settings));
        if (!server->Bind("127.0.0.1", 0, error)) return nullptr;
        server->Start();
        return server;
    } catch (const std::exception& failure) {
        error = failure.what();
        return nullptr;
    }
}

std::string CreateAccountWithBase(const ServerSettings& settings, const Rules::SecureRecord& base,
                                  const std::string& save) {
    Store store(settings.dataDir);
    const int64_t now = settings.clock ? settings.clock() : SystemClock();
    Account account = NewAccount(RandomText(MAXIDLENGTH), now, false);
    account.base = base;
    AdoptRecordTimes(account, now);
    account.save = save;
    Transaction transaction(store);
    InsertAccount(store, account, now);
    transaction.Commit();
    return account.id;
}

}  // namespace Backend
