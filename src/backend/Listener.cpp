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
#include <thread>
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

struct Shared {
    ListenerLimits limits;
    Responder responder;
    std::atomic<size_t> open = 0;
};

std::string_view Std(beast::string_view text) { return {text.data(), text.size()}; }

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
    Connection(tcp::socket socket, Shared& shared, std::string peer)
        : stream_(std::move(socket)),
          buffer_(shared.limits.maxHeader + shared.limits.maxBody + FIRSTREAD),
          shared_(shared),
          peer_(std::move(peer)) {
        ++shared_.open;
    }
    ~Connection() { --shared_.open; }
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
    void ReadHeader() {
        parser_.emplace();
        parser_->header_limit(static_cast<uint32_t>(shared_.limits.maxHeader));
        parser_->body_limit(shared_.limits.maxBody);
        stream_.expires_after(shared_.limits.requestTime);
        http::async_read_header(
            stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, size_t) {
                if (error) return self->Refuse(error);
                if (beast::iequals(self->parser_->get()[http::field::expect], "100-continue")) {
                    self->interim_.emplace(http::status::continue_, self->parser_->get().version());
                    http::async_write(self->stream_, *self->interim_, [self](beast::error_code written, size_t) {
                        if (written) return self->Close();
                        self->ReadBody();
                    });
                    return;
                }
                self->ReadBody();
            });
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
    std::optional<http::request_parser<http::string_body>> parser_;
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
        // A reply goes out at once rather than waiting for the client's acknowledgement of the last packet.
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<Connection>(std::move(socket), shared, peer.address().to_string())->AwaitRequest();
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
