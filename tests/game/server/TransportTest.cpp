#include <gtest/gtest.h>

#include <optional>

#include "ServerFixture.h"
#include "engine/Routine.h"
#include "game/server/Transport.h"

namespace {

using WWWPHP::State;

class Transport : public ServerFixture {
  protected:
    /// Sends one request to the endpoint and keeps every answer that its handler gets.
    void Send(uint32_t timeout = 10, std::string url = "http://127.0.0.1:1/load.php") {
        Launch(WWWPHP::SendRequest(
            std::move(url), WWWPHP::DataForm("body"),
            [this](const WWWPHP::Response& response) { answers.push_back(response); }, timeout));
    }
    // Grows with each handled answer within a test, so a test that sends repeatedly must clear it
    // before counting.
    std::vector<WWWPHP::Response> answers;
};

TEST_F(Transport, ReadsTheServersTwoWordsAndNothingElse) {
    struct Case {
        std::string reply;
        State status;
        std::string data;
    };
    // The word is case-sensitive and needs its colon. Only the first colon splits: "SUCCESS:a:b"
    // gives the data "a:b".
    const Case cases[] = {
        {"SUCCESS:", State::PHPSuccess, ""},
        {"SUCCESS:a:b", State::PHPSuccess, "a:b"},
        {"ERROR:bad data", State::PHPError, "bad data"},
        {"Success:x", State::Fail, "Unexpected response from php"},
        {"SUCCESS", State::Fail, "Unexpected response from php"},
        {":SUCCESS", State::Fail, "Unexpected response from php"},
        {"", State::Fail, "Unexpected response from php"},
    };
    for (const Case& c : cases) {
        answers.clear();
        AnswerWith(c.reply);
        Send();
        Exchange();
        ASSERT_EQ(answers.size(), 1u) << c.reply;
        EXPECT_EQ(answers[0].status, c.status) << c.reply;
        EXPECT_EQ(answers[0].data, c.data) << c.reply;
    }
}

TEST_F(Transport, PostsTheDataAndTheFixedFileField) {
    AnswerWith("SUCCESS:");
    Send();
    ASSERT_EQ(http.Sent().size(), 1u);
    const auto& form = http.Sent()[0].form;
    ASSERT_EQ(form.size(), 2u);
    EXPECT_EQ(form[0].name, "Data");
    EXPECT_EQ(form[0].value, "body");
    EXPECT_EQ(form[1].name, "binary");
    EXPECT_EQ(form[1].value, "hack");
    EXPECT_TRUE(form[1].isFile);
}

// No reply is set here. The status is Fail, as for an unreadable reply, so only the text tells the
// two apart.
TEST_F(Transport, ANetworkFailureCarriesTheClientsOwnText) {
    Send();
    Exchange();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, State::Fail);
    EXPECT_EQ(answers[0].data, "No network");
}

TEST_F(Transport, ALateServerGivesOneTimeOutAndIsForgotten) {
    AnswerWith("SUCCESS:late");
    Send(10);
    // Running the clock delivers no reply, so 12 seconds pass the limit of 10 with the answer
    // still pending.
    RunFor(12);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, State::Timeout);
    EXPECT_EQ(answers[0].data, "Request timed out");
    http.Poll(0);  // the reply that comes after the time-out is lost
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Transport, NoTimeOutWaitsForTheConnection) {
    AnswerWith("SUCCESS:slow");
    // A limit of 0 means no limit, not an immediate time-out: after 60 seconds the handler has
    // still heard nothing.
    Send(0);
    RunFor(60);
    EXPECT_TRUE(answers.empty());
    Exchange();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].data, "slow");
}

TEST_F(Transport, TheBusyMarkerFreesItselfAfterItsTime) {
    AnswerWith("SUCCESS:");
    Send();  // the transport's own object, which watches the marker
    SetClock(99.5f);
    WWWPHP::clientTimeOut = 100;
    Step();
    EXPECT_EQ(WWWPHP::clientTimeOut, 100);
    // Takes the clock from about 99.5 to just past the marker's 100.
    RunFor(0.6f);
    EXPECT_EQ(WWWPHP::clientTimeOut, NONE);
}

TEST_F(Transport, PlainHttpGoesOnlyToThisMachine) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // The whole host must match: "127.0.0.1.example" merely begins like the loopback address and
    // is refused.
    const Case cases[] = {
        {"https://game.example/roost/", true}, {"http://127.0.0.1:8080/", true},
        {"http://localhost/", true},           {"http://[::1]:9/", true},
        {"http://game.example/roost/", false}, {"http://127.0.0.1.example/", false},
        {"ftp://game.example/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WWWPHP::AddressAllowed(c.url, false), c.allowed) << c.url;
    EXPECT_TRUE(WWWPHP::AddressAllowed("http://game.example/", true));

    // A refused address sends nothing, yet the handler still gets its one Fail, so a caller is not
    // left waiting.
    Send(10, "http://game.example/load.php");
    EXPECT_TRUE(http.Sent().empty());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].status, State::Fail);
}

}  // namespace
