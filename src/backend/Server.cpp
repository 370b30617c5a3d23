#include "backend/Server.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>
#include <chrono>
#include <mutex>
#include <thread>

#include "backend/Call.h"
#include "backend/Listener.h"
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
};

constexpr std::array ENDPOINTS{
    Endpoint{"newgame", Form::OPEN, NewGame},
    Endpoint{"load", Form::BASIC, Load},
    Endpoint{"recoverid", Form::BASIC, RecoverId, PrepareRecoverId},
    Endpoint{"passwordreset", Form::BASIC, PasswordReset, PreparePasswordReset},
    Endpoint{"checkemail", Form::SESSION, CheckEmail},
    Endpoint{"secureaccount", Form::SESSION, SecureAccount, PrepareSecureAccount},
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

struct Server::Impl {
    ServerSettings settings;
    Store store;
    Rules::PriceTable prices;
    std::string priceText;
    StoreLock serving;  // one transaction at a time reaches the store
    Listener listener;
    std::thread thread;
    std::string host;

    explicit Impl(ServerSettings given)
        : settings(std::move(given)),
          store(settings.dataDir),
          listener(Limits(settings), [this](const HttpRequest& request) { return Answer(request); }) {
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

    std::optional<std::string> Answer(const HttpRequest& request) {
        constexpr std::string_view SUFFIX = ".php";
        if (!request.path.starts_with('/') || !request.path.ends_with(SUFFIX)) return std::nullopt;
        const std::string_view name = request.path.substr(1, request.path.size() - 1 - SUFFIX.size());
        for (const Endpoint& endpoint : ENDPOINTS) {
            if (name == endpoint.name) {
                return Serve(endpoint, FormField(request.contentType, request.body, "Data").value_or(""),
                             Peer(request));
            }
        }
        return std::nullopt;
    }

    /// Deciphering, parsing and hashing happen outside the lock; the lock is held for the transaction alone, so
    /// requests of other players go on meanwhile on every core.
    std::string Serve(const Endpoint& endpoint, const std::string& data, const std::string& peer) {
        std::string key;
        std::string text;
        try {
            std::optional<Opened> opened = Open(endpoint.form, data);
            if (!opened) return "ERROR:" + std::string(BADDATA);
            key = opened->key;
            Call call{store,
                      settings,
                      prices,
                      priceText,
                      settings.clock(),
                      std::string(endpoint.name),
                      std::move(opened->body),
                      nullptr,
                      peer,
                      {}};
            if (endpoint.groundwork) endpoint.groundwork(call, serving);
            uint64_t ticket = 0;
            Reply reply = Transact(endpoint, *opened, call, ticket);
            // The disk syncs outside the lock, for this commit and all the others made meanwhile; nothing is
            // answered before what it answers for is on the disk.
            store.MakeDurable(ticket);
            if (!reply.ok) return "ERROR:" + reply.text;
            text = std::move(reply.text);
        } catch (const StoreError&) {
            return "ERROR:storage fault";
        } catch (const std::exception&) {
            return "ERROR:server fault";
        }
        // Sealing the reply needs nothing of the store either. An enciphered empty text would break the session on
        // the device: nothing to say is said plainly.
        if (text.empty() || key.empty()) return "SUCCESS:" + text;
        const std::string sealed = Rules::Encipher(text, key, settings.iv, RandomFiller());
        if (sealed.empty()) return "ERROR:server fault";
        return "SUCCESS:" + sealed;
    }

    /// The part of a request that holds the lock: its account read, its handler and its commit. `ticket` names the
    /// last commit it saw, which the reply must wait for.
    Reply Transact(const Endpoint& endpoint, const Opened& opened, Call& call, uint64_t& ticket) {
        const std::lock_guard lock(serving);
        Reply reply = TransactLocked(endpoint, opened, call);
        ticket = store.Commits();
        return reply;
    }

    Reply TransactLocked(const Endpoint& endpoint, const Opened& opened, Call& call) {
        Transaction transaction(store);
        call.now = settings.clock();
        std::optional<Account> owner;
        if (!opened.id.empty()) {
            owner = LoadAccount(store, opened.id);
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

    /// Deciphers the form for the endpoint; nothing when it does not open.
    std::optional<Opened> Open(Form form, const std::string& data) {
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
                return opened;
            }
            case Form::SESSION: return OpenSession(data);
        }
        return std::nullopt;
    }

    std::optional<Opened> OpenSession(const std::string& data) {
        if (data.size() <= Rules::ENVELOPEHEAD) return std::nullopt;
        const std::string head = data.substr(0, Rules::ENVELOPEHEAD) + "=";
        std::optional<std::string> id = Rules::Decipher(head, settings.basicKey, settings.iv);
        if (!id || id->empty() || id->size() > MAXIDLENGTH) return std::nullopt;
        Opened opened;
        opened.id = std::move(*id);
        opened.token = SessionToken(opened.id);
        if (opened.token.empty()) return std::nullopt;
        opened.key = Rules::SessionKey(opened.token, opened.id, settings.dynamicKey);
        std::optional<std::string> body =
            Rules::Decipher(std::string_view(data).substr(Rules::ENVELOPEHEAD), opened.key, settings.iv);
        if (!body) return std::nullopt;
        opened.body = std::move(*body);
        return opened;
    }

    /// The account's session token as last committed; empty for an account that has none or does not exist.
    std::string SessionToken(const std::string& id) {
        return store.Peek("SELECT token FROM accounts WHERE id = ?", id).value_or("");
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
