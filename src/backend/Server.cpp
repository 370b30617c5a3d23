#include "backend/Server.h"

#include <httplib.h>
#include <openssl/rand.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "backend/Call.h"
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
};

constexpr std::array ENDPOINTS{
    Endpoint{"newgame", Form::OPEN, NewGame},
    Endpoint{"load", Form::BASIC, Load},
    Endpoint{"recoverid", Form::BASIC, RecoverId},
    Endpoint{"passwordreset", Form::BASIC, PasswordReset},
    Endpoint{"checkemail", Form::SESSION, CheckEmail},
    Endpoint{"secureaccount", Form::SESSION, SecureAccount},
    Endpoint{"sync", Form::SESSION, Sync},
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

std::string FormText(const httplib::Request& request) {
    if (request.is_multipart_form_data()) {
        return request.has_file("Data") ? request.get_file_value("Data").content : std::string();
    }
    return request.has_param("Data") ? request.get_param_value("Data") : std::string();
}

/// The machine a request comes from. Behind a proxy on this machine every request comes from loopback, so there the
/// address that the proxy last added to "X-Forwarded-For" names it; from anywhere else that header is not believed.
std::string Peer(const httplib::Request& request) {
    const std::string& direct = request.remote_addr;
    const bool local = direct.starts_with("127.") || direct.starts_with("::ffff:127.") || direct == "::1";
    if (!local || !request.has_header("X-Forwarded-For")) return direct;
    const std::string forwarded = request.get_header_value("X-Forwarded-For");
    const size_t comma = forwarded.rfind(',');
    const std::string last = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
    const size_t start = last.find_first_not_of(' ');
    return start == std::string::npos ? direct : last.substr(start, last.find_last_not_of(' ') - start + 1);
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
    httplib::Server http;
    std::mutex serving;  // one request at a time reaches the store
    std::thread thread;
    std::string host;
    int port = 0;

    explicit Impl(ServerSettings given) : settings(std::move(given)), store(settings.dataDir) {
        if (!settings.clock) settings.clock = SystemClock;
        if (settings.maxStorePages > 0) store.LimitPages(settings.maxStorePages);
        priceText = Rules::PriceTextFromToml(settings.pricesToml);
        std::optional<Rules::PriceTable> table = Rules::ParsePriceTable(priceText);
        if (!table) throw std::runtime_error("the price file does not make a price table");
        prices = std::move(*table);
        http.set_tcp_nodelay(true);
        http.set_payload_max_length(settings.maxBody);
        // A client that sends slowly, or holds its connection idle, cannot keep a worker for long; nor can it hold up
        // Stop() for more than a moment (callers close their own clients first).
        http.set_read_timeout(10);
        http.set_keep_alive_timeout(2);
        // Without SO_REUSEPORT a second server on a busy port fails to bind instead of sharing it unseen.
        http.set_socket_options([](socket_t socket) {
            int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        for (const Endpoint& endpoint : ENDPOINTS) {
            http.Post(fmt::format("/{}.php", endpoint.name),
                      [this, &endpoint](const httplib::Request& request, httplib::Response& response) {
                          response.set_content(Serve(endpoint, FormText(request), Peer(request)), "text/plain");
                      });
        }
    }

    std::string Serve(const Endpoint& endpoint, const std::string& data, const std::string& peer) {
        std::string key;
        std::string text;
        try {
            const std::lock_guard lock(serving);
            Transaction transaction(store);
            Call call{store, settings, prices, priceText, settings.clock(), std::string(endpoint.name),
                      {},    nullptr,  peer};
            std::optional<Account> owner;
            if (std::optional<std::string> refusal = Open(endpoint.form, data, call, owner, key)) {
                return "ERROR:" + *refusal;
            }
            Reply reply = endpoint.handler(call);
            if (!reply.ok) return "ERROR:" + reply.text;
            if (endpoint.form == Form::SESSION && owner) SaveAccount(store, *owner);
            transaction.Commit();
            text = std::move(reply.text);
        } catch (const StoreError&) {
            return "ERROR:storage fault";
        } catch (const std::exception&) {
            return "ERROR:server fault";
        }
        // Sealing the reply needs nothing of the store, so the next request goes on meanwhile. An enciphered empty
        // text would break the session on the device: nothing to say is said plainly.
        if (text.empty() || key.empty()) return "SUCCESS:" + text;
        const std::string sealed = Rules::Encipher(text, key, settings.iv, RandomFiller());
        if (sealed.empty()) return "ERROR:server fault";
        return "SUCCESS:" + sealed;
    }

    /// Deciphers the form for the endpoint; a reason when it does not open.
    std::optional<std::string> Open(Form form, const std::string& data, Call& call, std::optional<Account>& owner,
                                    std::string& key) {
        switch (form) {
            case Form::OPEN:
                call.body = data;
                key = settings.basicKey;
                return std::nullopt;
            case Form::BASIC: {
                std::optional<std::string> body = Rules::Decipher(data, settings.basicKey, settings.iv);
                if (!body) return std::string(BADDATA);
                call.body = std::move(*body);
                key = settings.basicKey;
                return std::nullopt;
            }
            case Form::ACCOUNT: {
                std::optional<std::string> id = Rules::Decipher(data, settings.basicKey, settings.iv);
                if (!id || id->empty() || id->size() > MAXIDLENGTH) return std::string(BADDATA);
                owner = LoadAccount(store, *id);
                if (!owner) return std::string(BADDATA);
                call.account = &*owner;
                return std::nullopt;
            }
            case Form::SESSION: return OpenSession(data, call, owner, key);
        }
        return std::string(BADDATA);
    }

    std::optional<std::string> OpenSession(const std::string& data, Call& call, std::optional<Account>& owner,
                                           std::string& key) {
        if (data.size() <= Rules::ENVELOPEHEAD) return std::string(BADDATA);
        const std::string head = data.substr(0, Rules::ENVELOPEHEAD) + "=";
        std::optional<std::string> id = Rules::Decipher(head, settings.basicKey, settings.iv);
        if (!id || id->empty() || id->size() > MAXIDLENGTH) return std::string(BADDATA);
        owner = LoadAccount(store, *id);
        if (!owner || owner->token.empty()) return std::string(BADDATA);
        key = Rules::SessionKey(owner->token, owner->id, settings.dynamicKey);
        std::optional<std::string> body =
            Rules::Decipher(std::string_view(data).substr(Rules::ENVELOPEHEAD), key, settings.iv);
        if (!body) return std::string(BADDATA);
        call.body = std::move(*body);
        Settle(*owner, call.now);
        call.account = &*owner;
        return std::nullopt;
    }
};

Server::Server(ServerSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

Server::~Server() { Stop(); }

bool Server::Bind(const std::string& host, int port, std::string& error) {
    const bool bound = port == 0 ? (impl_->port = impl_->http.bind_to_any_port(host)) > 0
                                 : impl_->http.bind_to_port(host, port) && (impl_->port = port) > 0;
    if (!bound) {
        error = fmt::format("cannot listen on {} port {}", host, port);
        return false;
    }
    impl_->host = host;
    return true;
}

void Server::Run() { impl_->http.listen_after_bind(); }

void Server::Start() {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    impl_->thread = std::thread([this, ended] {
        Run();
        *ended = true;
    });
    while (!impl_->http.is_running() && !*ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void Server::Stop() {
    if (!impl_) return;
    impl_->http.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

int Server::Port() const { return impl_->port; }

std::string Server::Url() const {
    const bool v6 = impl_->host.find(':') != std::string::npos;
    return fmt::format("http://{}{}{}:{}/", v6 ? "[" : "", impl_->host, v6 ? "]" : "", impl_->port);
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
