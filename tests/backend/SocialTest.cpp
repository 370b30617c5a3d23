#include "BackendFixture.h"
#include "rules/Cipher.h"
#include "rules/Text.h"

namespace Backend {
namespace {

/// The five sections of a sync reply.
std::vector<std::string> Sections(const Answer& answer) { return Rules::Split(answer.data, '%'); }

class SocialTest : public BackendTest {
  protected:
    void SetUp() override {
        StartServer();
        hen_ = NewPlayer();
        fox_ = NewPlayer();
        hen_.Name("Henny");
        fox_.Name("Foxy");
    }

    Answer Sync(Player& player, const SyncFields& fields = {}) {
        return player.Send("sync", SyncBody(player.request++, fields));
    }

    Player hen_, fox_;
};

TEST_F(SocialTest, TwoPlayersBefriendWriteSendEggsAndVisit) {
    EXPECT_EQ(hen_.Send("friend", "1Foxy").data, "no invitation") << "nothing to accept yet";
    ASSERT_TRUE(hen_.Send("friend", "2foxy").Ok());
    EXPECT_EQ(Sections(Sync(hen_))[1], "1!Foxy") << "the invitation waits";
    EXPECT_EQ(Sections(Sync(fox_))[2], "1!Henny");
    ASSERT_TRUE(fox_.Send("friend", "1Henny").Ok());
    EXPECT_EQ(Sections(Sync(hen_))[0], "1!Foxy!0");
    EXPECT_EQ(Sections(Sync(fox_))[0], "1!Henny!0");

    // A message with every kind of character, delivered until its delivery is confirmed.
    const std::string text = "Clück ☃ %^&*#!/ 🐔";
    ASSERT_TRUE(hen_.Send("message", "4%Foxy" + text).Ok());
    const std::vector<std::string> delivered = Rules::Split(Sections(Sync(fox_))[4], '!');
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[0], "Henny");
    EXPECT_EQ(delivered[1], FormatDate(clock_));
    EXPECT_EQ(Rules::Base64Decode(delivered[2]), text);
    ASSERT_TRUE(fox_.Send("messagedelete", PROOF).Ok());
    EXPECT_EQ(Sections(Sync(fox_))[4], "");

    // An egg opened sends one to each friend; the friend's deletion confirms once.
    SyncFields egg;
    egg.presents = "1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|1";
    ASSERT_TRUE(Sync(hen_, egg).Ok());
    EXPECT_EQ(hen_.Stored().base.totalGifts, 1);
    EXPECT_EQ(Sections(Sync(fox_))[0], "1!Henny!1");
    EXPECT_EQ(fox_.Send("deletegifts", PROOF).data, CONFIRM);
    EXPECT_EQ(fox_.Send("deletegifts", PROOF).data, "none") << "a second confirmation would make eggs again";
    EXPECT_EQ(Sections(Sync(fox_))[0], "1!Henny!0");

    // A visit shows the base, not the balances.
    const Answer visit = hen_.Send("viewmap", "Foxy");
    ASSERT_TRUE(visit.Ok());
    const std::vector<std::string> slots = Rules::Split(visit.data, '^');
    ASSERT_EQ(slots.size(), 72u);
    EXPECT_EQ(slots[0], "0");
    EXPECT_EQ(slots[39], "0/14/10");
    EXPECT_TRUE(Rules::ParseSecureRecord(visit.data, Rules::VIEWING));

    // Either side ends it.
    ASSERT_TRUE(fox_.Send("friend", "0Henny").Ok());
    EXPECT_EQ(Sections(Sync(hen_))[0], "");
}

TEST_F(SocialTest, FriendshipsHaveLimitsAndDeclinesShow) {
    ASSERT_TRUE(hen_.Send("friend", "2Foxy").Ok());
    ASSERT_TRUE(fox_.Send("friend", "0Henny").Ok());
    EXPECT_EQ(Sections(Sync(hen_))[3], "1!Foxy") << "declined";
    ASSERT_TRUE(hen_.Send("friend", "0Foxy").Ok());
    EXPECT_EQ(Sections(Sync(hen_))[3], "") << "cleared";

    for (int i = 0; i < 10; ++i) {
        Player other = NewPlayer();
        other.Name("Chick" + std::to_string(i));
        ASSERT_TRUE(other.Send("friend", "2Henny").Ok()) << i;
    }
    Player late = NewPlayer();
    late.Name("Latecomer");
    EXPECT_EQ(late.Send("friend", "2Henny").data, "TooMany") << "ten invitations wait already";
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(hen_.Send("friend", "1Chick" + std::to_string(i)).Ok());
    EXPECT_EQ(hen_.Send("friend", "2Foxy").data, "TooMany") << "ten friends";
    for (const char* bad : {"", "2", "2Henny", "2Nobody", "9Foxy", "x"}) {
        EXPECT_EQ(hen_.Send("friend", bad).status, "ERROR") << bad;
    }
}

TEST_F(SocialTest, SearchFindsTheNameAndSuggestsOthers) {
    Player owl = NewPlayer();
    owl.Name("Owl");
    NewPlayer();  // a player without a name is never suggested
    EXPECT_EQ(hen_.Send("search", "10%1%4%foxy").data, "1#1!Owl") << "the match first, then the others";
    EXPECT_EQ(hen_.Send("search", "10%1%4%FoxyOwl").data, "1#") << "known names are left out";
    EXPECT_EQ(hen_.Send("search", "10%1%3%Cat").data, "#1!Foxy&1!Owl");
    EXPECT_EQ(hen_.Send("search", "1%1%3%Cat").data, "#1!Foxy");
    EXPECT_EQ(hen_.Send("search", "10%1%5%Henny").data, "#1!Foxy&1!Owl") << "never oneself";
    for (const char* bad : {"", "10%1%9%short", "a%1%1%x", "10%1%"}) {
        EXPECT_EQ(hen_.Send("search", bad).data, "invalid") << bad;
    }
}

TEST_F(SocialTest, MessagesAreCheckedAndQueued) {
    for (const char* bad : {"4%Fox", "4%Foxy", "9%Foxy", "5%Henny hi", "x%Foxy hi"}) {
        EXPECT_EQ(hen_.Send("message", bad).status, "ERROR") << bad;
    }
    EXPECT_EQ(hen_.Send("message", "4%Foxy" + std::string(451, 'a')).status, "ERROR");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(hen_.Send("message", "4%Foxy" + std::to_string(i)).Ok());
    EXPECT_EQ(hen_.Send("message", "4%Foxyone more").status, "ERROR") << "ten wait already";
    EXPECT_EQ(Rules::Split(Sections(Sync(fox_))[4], '#').size(), 10u);
    EXPECT_EQ(fox_.Send("messagedelete", "not the proof").data, "invalid");
}

TEST_F(SocialTest, WhatAnotherDeviceChangedMeanwhileIsRefusedButBreaksNoSession) {
    // One device renames while the other's lists still show the old name; an invitation is withdrawn before it is
    // accepted. Each is refused with a reason of its own, changes nothing, and leaves the session as it was.
    ASSERT_TRUE(fox_.Send("friend", "2Henny").Ok());
    ASSERT_TRUE(fox_.Send("friend", "0Henny").Ok());
    fox_.Rewrite([](Account& account) { account.base.gems = 500; });
    ASSERT_TRUE(fox_.Send("changename", "Vixen").Ok());
    struct Case {
        const char* endpoint;
        const char* body;
        const char* reason;
    };
    for (const Case& c : {Case{"friend", "1Vixen", "no invitation"}, Case{"friend", "2Foxy", "no such player"},
                          Case{"friend", "0Foxy", "no such player"}, Case{"message", "4%Foxyhello", "no such player"},
                          Case{"viewmap", "Foxy", "no such player"}}) {
        const std::string before = Snapshot();
        EXPECT_EQ(hen_.Send(c.endpoint, c.body).data, c.reason) << c.endpoint << " " << c.body;
        EXPECT_EQ(Snapshot(), before) << c.endpoint << " " << c.body;
    }
    EXPECT_TRUE(Sync(hen_).Ok()) << "the session lives on";

    // An acceptance sent again after its answer was lost is taken as it was.
    ASSERT_TRUE(fox_.Send("friend", "2Henny").Ok());
    ASSERT_TRUE(hen_.Send("friend", "1Vixen").Ok());
    EXPECT_TRUE(hen_.Send("friend", "1Vixen").Ok());
    EXPECT_EQ(Sections(Sync(hen_))[0], "1!Vixen!0");
}

}  // namespace
}  // namespace Backend
