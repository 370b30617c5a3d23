// How the server reads where one request ends and the next begins: every framing that two readers could read two
// ways is refused, and the connection with it, so that no request hides inside another's body.
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "BackendFixture.h"
#include "backend/Listener.h"
#include "backend/Store.h"

namespace Backend {
namespace {

/// The accounts in the store: each new game served makes one.
int64_t Accounts(const std::filesystem::path& folder) {
    Store store(folder);
    Statement query = store.Prepare("SELECT count(*) FROM accounts");
    query.Step();
    return query.Int(0);
}

/// A plain new game, which every request below carries as its body or is.
const std::string NEWGAME = "POST /newgame.php HTTP/1.1\r\nHost: roost\r\nContent-Length: 0\r\n\r\n";

struct Framing {
    const char* what;
    std::string request;
    const char* status;  ///< the start of the status line
};

TEST_F(BackendTest, AmbiguousFramingIsRefusedAndTheConnectionClosed) {
    StartServer();
    const std::string head = "POST /newgame.php HTTP/1.1\r\nHost: roost\r\n";
    const std::vector<Framing> refused = {
        {"an unknown coding", head + "Transfer-Encoding: xchunked\r\n\r\n" + NEWGAME, "HTTP/1.1 501"},
        {"chunked, then another", head + "Transfer-Encoding: chunked, identity\r\n\r\n0\r\n\r\n" + NEWGAME,
         "HTTP/1.1 501"},
        {"a coding the server does not undo", head + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n" + NEWGAME,
         "HTTP/1.1 501"},
        {"a coding on a line of its own",
         head + "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 501"},
        {"chunked with a parameter, then another",
         head + "Transfer-Encoding: chunked;x=1, gzip\r\n\r\n0\r\n\r\n" + NEWGAME, "HTTP/1.1 400"},
        {"chunked and more on one entry", head + "Transfer-Encoding: chunked xyz\r\n\r\n0\r\n\r\n" + NEWGAME,
         "HTTP/1.1 400"},
        {"a coding beside a length", head + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n0\r\n\r\n",
         "HTTP/1.1 400"},
        {"a folded line", head + "X-Note: one\r\n two\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 400"},
        {"a folded coding", head + "Transfer-Encoding:\r\n chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 400"},
        {"HTTP/1.1 without a host", "POST /newgame.php HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 400"},
        {"two hosts", head + "Host: other\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 400"},
        {"a coding in HTTP/1.0", "POST /newgame.php HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         "HTTP/1.1 400"},
        {"lines that end in a line feed alone", "POST /newgame.php HTTP/1.1\nHost: roost\nContent-Length: 0\n\n",
         "HTTP/1.1 400"},
    };
    for (const Framing& framing : refused) {
        Socket socket(port_);
        ASSERT_TRUE(socket.Send(framing.request)) << framing.what;
        const std::string reply = socket.Reply();
        EXPECT_TRUE(reply.starts_with(framing.status)) << framing.what << ": " << reply.substr(0, reply.find('\r'));
        EXPECT_TRUE(socket.Closed()) << framing.what << ": the connection was kept";
    }
    EXPECT_EQ(Accounts(folder_ / "store"), 0) << "a refused request, or one hidden in it, was served";

    // What an honest client sends is served as ever: a chunked body, and HTTP/1.0 with no host.
    const std::vector<std::string> served = {
        head + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
        head + "Transfer-Encoding: Chunked\r\n\r\n0\r\n\r\n",
        head + "Transfer-Encoding: , \tchunked ,\r\n\r\n0\r\n\r\n",
        "POST /newgame.php HTTP/1.0\r\nContent-Length: 0\r\n\r\n",
    };
    for (const std::string& request : served) {
        Socket socket(port_);
        ASSERT_TRUE(socket.Send(request));
        EXPECT_TRUE(socket.Reply().starts_with("HTTP/1.1 200")) << request;
    }
    EXPECT_EQ(Accounts(folder_ / "store"), 4);
}

/// A new game whose request line and headers come to `size` bytes in all, blank line included, with `target` bytes of
/// them in a query on the path.
std::string SizedRequest(size_t size, size_t target) {
    const std::string start = "POST /newgame.php?pad=" + std::string(target, 't') + " HTTP/1.1\r\n";
    const std::string rest = "Host: roost\r\nContent-Length: 0\r\n";
    const std::string filler = "X-Pad: ";
    const size_t used = start.size() + rest.size() + filler.size() + 2 + 2;
    return start + rest + filler + std::string(size - used, 'p') + "\r\n\r\n";
}

TEST_F(BackendTest, TheHeaderLimitCountsTheRequestLineAndEveryHeader) {
    StartServer();
    struct Sized {
        size_t size;
        size_t target;
        const char* status;
    };
    const Sized cases[] = {
        {16 * 1024, 0, "HTTP/1.1 200"},          {16 * 1024, 4096, "HTTP/1.1 200"},
        {16 * 1024 + 512, 0, "HTTP/1.1 431"},    {16 * 1024 + 512, 1024, "HTTP/1.1 431"},
        {16 * 1024 + 512, 4096, "HTTP/1.1 431"}, {20 * 1024 + 600, 4096, "HTTP/1.1 431"},
    };
    for (const Sized& sized : cases) {
        const std::string request = SizedRequest(sized.size, sized.target);
        ASSERT_EQ(request.size(), sized.size);
        Socket socket(port_);
        ASSERT_TRUE(socket.Send(request));
        const std::string reply = socket.Reply();
        EXPECT_TRUE(reply.starts_with(sized.status))
            << sized.size << " bytes, " << sized.target << " in the path: " << reply.substr(0, 40);
    }
}

}  // namespace
}  // namespace Backend

namespace Backend {
namespace {

/// Which of the sockets the server has closed, or has a reply waiting on.
std::vector<bool> Readable(const std::vector<std::unique_ptr<Socket>>& sockets) {
    std::vector<pollfd> polled;
    polled.reserve(sockets.size());
    for (const auto& socket : sockets) polled.push_back({socket->Descriptor(), POLLIN, 0});
    poll(polled.data(), polled.size(), 0);
    std::vector<bool> readable;
    readable.reserve(polled.size());
    for (const pollfd& one : polled) readable.push_back(one.revents != 0);
    return readable;
}

TEST_F(BackendTest, OneAddressCannotTakeEveryConnection) {
    StartServer();
    Player player = NewPlayer();
    const std::string load = Basic("/1.0/" + player.id);
    // More trickling connections from one address than the server holds in all.
    std::vector<std::unique_ptr<Socket>> crowd;
    crowd.reserve(4600);
    for (int i = 0; i < 4600; ++i) {
        crowd.push_back(std::make_unique<Socket>(port_));
        crowd.back()->Send("POST /sync.php HTTP/1.1\r\n");
    }
    // The server takes the crowd from its backlog, and closes what the address may not hold, long before the
    // crowd's requests run out of time.
    const size_t most = ListenerLimits().connectionsPerAddress;
    const auto held = [&] { return static_cast<size_t>(std::ranges::count(Readable(crowd), false)); };
    for (int wait = 0; wait < 50 && held() > most; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(held(), most) << "held for the crowd";
    // A player on another address is served all the same.
    int served = 0;
    for (int i = 0; i < 5; ++i) served += PostFrom("127.0.0.2", "load", load, KEY).Ok() ? 1 : 0;
    EXPECT_EQ(served, 5);
}

TEST_F(BackendTest, OneAddressCannotFillTheMemoryWithUnfinishedBodies) {
    StartServer();
    Player player = NewPlayer();
    // Each connection sends most of a large body, and holds on to it. The request is made once: the memory that
    // counts is the server's.
    constexpr size_t LENGTH = 500 * 1024;
    const std::string request =
        "POST /sync.php HTTP/1.1\r\nHost: roost\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: " +
        std::to_string(LENGTH) + "\r\n\r\n" + std::string(LENGTH - 20 * 1024, 'b');
    const int64_t before = ResidentKilobytes();
    std::vector<std::unique_ptr<Socket>> crowd;
    crowd.reserve(200);
    for (int i = 0; i < 200; ++i) {
        crowd.push_back(std::make_unique<Socket>(port_));
        crowd.back()->Send(request);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const int64_t held = ResidentKilobytes() - before;
    // The bodies set aside, and what the connections hold beside them: far less than the crowd sent.
    EXPECT_LT(held, 64 * 1024) << "kilobytes held for one address's unfinished bodies";
    const std::vector<bool> readable = Readable(crowd);
    int refused = 0;
    for (size_t i = 0; i < crowd.size(); ++i) {
        if (readable[i]) refused += crowd[i]->Reply().starts_with("HTTP/1.1 503") ? 1 : 0;
    }
    EXPECT_GT(refused, 0) << "every body was taken";
    // A player on another address is served meanwhile.
    const std::string sync = player.Envelope(SyncBody(player.request, {}));
    int served = 0;
    for (int i = 0; i < 5; ++i) served += PostFrom("127.0.0.2", "sync", sync, player.Key()).Ok() ? 1 : 0;
    EXPECT_EQ(served, 5);
}

}  // namespace
}  // namespace Backend
