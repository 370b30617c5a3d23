/*
 * Checks that a wrapper round an HTTP client can lose requests, lose replies or delay them, and
 * what its callers then hear. Each test sends through `network_`, which owns a fake server; the
 * test fills in the server's answer by hand and polls to bring it back. Time comes from `clock_`,
 * read through Devices::wallClock, so long waits cost nothing and limits are tested to a tenth of
 * a second.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "drive/FaultyHttp.h"
#include "engine/Devices.h"

namespace {

/// The server's end: records what reaches it and answers each call when told to.
class Server final : public HttpClient {
  public:
    // Ids count from 1: the n-th call sent gets id n and sits at calls[n - 1].
    CallId Send(HttpRequest request, Handler handler) override {
        calls.push_back({request.url, std::move(handler)});
        return calls.size();
    }
    void Cancel(CallId call) override { cancelled.push_back(call); }
    // The handler is taken out before it runs, so a call is answered once however often this is
    // polled. A cancelled call is answered too: holding that back is left to the wrapper under
    // test.
    void Poll(float) override {
        for (Call& call : calls) {
            if (call.answer && call.handler)
                std::exchange(call.handler, {})({HttpReply::Outcome::Answered, *call.answer});
        }
    }
    bool IsBusy() const override { return false; }

    struct Call {
        std::string url;
        Handler handler;
        std::optional<std::string> answer;
    };
    std::vector<Call> calls;
    std::vector<CallId> cancelled;
};

class FaultyHttpTest : public testing::Test {
  protected:
    FaultyHttpTest() {
        auto inner = std::make_unique<Server>();
        // Taken before the move, since the wrapper then owns the server and this pointer only
        // looks into it.
        server_ = inner.get();
        network_ = std::make_unique<FaultyHttp>(std::move(inner));
        Devices::wallClock = [this] { return clock_; };
    }
    // The clock captured `this`; left in place it would read a fixture that is gone.
    ~FaultyHttpTest() override { Devices::wallClock = nullptr; }

    /// Sends a request with a limit of 10 s, whose reply lands in `reply`.
    HttpClient::CallId Send(std::optional<HttpReply>& reply) {
        return network_->Send({"http://127.0.0.1/sync.php", {}, 10}, [&reply](const HttpReply& got) { reply = got; });
    }
    void After(double seconds) {
        // The clock moves before the poll, which is handed 0 s, so only the wall clock can bring a
        // limit or delay due.
        clock_ += seconds;
        network_->Poll(0);
    }

    Server* server_ = nullptr;
    std::unique_ptr<FaultyHttp> network_;
    double clock_ = 1000;
};

TEST_F(FaultyHttpTest, ASoundNetworkPassesEveryAnswerOnAtOnce) {
    std::optional<HttpReply> reply;
    Send(reply);
    ASSERT_EQ(server_->calls.size(), 1u);
    server_->calls[0].answer = "SUCCESS:yes";
    network_->Poll(0);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, HttpReply::Outcome::Answered);
    EXPECT_EQ(reply->text, "SUCCESS:yes");
}

TEST_F(FaultyHttpTest, ALostRequestNeverReachesTheServerAndTimesOutAtItsLimit) {
    network_->SetOdds({.lostRequest = 1}, 1);
    std::optional<HttpReply> reply;
    Send(reply);
    EXPECT_TRUE(server_->calls.empty());
    After(9.9);
    EXPECT_FALSE(reply);
    After(0.2);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, HttpReply::Outcome::TimedOut);
    EXPECT_EQ(network_->Done().lostRequests, 1);
}

TEST_F(FaultyHttpTest, ALostAnswerWasActedOnButTheGameHearsOnlyATimeOut) {
    network_->SetOdds({.lostReply = 1}, 1);
    std::optional<HttpReply> reply;
    Send(reply);
    ASSERT_EQ(server_->calls.size(), 1u) << "the server acts on it";
    server_->calls[0].answer = "SUCCESS:charged";
    network_->Poll(0);
    EXPECT_FALSE(reply);
    After(10.1);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->outcome, HttpReply::Outcome::TimedOut);
}

TEST_F(FaultyHttpTest, ALateAnswerComesWholeAfterItsDelayOrAsATimeOutPastTheLimit) {
    for (const auto& [latest, outcome] :
         {std::pair{4.0f, HttpReply::Outcome::Answered}, std::pair{1000.0f, HttpReply::Outcome::TimedOut}}) {
        SCOPED_TRACE(latest);
        // Up to 1000 s late, this seed's delay lies past the request's limit.
        network_->SetOdds({.lateReply = 1, .lateSeconds = latest}, 3);
        std::optional<HttpReply> reply;
        Send(reply);
        server_->calls.back().answer = "SUCCESS:late";
        network_->Poll(0);
        EXPECT_FALSE(reply);
        // A delay of at most 4 s is over after 4.1 s; with up to 1000 s, 10.1 s is enough to pass
        // the limit.
        After(latest > 10 ? 10.1 : latest + 0.1);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->outcome, outcome);
        if (outcome == HttpReply::Outcome::Answered) {
            EXPECT_EQ(reply->text, "SUCCESS:late");
        }
    }
}

TEST_F(FaultyHttpTest, ACancelledCallIsNeverAnsweredWhereverItIs) {
    network_->SetOdds({.lostReply = 1}, 1);
    std::optional<HttpReply> held, out;
    const HttpClient::CallId first = Send(held);
    server_->calls[0].answer = "SUCCESS:held";
    network_->Poll(0);
    network_->SetOdds({}, 1);
    const HttpClient::CallId second = Send(out);
    // `first` has left the server and waits inside the wrapper, while `second` is still with the
    // server.
    network_->Cancel(first);
    network_->Cancel(second);
    EXPECT_EQ(server_->cancelled, std::vector<HttpClient::CallId>{2}) << "only the call still out is cancelled there";
    server_->calls[1].answer = "SUCCESS:out";
    After(60);
    EXPECT_FALSE(held);
    EXPECT_FALSE(out);
}

}  // namespace
