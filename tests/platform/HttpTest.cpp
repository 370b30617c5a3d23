/*
 * Drives CurlHttp against a real server on loopback and HeadlessHttp against a plain function, to
 * pin down how a call may end and when its handler runs. A test hands Send a request with a
 * handler, then calls Poll until the handler has copied the reply into a local variable. Handlers
 * hold those locals by reference, and the checks insist that they run inside Poll on the polling
 * thread, so the locals need no lock. Where both are locals, the server is declared before the
 * client and so outlives it.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/CurlHttp.h"
#include "platform/HeadlessHttp.h"

namespace {

using namespace std::chrono_literals;
using Outcome = HttpReply::Outcome;

/// A small server on loopback that answers as the tests need.
class LoopbackServer {
  public:
    // Taking the server as an argument lets the certificate test pass in an SSLServer and still
    // get the same routes. The constructor returns only once the server is running, so a test may
    // send straight away.
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        server_->set_tcp_nodelay(true);
        // Echoes the form: each field's name, file name and value.
        server_->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            std::string body;
            // The files are held in a multimap sorted by field name, not in the order sent. "Data"
            // comes before "binary" because capitals sort first in ASCII.
            for (const auto& [name, file] : request.files)
                body += name + "(" + file.filename + ")=" + file.content + ";";
            response.set_content("SUCCESS:" + body, "text/plain");
        });
        server_->Get("/plain", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("fetched", "text/plain");
        });
        server_->Post("/slow", [](const httplib::Request&, httplib::Response& response) {
            // Longer than the 0.3 s time-out and the 1 s limit on ending a client, yet well inside
            // the ten seconds that AwaitReply allows.
            std::this_thread::sleep_for(1500ms);
            response.set_content("SUCCESS:late", "text/plain");
        });
        server_->Post("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("oops", "text/plain");
        });
        // Binding before the thread starts means port_ is settled before anything reads it.
        // Letting the system choose a free port keeps test runs side by side from colliding.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // Stopping makes listen_after_bind return, without which the join would never end. The
        // join itself is needed because destroying a thread that is still joinable terminates the
        // program.
        server_->stop();
        thread_.join();
    }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

/// Polls as a frame loop would until the reply comes, or gives up after a while.
std::optional<HttpReply> AwaitReply(HttpClient& http, HttpRequest request) {
    std::optional<HttpReply> reply;
    http.Send(std::move(request), [&](const HttpReply& got) { reply = got; });
    for (auto start = std::chrono::steady_clock::now(); !reply && std::chrono::steady_clock::now() - start < 10s;) {
        http.Poll(0.1f);
    }
    // Empty if ten seconds passed without a reply, so callers assert on it before looking inside.
    return reply;
}

// The text field holds characters that a URL-encoded form would have to escape, and a letter of
// two UTF-8 bytes. The second field sets the flag that makes it arrive with a file name. A timeout
// of 0 means no limit.
HttpRequest Post(std::string url, float timeout = 0) {
    return {std::move(url), {{"Data", "abc=1&b/2:\xc3\xbc"}, {"binary", "hack", true}}, timeout};
}

TEST(HttpTest, PostsAMultipartFormAndAnswersOnTheMainThread) {
    LoopbackServer server;
    CurlHttp http;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::optional<HttpReply> reply;
    std::thread::id handlerThread;
    http.Send(Post(server.Url("/echo")), [&](const HttpReply& got) {
        reply = got;
        handlerThread = std::this_thread::get_id();
    });
    EXPECT_TRUE(http.IsBusy());
    // Ample time for a loopback answer to arrive, so a handler called from some other thread would
    // have shown itself by now.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(reply) << "a handler runs only in Poll";

    for (int i = 0; i < 100 && !reply; ++i) http.Poll(0.1f);
    ASSERT_TRUE(reply);
    EXPECT_EQ(handlerThread, mainThread);
    EXPECT_EQ(reply->outcome, Outcome::Answered);
    // The text field has no file name, hence the empty brackets; the binary one arrives with its
    // field name as its file name.
    EXPECT_EQ(reply->text, "SUCCESS:Data()=abc=1&b/2:\xc3\xbc;binary(binary)=hack;");
    EXPECT_FALSE(http.IsBusy());
}

TEST(HttpTest, ReportsEachWayACallCanEnd) {
    LoopbackServer server;
    CurlHttp http;
    struct Case {
        const char* what;
        HttpRequest request;
        Outcome outcome;
        // Looked for anywhere in the reply, so a row need not spell out the whole message: "500"
        // only has to appear somewhere in it.
        std::string text;  // a part of the reply's text
    };
    // One client serves the rows in turn, so a call that failed or timed out must not spoil the
    // next one.
    const Case cases[] = {
        {"an empty form is a plain fetch", {server.Url("/plain")}, Outcome::Answered, "fetched"},
        {"an error status fails", Post(server.Url("/broken")), Outcome::Failed, "500"},
        {"a slow answer times out", Post(server.Url("/slow"), 0.3f), Outcome::TimedOut, ""},
        {"no time-out waits as long as it takes", Post(server.Url("/slow")), Outcome::Answered, "SUCCESS:late"},
        {"nobody listening fails", Post("http://127.0.0.1:1/echo"), Outcome::Failed, ""},
        {"only the web's own schemes", Post("file:///etc/passwd"), Outcome::Failed, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::optional<HttpReply> reply = AwaitReply(http, test.request);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->outcome, test.outcome);
        EXPECT_NE(reply->text.find(test.text), std::string::npos) << reply->text;
    }
}

TEST(HttpTest, ACancelledCallNeverAnswers) {
    LoopbackServer server;
    CurlHttp http;
    bool answered = false;
    const HttpClient::CallId slow = http.Send(Post(server.Url("/slow")), [&](const HttpReply&) { answered = true; });
    // The echo must overtake the slow call. If calls ran one after another, the slow one would be
    // answered during this wait and the check on answered below would fail.
    const std::optional<HttpReply> other = AwaitReply(http, Post(server.Url("/echo")));
    ASSERT_TRUE(other);
    http.Cancel(slow);
    EXPECT_FALSE(http.IsBusy());
    for (int i = 0; i < 20; ++i) http.Poll(0.1f);
    EXPECT_FALSE(answered);

    // Ending the client with a call in flight neither waits for it nor answers it.
    auto leaving = std::make_unique<CurlHttp>();
    leaving->Send(Post(server.Url("/slow")), [&](const HttpReply&) { answered = true; });
    // The clock starts after Send, so only the destructor is timed. One that waited for the reply
    // would need about 1.5 s and miss the 1 s limit.
    const auto start = std::chrono::steady_clock::now();
    leaving.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(answered);
}

TEST(HttpTest, RefusesAServerWhoseCertificateIsNotTrusted) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lastroost-tls-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string key = (folder / "key.pem").string(), cert = (folder / "cert.pem").string();
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext "
        "subjectAltName=IP:127.0.0.1 -keyout " +
        key + " -out " + cert + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    {
        // The inner block ends client and server before the folder with their key is removed.
        LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
        CurlHttp http;
        const std::optional<HttpReply> reply = AwaitReply(http, Post(server.Url("/echo", "https")));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->outcome, Outcome::Failed);
        // Tells a refused certificate apart from other failures, such as a connection that was
        // never made.
        EXPECT_NE(reply->text.find("certificate"), std::string::npos) << reply->text;
    }
    std::filesystem::remove_all(folder);
}

TEST(HttpTest, TheHeadlessTwinAnswersBetweenFrames) {
    HeadlessHttp http(
        [](const HttpRequest& request) { return HttpReply{Outcome::Answered, "SUCCESS:" + request.url}; });
    std::vector<std::string> replies;
    http.Send({"a"}, [&](const HttpReply& reply) {
        replies.push_back(reply.text);
        // Sent from inside a handler, so while Poll is still handing out replies. It must join the
        // queue for the next Poll rather than be answered in this one.
        http.Send({"b"}, [&](const HttpReply& next) { replies.push_back(next.text); });
    });
    const HttpClient::CallId cancelled = http.Send({"c"}, [&](const HttpReply&) { replies.emplace_back("c"); });
    http.Cancel(cancelled);
    EXPECT_TRUE(replies.empty());

    http.Poll(0);
    EXPECT_EQ(replies, std::vector<std::string>{"SUCCESS:a"}) << "what a handler sends waits for the next Poll";
    EXPECT_TRUE(http.IsBusy());
    http.Poll(0);
    EXPECT_EQ(replies, (std::vector<std::string>{"SUCCESS:a", "SUCCESS:b"}));
    EXPECT_FALSE(http.IsBusy());
    // Counts a, b and c: a cancelled request still stays in the record of what was sent.
    EXPECT_EQ(http.Sent().size(), 3u);
}

}  // namespace
