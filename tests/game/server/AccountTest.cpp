/*
 * Plays the server towards the account code: a prepared reply is queued, a load, new game or login
 * is started, and the exchange is run so that the reply reaches its handler. The tests then
 * compare the session token, identifier, load state and local store with what they were before. A
 * reply that fails in any part must leave the session as it was, while a good one replaces what
 * belonged to the previous account. Replies are enciphered with either the basic or the dynamic
 * key, and the wrong one counts as a broken reply.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ServerFixture.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Banners.h"
#include "game/defences/Placement.h"
#include "game/persistence/LocalStore.h"
#include "game/server/Account.h"
#include "game/server/Friends.h"
#include "game/server/Messages.h"
#include "rules/Encode.h"
#include "rules/PriceTable.h"
#include "rules/SkillSlots.h"

namespace {

using namespace SaveLoad;

std::string PriceText() {
    // The path starts from this source file, so the table is found whatever directory the tests
    // run in.
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "../../../data/prices.toml");
    std::ostringstream toml;
    toml << file.rdbuf();
    return Rules::PriceTextFromToml(toml.str());
}

// A load reply as the server writes it, before it is enciphered.
struct Reply {
    // Empty lets the load go on; "1" means that an update is needed.
    std::string flag;
    std::string rank = "4";
    std::string token = "newtoken1";
    std::string lastSave = "2026-01-01 00:00:00";
    // One hour after lastSave, which is where the 3600 seconds offline come from.
    std::string now = "2026-01-01 01:00:00";
    std::string tail;

    std::string Text() const {
        // The parts are told apart by their separators and order, so a field must not be moved or
        // dropped. The tail follows the enciphered base directly, with no mark between them.
        return "%%%%&serverid&" + flag + "&&&Roy%" + rank + "%1%" + token + "%" + lastSave + "%" + now +
               "%150^200^50*" + Encode::Encrypt("") + tail;
    }
};

class Account : public ServerFixture {
  protected:
    // The session starts out as being updated, so that a test can tell a finished load, which ends
    // this, from a failed one, which does not.
    Account() {
        Passive::updatingSession = true;
        loadState = NOTLOADED;
        Arena::titleChallenged = false;
        data.clear();
    }
    void Load(const std::string& reply) {
        // The answer has to be waiting before the request goes out; Exchange then carries both
        // through to the handler.
        AnswerWith(reply);
        LoadServer(ACCOUNT);
        Exchange();
    }
};

TEST_F(Account, ALoadStartsTheSessionAndReadsTheRank) {
    const struct {
        std::string sent;
        int rank;
        bool challenged;
    } cases[] = {{"255", 1, false}, {"150", 49, true}, {"100", 100, false}};
    for (const auto& c : cases) {
        // Cleared for each case, since the one before may have set it.
        Arena::titleChallenged = false;
        Reply reply;
        reply.rank = c.sent;
        Load(Success(reply.Text(), AESBASIC));
        EXPECT_EQ(Arena::myTitle, c.rank) << c.sent;
        EXPECT_EQ(Arena::titleChallenged, c.challenged) << c.sent;
    }
    EXPECT_EQ(BasicBody(http.Sent().back()), "/1.0.0/" + std::string(ACCOUNT));
    EXPECT_EQ(sessionToken, "newtoken1");
    EXPECT_EQ(debugID, "serverid");
    EXPECT_EQ(mySecureData, "150^200^50");
    EXPECT_FLOAT_EQ(savedSecondsOffline, 3600);
    EXPECT_FALSE(Passive::updatingSession);
    EXPECT_EQ(loadState, LOADED) << "no base yet: the intro starts";
}

TEST_F(Account, AnyBrokenReplyFailsTheLoadAndChangesNothing) {
    // One reply has a thirteenth month, the other a token of 5 characters in place of 9; the rest
    // of each is in order, so that one fault alone must sink the load.
    Reply badDate, badToken;
    badDate.now = "2026-13-01 01:00:00";
    badToken.token = "short";
    // Besides these, the text after the star does not decipher, the star is absent, the key is
    // wrong, or the server reports an error. None may leave a half-applied load.
    const std::string cases[] = {
        Success(badDate.Text(), AESBASIC),
        Success(badToken.Text(), AESBASIC),
        Success("%%%%&id&&&&Roy%4%1%newtoken1%2026-01-01 00:00:00%2026-01-01 00:00:00%1^2^3*4/abcd", AESBASIC),
        Success("%%%%&id&&&&no star here", AESBASIC),
        Success(Reply{}.Text(), AESDYNAMIC),  // under the wrong key
        "SUCCESS:garbage",
        "ERROR:storage",
    };
    for (const std::string& reply : cases) {
        // Set before each try, so that NOTLOADED afterwards shows that the failure itself was
        // handled.
        loadState = LOADING;
        Load(reply);
        EXPECT_EQ(loadState, NOTLOADED) << reply;
        EXPECT_EQ(sessionToken, TOKEN) << reply;
        EXPECT_TRUE(Passive::updatingSession) << reply;
    }
    EXPECT_EQ(preferences.Get(LOCALID), "") << "only an unknown account is forgotten";
}

TEST_F(Account, AnUnknownAccountIsForgotten) {
    // The identifier is stored first so that its removal can be seen.
    preferences.Set(LOCALID, ACCOUNT);
    Load("ERROR:NOT_FOUND");
    EXPECT_EQ(loadState, NOTLOADED);
    EXPECT_EQ(preferences.Get(LOCALID), "");
}

TEST_F(Account, AnUpdateThatIsNeededStopsEverything) {
    Reply reply;
    reply.flag = "1";
    Load(Success(reply.Text(), AESBASIC));
    EXPECT_EQ(loadState, UPDATENEEDED);
    // The reply is otherwise good, yet its token is not taken: the flag is decided on before the
    // session starts.
    EXPECT_EQ(sessionToken, TOKEN);
    EXPECT_TRUE(Passive::updatingSession);
}

TEST_F(Account, AVideoInTheTailIsKept) {
    Reply reply;
    reply.tail = "5%ab%*/";
    Load(Success(reply.Text(), AESBASIC));
    EXPECT_EQ(battleVideo, "ab%*/");
    // A load without a video clears the one from the load before.
    Load(Success(Reply{}.Text(), AESBASIC));
    EXPECT_EQ(battleVideo, "");
}

TEST_F(Account, ANewGameTakesItsIdentifierOnlyFromASoundReply) {
    ID.clear();
    // Battle slots of an earlier account, unlike those of a new one, so that both keeping and
    // resetting them can be seen.
    Passive::numSlots = 4;
    Passive::attackSkills = {2, 0, 5, 1};
    // Token, date and identifier follow each other without separators. They can be parted only by
    // length: 9 characters, then 19, and the rest is the identifier.
    const std::string good = PriceText() + "^" + "newtoken1" + "2026-01-01 00:00:00" + "freshid123";
    for (const std::string& reply : {std::string("SUCCESS:garbage"), Success(good, AESDYNAMIC), std::string("ERROR:x"),
                                     Success(PriceText() + "^newtoken1bad date", AESBASIC)}) {
        AnswerWith(reply);
        NewGame();
        Exchange();
        EXPECT_EQ(ID, "") << reply;
        EXPECT_TRUE(Passive::updatingSession);
        EXPECT_EQ(Passive::numSlots, 4);
    }
    AnswerWith(Success(good, AESBASIC));
    NewGame();
    Exchange();
    EXPECT_EQ(ID, "freshid123");
    EXPECT_EQ(preferences.Get(LOCALID), "freshid123");
    EXPECT_EQ(sessionToken, "newtoken1");
    EXPECT_FALSE(Passive::updatingSession);
    // The last account's battle slots are gone, on the device too.
    EXPECT_EQ(Passive::numSlots, Passive::INITSLOTS);
    // All slots are empty again, and the stored text has to match them, or the old skills would
    // come back from the device.
    EXPECT_EQ(Passive::attackSkills, std::vector<int>(Passive::INITSLOTS, NONE));
    EXPECT_EQ(preferences.Get(ATTACKSKILLS), Rules::FormatSkillSlots(Passive::attackSkills));
}

TEST_F(Account, ALoginToAnotherAccountDropsTheOldOnesInbox) {
    Passive::numMessages = 1;
    Passive::myMessages[0] = "p1!2026-01-01 00:00:00!hi";
    Passive::myFriends[0] = "3!p1!0";
    Passive::numFriends = 1;
    Passive::turretChanges = "0,0!1/2";
    // A found account that does not decipher is no account: the device keeps its own, and all that goes with it.
    onRetrieveID({"garbage", WWWPHP::State::PHPSuccess});
    EXPECT_EQ(ID, ACCOUNT);
    EXPECT_EQ(Passive::numMessages, 1);
    EXPECT_TRUE(http.Sent().empty());
    AnswerWith(Success("otheraccnt", AESBASIC));
    // The login waits before it sends, so time has to pass before there is a request to exchange.
    Launch(TryLogin());
    RunFor(2.1f);
    Exchange();
    EXPECT_EQ(ID, "otheraccnt");
    EXPECT_EQ(Passive::numMessages, 0);
    EXPECT_EQ(Passive::numFriends, 0);
    EXPECT_EQ(Passive::turretChanges, "") << "the old base's moves are not the new one's";
}

TEST_F(Account, ALoginToTheAccountInUseSaysSoAndStillLoadsItAfresh) {
    // These are leftovers of play that loading afresh has to remove, even though the identifier
    // stays the same.
    Arena::skillLevels.fill(3);
    Arena::dataArray = {"an opponent's base"};
    battleValidated = true;
    Arena::titleChallenged = true;
    AnswerWith(Success(ACCOUNT, AESBASIC));
    Launch(TryLogin());
    RunFor(2.1f);
    Exchange();
    EXPECT_EQ(Passive::error, "Already logged in!");
    EXPECT_EQ(ID, ACCOUNT);
    for (int skill = 0; skill < NUMSKILLS; ++skill) {
        // None of the threes may survive: skills from SKILL_WALLDAMAGE on restart at 1, those
        // before it at 0.
        EXPECT_EQ(Arena::skillLevels[static_cast<size_t>(skill)], skill >= SKILL_WALLDAMAGE ? 1 : 0) << skill;
    }
    EXPECT_TRUE(Arena::dataArray.empty());
    EXPECT_FALSE(battleValidated);
    EXPECT_FALSE(Arena::titleChallenged);
    // The new load has begun but is not finished here, so the session is still marked as being
    // updated.
    EXPECT_EQ(loadState, LOADING);
    EXPECT_TRUE(Passive::updatingSession);
}

TEST_F(Account, RefusedLoginsWaitLonger) {
    const struct {
        float delay;
        std::string tip;
    } steps[] = {{4, "dOuBlE ChE cK CaSe sEnSiTiViTy:"},   {7, "See any hidden spaces?"},
                 {8, "Maybe the details were different?"}, {9, "Try resetting your password.."},
                 {10.8f, "Contact support for help."},     {12.96f, "Contact support for help."}};
    AnswerWith("ERROR:NOT_FOUND");
    for (const auto& step : steps) {
        // Every refusal builds on the delay left by the one before, so the steps must run in this
        // order.
        onRetrieveID({"NOT_FOUND", WWWPHP::State::PHPError});
        EXPECT_NEAR(loginDelay, step.delay, 1e-4);
        EXPECT_EQ(helperTip, step.tip);
    }
    EXPECT_EQ(Passive::error, "No accounts matching these details");
}

TEST_F(Account, TheFormChecksAddressesAndPasswords) {
    const struct {
        std::string email;
        bool valid;
    } emails[] = {{"a@b.cd", true},   {"a@b.c", true},   {"@bc.de", false}, {"a@b.", false},
                  {"a@@b.cd", false}, {"a@.bcd", false}, {"a@bc", false},   {"a@b.c.", false}};
    for (const auto& c : emails) EXPECT_EQ(ValidEmail(c.email), c.valid) << c.email;
    // Eight characters are the least that pass. The check also sets the error that the form shows.
    EXPECT_FALSE(ValidPass("1234567"));
    EXPECT_EQ(Passive::error, "Password too short!");
    EXPECT_TRUE(ValidPass("12345678"));
}

TEST_F(Account, ALoginSendsTheCountedPasswordThenTheAddress) {
    recoverPass = "0123456789";
    recoverEmail = "a@b.cd";
    // A wait of 2 seconds, which the 2.1 that each login is given just exceeds.
    loginDelay = 2;
    Launch(TryLogin());
    RunFor(2.1f);
    ASSERT_EQ(http.Sent().size(), 1u);
    // The device's secret follows: made on the first log-in, the same ever after.
    const std::string secret = preferences.Get(DEVICESECRET);
    EXPECT_EQ(secret.size(), DEVICESECRETLENGTH);
    // The leading 10 is the length of the password. It is needed because the address follows
    // without a separator, and a password may contain any sign.
    EXPECT_EQ(BasicBody(http.Sent()[0]), "10%0123456789a@b.cd%" + secret);
    Launch(TryLogin());
    RunFor(2.1f);
    ASSERT_EQ(http.Sent().size(), 2u);
    EXPECT_EQ(BasicBody(http.Sent()[1]), "10%0123456789a@b.cd%" + secret);
    EXPECT_EQ(DeviceSecret(), secret);
}

}  // namespace
