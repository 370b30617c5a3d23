#include "backend/Listener.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cctype>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr size_t FIRSTREAD = 4096;
constexpr size_t SPAREFILES = 64;  // descriptors kept for the store and the rest of the process
constexpr auto ACCEPTPAUSE = std::chrono::milliseconds(50);

/// What one address holds of the server.
struct Held {
    size_t connections = 0;
    size_t bodies = 0;  ///< set aside for the bodies of its requests not yet answered
};

struct Shared {
    ListenerLimits limits;
    Responder responder;
    std::atomic<size_t> open = 0;
    std::mutex holding;
    std::unordered_map<std::string, Held> held;  // by Holder(), while it holds anything

    /// Counts a new connection against its address; false when the address already holds all it may.
    bool Admit(const std::string& holder) {
        const std::lock_guard lock(holding);
        const auto found = held.find(holder);
        if (found != held.end() && found->second.connections >= limits.connectionsPerAddress) return false;
        ++held[holder].connections;
        return true;
    }

    void Leave(const std::string& holder, size_t bodies) {
        const std::lock_guard lock(holding);
        Held& mine = held.at(holder);
        --mine.connections;
        mine.bodies -= bodies;
        if (mine.connections == 0) held.erase(holder);
    }

    /// Sets room aside for a body; false when the address's bodies would take more than they may.
    bool Reserve(const std::string& holder, size_t bytes) {
        const std::lock_guard lock(holding);
        Held& mine = held.at(holder);
        if (mine.bodies + bytes > limits.bodiesPerAddress) return false;
        mine.bodies += bytes;
        return true;
    }

    void Release(const std::string& holder, size_t bytes) {
        const std::lock_guard lock(holding);
        held.at(holder).bodies -= bytes;
    }
};

/// Whom the limits by address count against: an IPv4 address, or the network of an IPv6 one, whose 64 bits of a host
/// one user commonly holds whole.
std::string Holder(const asio::ip::address& address) {
    if (!address.is_v6()) return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

constexpr std::string_view HEADEREND = "\r\n\r\n";

std::string_view Std(beast::string_view text) { return {text.data(), text.size()}; }

/// Whether a request line reads as one, as the parser would read it.
bool StartLineReads(std::string_view line) {
    http::request_parser<http::empty_body> probe;
    beast::error_code error;
    const std::string alone = std::string(line) + std::string(HEADEREND);
    probe.put(asio::buffer(alone), error);
    return !error;
}

/// A line of the header section that begins with a space or a tab: a folded line, which one reader joins to the line
/// above and another takes for a line of its own.
bool Folded(std::string_view header) {
    for (size_t end = header.find("\r\n"); end != std::string_view::npos && end + 2 < header.size();
         end = header.find("\r\n", end + 2)) {
        if (header[end + 2] == ' ' || header[end + 2] == '\t') return true;
    }
    return false;
}

bool IsToken(std::string_view text) {
    constexpr std::string_view MARKS = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || MARKS.find(c) != std::string_view::npos;
    });
}

bool IsChunked(std::string_view coding) {
    return beast::iequals(beast::string_view(coding.data(), coding.size()), "chunked");
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The codings that a "Transfer-Encoding" line names, in their order, empty entries left out; nothing when one of
/// them does not read as a coding. Each is read whole: a reader that stopped at the first odd character would take
/// "chunked;x, gzip" or "chunked xyz" for chunked, and another reader would not.
std::optional<std::vector<std::string_view>> Codings(std::string_view line) {
    std::vector<std::string_view> codings;
    for (size_t start = 0; start <= line.size();) {
        const size_t comma = std::min(line.find(',', start), line.size());
        const std::string_view entry = Trimmed(line.substr(start, comma - start));
        start = comma + 1;
        if (entry.empty()) continue;
        // A coding may carry parameters; chunked has none, and any other is refused whatever it carries.
        const std::string_view name = Trimmed(entry.substr(0, entry.find(';')));
        if (!IsToken(name) || (IsChunked(name) && name.size() != entry.size())) return std::nullopt;
        codings.push_back(name);
    }
    return codings;
}

/// What is refused of a request whose framing two readers could read two ways: a transfer coding other than chunked
/// alone (the body's end would be anybody's guess), and a request of HTTP/1.1 without a host, or any with two.
std::optional<http::status> Unframed(const http::request<http::string_body>& request) {
    const size_t hosts = request.count(http::field::host);
    if (hosts > 1 || (request.version() >= 11 && hosts == 0)) return http::status::bad_request;
    std::vector<std::string_view> codings;
    const auto [first, last] = request.equal_range(http::field::transfer_encoding);
    for (auto field = first; field != last; ++field) {
        const std::optional<std::vector<std::string_view>> named = Codings(Std(field->value()));
        if (!named) return http::status::bad_request;
        codings.insert(codings.end(), named->begin(), named->end());
    }
    if (first == last) return std::nullopt;
    // HTTP/1.0 had no transfer codings: one that says it has is framed by nobody knows which rules.
    if (request.version() < 11) return http::status::bad_request;
    if (codings.size() != 1 || !IsChunked(codings.front())) return http::status::not_implemented;
    return std::nullopt;
}

/// Every line of "X-Forwarded-For" as the one list that they are, in their order: a proxy may add a line of its own
/// below the client's instead of extending it, and its entry must still come last.
std::string ForwardedFor(const http::request<http::string_body>& request) {
    std::string list;
    const auto [first, last] = request.equal_range("X-Forwarded-For");
    for (auto field = first; field != last; ++field) {
        if (!list.empty()) list += ", ";
        list += Std(field->value());
    }
    return list;
}

/// One client's connection: it reads a request, answers it, and waits for the next while the client keeps it alive.
/// Each step is an event on the connection's own strand, so it holds a thread only while its request is answered.
class Connection : public std::enable_shared_from_this<Connection> {
  public:
    /// Admitted already against its address, `holder`.
    Connection(tcp::socket socket, Shared& shared, std::string peer, std::string holder)
        : stream_(std::move(socket)),
          buffer_(shared.limits.maxHeader + shared.limits.maxBody + FIRSTREAD),
          shared_(shared),
          peer_(std::move(peer)),
          holder_(std::move(holder)) {
        ++shared_.open;
    }
    ~Connection() {
        shared_.Leave(holder_, reserved_);
        --shared_.open;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// An idle connection waits for the first byte of its next request; from then on the request has a deadline of
    /// its own, however slowly it trickles in.
    void AwaitRequest() {
        if (buffer_.size() > 0) {
            ReadHeader();
            return;
        }
        stream_.expires_after(shared_.limits.idleTime);
        stream_.async_read_some(buffer_.prepare(FIRSTREAD),
                                [self = shared_from_this()](beast::error_code error, size_t read) {
                                    if (error) return self->Close();
                                    self->buffer_.commit(read);
                                    self->ReadHeader();
                                });
    }

  private:
    /// The header section is read whole before it is parsed, so that its limit counts the request line and every
    /// header together, and its lines can be checked as they came.
    void ReadHeader() {
        parser_.emplace();
        parser_->header_limit(static_cast<uint32_t>(shared_.limits.maxHeader));
        parser_->body_limit(shared_.limits.maxBody);
        scanned_ = 0;
        startChecked_ = false;
        stream_.expires_after(shared_.limits.requestTime);
        AwaitHeaderEnd();
    }

    void AwaitHeaderEnd() {
        const std::string_view seen(static_cast<const char*>(buffer_.data().data()), buffer_.size());
        const size_t end = seen.find(HEADEREND, scanned_);
        if (end != std::string_view::npos) return TakeHeader(end + HEADEREND.size());
        if (seen.size() >= shared_.limits.maxHeader)
            return Reply(http::status::request_header_fields_too_large, {}, false);
        // What is not HTTP is told so as soon as its first line is whole. Only what came since the last look is
        // searched, however slowly it trickles in.
        const size_t line = startChecked_ ? std::string_view::npos : seen.find('\n', scanned_);
        if (line != std::string_view::npos) {
            startChecked_ = true;
            if (line == 0 || seen[line - 1] != '\r' || !StartLineReads(seen.substr(0, line - 1))) {
                return Reply(http::status::bad_request, {}, false);
            }
        }
        scanned_ = seen.size() < HEADEREND.size() ? 0 : seen.size() - HEADEREND.size() + 1;
        stream_.async_read_some(buffer_.prepare(FIRSTREAD),
                                [self = shared_from_this()](beast::error_code error, size_t read) {
                                    if (error) return self->Close();
                                    self->buffer_.commit(read);
                                    self->AwaitHeaderEnd();
                                });
    }

    void TakeHeader(size_t size) {
        if (size > shared_.limits.maxHeader) return Reply(http::status::request_header_fields_too_large, {}, false);
        const std::string_view header(static_cast<const char*>(buffer_.data().data()), size);
        if (Folded(header)) return Reply(http::status::bad_request, {}, false);
        beast::error_code error;
        parser_->put(asio::buffer(header.data(), header.size()), error);
        buffer_.consume(size);
        if (error) return Refuse(error);
        if (!parser_->is_header_done()) return Reply(http::status::bad_request, {}, false);
        if (const std::optional<http::status> refused = Unframed(parser_->get())) return Reply(*refused, {}, false);
        // A chunked body may come to the largest taken; any other says its length.
        const size_t body = parser_->chunked() ? shared_.limits.maxBody : parser_->content_length().value_or(0);
        if (!shared_.Reserve(holder_, body)) return Reply(http::status::service_unavailable, {}, false);
        reserved_ = body;
        if (beast::iequals(parser_->get()[http::field::expect], "100-continue")) {
            interim_.emplace(http::status::continue_, parser_->get().version());
            http::async_write(stream_, *interim_, [self = shared_from_this()](beast::error_code written, size_t) {
                if (written) return self->Close();
                self->ReadBody();
            });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) return self->Refuse(error);
            self->Answer();
        });
    }

    /// Hands the request to the server and goes back to the other connections; the answer comes back to this
    /// connection's strand whenever it is ready.
    void Answer() {
        const http::request<http::string_body>& request = parser_->get();
        const bool keepAlive = request.keep_alive();
        if (request.method() != http::verb::post) return Answered(std::nullopt, keepAlive);
        std::string_view path = Std(request.target());
        path = path.substr(0, path.find('?'));
        try {
            const std::string forwardedFor = ForwardedFor(request);
            shared_.responder({path, Std(request[http::field::content_type]), request.body(), peer_, forwardedFor},
                              [self = shared_from_this(), keepAlive](std::optional<std::string> text) {
                                  asio::post(self->stream_.get_executor(),
                                             [self, keepAlive, text = std::move(text)]() mutable {
                                                 self->Answered(std::move(text), keepAlive);
                                             });
                              });
        } catch (const std::exception&) {
            Reply(http::status::internal_server_error, Reason(http::status::internal_server_error), keepAlive);
        }
    }

    void Answered(std::optional<std::string> text, bool keepAlive) {
        if (!text) return Reply(http::status::not_found, Reason(http::status::not_found), keepAlive);
        Reply(http::status::ok, std::move(*text), keepAlive);
    }

    static std::string Reason(http::status status) { return std::string(Std(http::obsolete_reason(status))); }

    /// A request that broke a limit or the protocol is answered where there is still something to say, and closed.
    void Refuse(beast::error_code error) {
        if (error == http::error::header_limit) return Reply(http::status::request_header_fields_too_large, {}, false);
        if (error == http::error::body_limit) return Reply(http::status::payload_too_large, {}, false);
        if (error == beast::error::timeout || error == http::error::end_of_stream || error == asio::error::eof ||
            error == asio::error::operation_aborted || error == asio::error::connection_reset ||
            error == http::error::partial_message) {
            return Close();
        }
        Reply(http::status::bad_request, {}, false);
    }

    void Reply(http::status status, std::string text, bool keepAlive) {
        reply_.emplace(status, 11);
        reply_->set(http::field::content_type, "text/plain");
        reply_->keep_alive(keepAlive);
        reply_->body() = std::move(text);
        reply_->prepare_payload();
        // A client that does not read its reply is cut off like one that does not send its request.
        stream_.expires_after(shared_.limits.requestTime);
        http::async_write(stream_, *reply_, [self = shared_from_this(), keepAlive](beast::error_code error, size_t) {
            if (error || !keepAlive) return self->Close();
            self->reply_.reset();
            // The request and its body go before the connection waits for the next.
            self->parser_.reset();
            self->shared_.Release(self->holder_, self->reserved_);
            self->reserved_ = 0;
            self->AwaitRequest();
        });
    }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    Shared& shared_;
    std::string peer_;
    std::string holder_;
    size_t reserved_ = 0;  // set aside for the body of the request being read or answered
    std::optional<http::request_parser<http::string_body>> parser_;
    size_t scanned_ = 0;         // of the header section so far, where its end has been looked for already
    bool startChecked_ = false;  // the request line has been read as one
    std::optional<http::response<http::empty_body>> interim_;
    std::optional<http::response<http::string_body>> reply_;
};

/// The descriptors that the process may open, less a few for everything else.
size_t FileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX;
    return limit.rlim_cur > SPAREFILES ? limit.rlim_cur - SPAREFILES : 1;
}

}  // namespace

struct Listener::Impl {
    Shared shared;  // before the context: the connections that it still holds on to count themselves out of it
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer pause{io};

    void Accept() {
        acceptor.async_accept(asio::make_strand(io), [this](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                // Out of descriptors, most likely: the backlog keeps the clients until some close.
                pause.expires_after(ACCEPTPAUSE);
                pause.async_wait([this](beast::error_code waited) {
                    if (!waited) Accept();
                });
                return;
            }
            Take(std::move(socket));
            Accept();
        });
    }

    void Take(tcp::socket socket) {
        beast::error_code error;
        if (shared.open >= std::min(shared.limits.maxConnections, FileLimit())) return;  // closed as it goes
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;
        // One address may not take every connection: the others are served while it holds what it may.
        std::string holder = Holder(peer.address());
        if (!shared.Admit(holder)) return;
        // A reply goes out at once rather than waiting for the client's acknowledgement of the last packet.
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<Connection>(std::move(socket), shared, peer.address().to_string(), std::move(holder))
            ->AwaitRequest();
    }
};

Listener::Listener(ListenerLimits limits, Responder responder) : impl_(std::make_unique<Impl>()) {
    impl_->shared.limits = limits;
    impl_->shared.responder = std::move(responder);
}

Listener::~Listener() { Stop(); }

bool Listener::Bind(const std::string& host, int port, std::string& error) {
    beast::error_code failure;
    tcp::resolver resolver(impl_->io);
    const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, failure);
    if (failure || found.empty()) {
        error = fmt::format("cannot listen on {} port {}: no such address", host, port);
        return false;
    }
    const tcp::endpoint endpoint = found.begin()->endpoint();
    tcp::acceptor& acceptor = impl_->acceptor;
    // SO_REUSEADDR alone, never SO_REUSEPORT: a second server on a busy port fails here instead of sharing it unseen.
    acceptor.open(endpoint.protocol(), failure);
    if (!failure) acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
    if (!failure) acceptor.bind(endpoint, failure);
    if (!failure) acceptor.listen(asio::socket_base::max_listen_connections, failure);
    if (!failure) {
        impl_->Accept();
        return true;
    }
    error = fmt::format("cannot listen on {} port {}: {}", host, port, failure.message());
    beast::error_code ignored;
    acceptor.close(ignored);
    return false;
}

void Listener::Run() {
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const int threads = impl_->shared.limits.threads > 0 ? impl_->shared.limits.threads : std::max(4, 2 * cores);
    std::vector<std::thread> others;
    others.reserve(static_cast<size_t>(threads));
    for (int i = 1; i < threads; ++i) {
        others.emplace_back([this] { impl_->io.run(); });
    }
    impl_->io.run();
    for (std::thread& thread : others) thread.join();
}

void Listener::Stop() {
    if (impl_) impl_->io.stop();
}

int Listener::Port() const {
    beast::error_code error;
    const tcp::endpoint local = impl_->acceptor.local_endpoint(error);
    return error ? 0 : local.port();
}

}  // namespace Backend
