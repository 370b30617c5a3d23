#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The server's HTTP side: it takes connections, reads each request within its limits and hands the whole of it to
// the server, which knows nothing of sockets. Connections wait on events, not on threads, so a slow or idle client
// holds no worker.
namespace Backend {

struct ListenerLimits {
    size_t maxBody = 512 * 1024;   ///< the largest body taken; a larger one is answered 413 and closed
    size_t maxHeader = 16 * 1024;  ///< the request line and every header together; past it, 431 and closed
    size_t maxConnections = 4096;  ///< open at once; one more is closed as it comes, and the backlog holds the rest
    size_t connectionsPerAddress = 512;  ///< of them from one address, or one IPv6 network of 64 bits; past it, closed
    size_t bodiesPerAddress = 32 * 1024 * 1024;     ///< what the bodies of one address's unfinished requests may take
    std::chrono::milliseconds requestTime{10'000};  ///< from a request's first byte to its last, headers and body
    std::chrono::milliseconds idleTime{5'000};      ///< a kept-alive connection waits this long for the next one
    int threads = 0;                                ///< that serve requests; 0: two for each core, at least four
};

/// A request as the server sees it: the path, the type and the body of the form, and who sent it.
struct HttpRequest {
    std::string_view path;  ///< without the query
    std::string_view contentType;
    std::string_view body;
    const std::string& peer;        ///< the client's address
    std::string_view forwardedFor;  ///< every "X-Forwarded-For" line, as one list; believed from this machine only
};

/// Gives the reply's text, or nothing for a page that does not exist (404), once, from any thread.
using Respond = std::function<void(std::optional<std::string> reply)>;
/// Takes a whole request on one of the listener's threads. It may answer at once or hand the request on and answer
/// later, so that the thread goes back to reading; the request's views last only for the call, and the connection
/// reads no more of its client until it has its answer.
using Responder = std::function<void(const HttpRequest& request, Respond respond)>;

class Listener {
  public:
    Listener(ListenerLimits limits, Responder responder);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Listens with a backlog that fits a crowd. Port 0 takes a free one; a port that another server holds fails,
    /// with the reason in `error`.
    bool Bind(const std::string& host, int port, std::string& error);
    /// Serves until Stop(), on the calling thread and the listener's own.
    void Run();
    /// Safe from any thread, before Run() too; requests being answered are answered first.
    void Stop();

    int Port() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// The value of the named field of a form, urlencoded or multipart; nothing when the form has no such field.
std::optional<std::string> FormField(std::string_view contentType, std::string_view body, std::string_view name);

}  // namespace Backend
