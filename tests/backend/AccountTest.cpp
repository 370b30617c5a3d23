#include <fmt/format.h>

#include "BackendFixture.h"
#include "backend/Store.h"
#include "rules/Cipher.h"
#include "rules/Text.h"

namespace Backend {
namespace {

TEST_F(BackendTest, ANewAccountLoadsWithItsStartingBase) {
    StartServer();
    Player player = NewPlayer();
    ASSERT_EQ(player.id.size(), 10u);
    EXPECT_TRUE(std::ranges::all_of(player.id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    EXPECT_NE(NewPlayer().id, player.id);

    const Answer load = player.Load();
    ASSERT_TRUE(load.Ok()) << load.data;
    const std::vector<std::string> header = Rules::Split(load.data.substr(0, load.data.find('*')), '&');
    EXPECT_EQ(header[0], "%%%%") << "no friends, requests or messages";
    EXPECT_EQ(header[1], player.id);
    EXPECT_FALSE(header[4].empty()) << "a device with no price table gets one";
    EXPECT_TRUE(load.data.ends_with("*0/")) << "no save yet, and no battle video";

    const std::vector<std::string> slots = LoadedSlots(load);
    ASSERT_EQ(slots.size(), 72u);
    const std::pair<int, std::string_view> expected[] = {
        {0, "150"}, {1, "200"}, {2, "50"}, {3, "1"},  {11, "10"}, {12, "86400"},   {20, "nnnn"}, {21, "n"},
        {22, "-1"}, {24, "n"},  {25, "n"}, {37, "1"}, {38, "1"},  {39, "0/14/10"}, {51, "2"},    {58, "1"},
        {62, "1"},  {40, ""},   {48, ""},  {61, ""},  {69, ""},   {23, ""},
    };
    for (const auto& [slot, text] : expected) EXPECT_EQ(slots[static_cast<size_t>(slot)], text) << "slot " << slot;
    EXPECT_TRUE(Rules::ParseSecureRecord(Rules::Join(slots, '^'), Rules::PERSONAL));

    // A device that already holds this table is not sent it again.
    const std::string version = header[4].substr(0, header[4].find('/'));
    const std::string body = Rules::Encipher(version + "/1.0/" + player.id, KEY, IV, {1, 1, 1, 1, 1});
    const Answer again = Post("load", &body, KEY);
    EXPECT_EQ(Rules::Split(again.data, '&')[4], "");
}

TEST_F(BackendTest, ALoadBreaksTheSessionOfTheOtherDevice) {
    StartServer();
    Player first = NewPlayer();
    ASSERT_TRUE(first.Send("setacceptingflag", "1").Ok());
    Player second = first;
    ASSERT_TRUE(second.Load().Ok());
    EXPECT_NE(second.token, first.token);
    const Answer broken = first.Send("setacceptingflag", "0");
    EXPECT_EQ(broken.status, "ERROR");
    EXPECT_EQ(broken.data, "bad data");
    EXPECT_TRUE(second.Send("setacceptingflag", "0").Ok());

    // The session outlives a restart of the server.
    StopServer();
    StartServer();
    EXPECT_TRUE(second.Send("setacceptingflag", "1").Ok());

    const std::string unknown = Basic("/1.0/NoSuchAcct");
    EXPECT_EQ(Post("load", &unknown).data, "NOT_FOUND");
}

TEST_F(BackendTest, AnAccountIsSecuredAndTakenOverFromAnotherDevice) {
    StartServer();
    Player first = NewPlayer();
    EXPECT_EQ(first.Send("checkemail", PROOF).data, "") << "no address yet: a bare success";
    ASSERT_TRUE(first.Send("secureaccount", "10%Pässwörd☃1hen@roost.example").Ok());
    EXPECT_EQ(first.Send("checkemail", PROOF).data, "hen@roost.example");

    Player other = NewPlayer();
    EXPECT_EQ(other
                  .Send("secureaccount",
                        "8%password"
                        "HEN@roost.example")
                  .data,
              "Duplicate")
        << "addresses fold case";
    for (const char* bad : {"7%passwordhen@x.example", "8%passwordnot-an-address", "12%short", "x%passwordhen@x.io"}) {
        EXPECT_EQ(other.Send("secureaccount", bad).status, "ERROR") << bad;
    }

    const std::string wrong = Basic("10%Pässwörd☃2hen@roost.example");
    EXPECT_EQ(Post("recoverid", &wrong, KEY).data, "NOT_FOUND");
    const std::string nobody = Basic("10%Pässwörd☃1nobody@roost.example");
    EXPECT_EQ(Post("recoverid", &nobody, KEY).data, "NOT_FOUND");
    const std::string right = Basic("10%Pässwörd☃1Hen@Roost.example");
    const Answer found = Post("recoverid", &right, KEY);
    ASSERT_TRUE(found.Ok()) << found.data;
    EXPECT_EQ(found.data, first.id);

    Player taken{this, found.data};
    ASSERT_TRUE(taken.Load().Ok());
    EXPECT_EQ(first.Send("checkemail", PROOF).data, "bad data") << "the first device is told its session broke";
}

TEST_F(BackendTest, WrongPasswordsAreThrottledAndResetsNeverRevealOne) {
    StartServer();
    Player player = NewPlayer();
    ASSERT_TRUE(player.Send("secureaccount", "8%abcdefghhen@roost.example").Ok());
    const std::string wrong = Basic("8%abcdefgXhen@roost.example");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Post("recoverid", &wrong, KEY).data, "NOT_FOUND");
    const std::string right = Basic("8%abcdefghhen@roost.example");
    EXPECT_EQ(Post("recoverid", &right, KEY).status, "ERROR") << "even the right password waits after a run of wrong";
    clock_ += 3600;
    EXPECT_EQ(Post("recoverid", &right, KEY).data, player.id);

    for (const char* email : {"hen@roost.example", "nobody@roost.example", "junk"}) {
        const std::string body = Basic(email);
        const Answer reset = Post("passwordreset", &body, KEY);
        EXPECT_TRUE(reset.Ok());
        EXPECT_EQ(reset.data, "") << "the reply holds no password";
    }
    EXPECT_EQ(Post("recoverid", &right, KEY).data, player.id) << "a reset leaves the old password working";
    EXPECT_EQ(Snapshot().find("abcdefgh"), std::string::npos) << "no password is stored in the clear";
}

TEST_F(BackendTest, AStrangerCanNeitherFloodAnInboxNorKeepTheOwnerOut) {
    StartServer();
    Player player = NewPlayer();
    ASSERT_TRUE(player.Send("secureaccount", "8%abcdefghhen@roost.example").Ok());
    const auto mails = [&] {
        Store store(folder_ / "store");
        Statement query = store.Prepare("SELECT COUNT(*) FROM outbox WHERE email = 'hen@roost.example'");
        query.Step();
        return query.Int(0);
    };

    // Resets for one address from forty machines: every one is answered alike, and a few mails go out an hour.
    const std::string reset = Basic("hen@roost.example");
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(PostFrom("127.0.0." + std::to_string(2 + i), "passwordreset", reset).Ok());
    EXPECT_EQ(mails(), 3);
    // One machine asking for address after address is told to wait.
    int refused = 0;
    for (int i = 0; i < 30; ++i) {
        const std::string other = Basic("hen" + std::to_string(i) + "@roost.example");
        refused += PostFrom("127.0.0.99", "passwordreset", other).data == "try later" ? 1 : 0;
    }
    EXPECT_EQ(refused, 20);
    clock_ += 3600;
    EXPECT_TRUE(Post("passwordreset", &reset).Ok());
    EXPECT_EQ(mails(), 4) << "the next hour's";
    // Behind a proxy on the server's machine, the machine is the one that the proxy names last.
    const std::string junk = Basic("nobody@roost.example");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(PostFrom("127.0.0.1", "passwordreset", junk, {}, "203.0.113.9").Ok());
    EXPECT_EQ(PostFrom("127.0.0.1", "passwordreset", junk, {}, "10.1.1.1, 203.0.113.9").data, "try later");
    EXPECT_TRUE(PostFrom("127.0.0.1", "passwordreset", junk, {}, "203.0.113.9, 198.51.100.4").Ok());

    // A stranger guessing the password is held up more and more; the owner, elsewhere, is not.
    const std::string wrong = Basic("8%abcdefgXhen@roost.example");
    const std::string right = Basic("8%abcdefghhen@roost.example");
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(PostFrom("127.0.0.66", "recoverid", wrong, KEY).status, "ERROR");
        ++clock_;
    }
    EXPECT_EQ(PostFrom("127.0.0.66", "recoverid", right, KEY).data, "try later") << "the stranger still waits";
    EXPECT_EQ(Post("recoverid", &right, KEY).data, player.id) << "the owner comes in at once";

    // Strangers on many machines together hold the address up for a while, never for long.
    for (int i = 0; i < 25; ++i) PostFrom("127.0.1." + std::to_string(i + 1), "recoverid", wrong, KEY);
    EXPECT_EQ(Post("recoverid", &right, KEY).data, "try later");
    clock_ += 600;
    EXPECT_EQ(Post("recoverid", &right, KEY).data, player.id);
}

TEST_F(BackendTest, OneMachineCannotFillTheStoreWithNewGames) {
    StartServer();
    const auto accounts = [&] {
        Store store(folder_ / "store");
        Statement query = store.Prepare("SELECT COUNT(*) FROM accounts");
        query.Step();
        return query.Int(0);
    };
    const std::string machine = "127.0.0.77";
    for (int i = 0; i < 500; ++i) ASSERT_TRUE(PostFrom(machine, "newgame", "").Ok()) << i;
    const Answer refused = PostFrom(machine, "newgame", "");
    EXPECT_EQ(refused.status, "ERROR");
    EXPECT_EQ(refused.data, "try later");
    EXPECT_EQ(accounts(), 500) << "a refused new game makes no account";
    // Others are not held up by it, nor by each other behind a proxy; the machine itself may go on an hour later.
    EXPECT_TRUE(PostFrom("127.0.0.78", "newgame", "").Ok());
    EXPECT_TRUE(PostFrom("127.0.0.1", "newgame", "", {}, "203.0.113.9").Ok());
    EXPECT_EQ(PostFrom("127.0.0.1", "newgame", "", {}, machine).data, "try later") << "the proxy names the machine";
    clock_ += 3600;
    EXPECT_TRUE(PostFrom(machine, "newgame", "").Ok());
}

// A device that has logged in to the account before sends its secret with each log-in: a crowd's wrong passwords
// never keep it out, from its own machine or another, while strangers stay held up; its own slips hold up itself alone.
TEST_F(BackendTest, ACrowdOfWrongPasswordsNeverKeepsOutADeviceThatLoggedInBefore) {
    StartServer();
    Player player = NewPlayer();
    // The device that made the account secures it with its secret; another logs in.
    const std::string securing = "8%abcdefghhen@roost.example%Phone0123456789abcdefABCDEF0123";
    ASSERT_TRUE(player.Send("secureaccount", securing).Ok());
    const std::string phone = Basic(securing);
    const std::string secret = "Device0123456789abcdefABCDEF0123";
    const std::string device = Basic("8%abcdefghhen@roost.example%" + secret);
    const std::string otherDevice = Basic("8%abcdefghhen@roost.example%Guessed0123456789abcdef");
    const std::string right = Basic("8%abcdefghhen@roost.example");
    const std::string wrong = Basic("8%abcdefgXhen@roost.example");
    ASSERT_EQ(PostFrom("127.0.0.5", "recoverid", device, KEY).data, player.id);

    // Two waves of twenty machines, the second as the first one's hold runs out.
    for (int wave = 0; wave < 2; ++wave) {
        for (int i = 0; i < 20; ++i) {
            PostFrom("127.0.1." + std::to_string(1 + i + 20 * wave), "recoverid", wrong, KEY);
            PostFrom("127.0.1." + std::to_string(101 + i + 20 * wave), "recoverid", otherDevice + "x", KEY);
        }
        EXPECT_EQ(PostFrom("127.0.2.1", "recoverid", right, KEY).data, "try later") << "a stranger waits, " << wave;
        EXPECT_EQ(PostFrom("127.0.2.2", "recoverid", otherDevice, KEY).data, "try later") << "so does a new device";
        EXPECT_EQ(PostFrom("127.0.0.5", "recoverid", device, KEY).data, player.id) << "the device, at home";
        EXPECT_EQ(PostFrom("127.0.3.7", "recoverid", device, KEY).data, player.id) << "and elsewhere";
        EXPECT_EQ(PostFrom("127.0.0.9", "recoverid", phone, KEY).data, player.id)
            << "and the phone that set the password";
        clock_ += 600;
    }

    // The device's own wrong passwords: a few are free, then it waits, and nobody else does.
    const std::string deviceWrong = Basic("8%abcdefgXhen@roost.example%" + secret);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PostFrom("127.0.0.5", "recoverid", deviceWrong, KEY).data, "NOT_FOUND");
    EXPECT_EQ(PostFrom("127.0.0.5", "recoverid", device, KEY).data, "try later");
    EXPECT_EQ(PostFrom("127.0.0.6", "recoverid", right, KEY).data, player.id);
    clock_ += 4;
    EXPECT_EQ(PostFrom("127.0.0.5", "recoverid", device, KEY).data, player.id);
}

TEST_F(BackendTest, AHouseholdsEverydaySlipsNeverKeepItOut) {
    // Two players behind one address, each mistyping a password now and then: two slips a day for a fortnight.
    StartServer();
    Player hen = NewPlayer();
    Player fox = NewPlayer();
    ASSERT_TRUE(hen.Send("secureaccount", "8%abcdefghhen@roost.example").Ok());
    ASSERT_TRUE(fox.Send("secureaccount", "8%abcdefghfox@roost.example").Ok());
    const std::string henRight = Basic("8%abcdefghhen@roost.example");
    const std::string foxWrong = Basic("8%abcdefgXfox@roost.example");
    const std::string foxRight = Basic("8%abcdefghfox@roost.example");
    const std::string house = "127.0.0.44";
    for (int day = 0; day < 14; ++day) {
        for (int slip = 0; slip < 2; ++slip) {
            EXPECT_EQ(PostFrom(house, "recoverid", foxWrong, KEY).data, "NOT_FOUND") << day;
            clock_ += 60;
            EXPECT_EQ(PostFrom(house, "recoverid", foxRight, KEY).data, fox.id) << day;
            clock_ += 600;
            EXPECT_EQ(PostFrom(house, "recoverid", henRight, KEY).data, hen.id) << "day " << day;
            clock_ += 12 * 3600 - 660;
        }
    }
}

TEST_F(BackendTest, SecuringAnAccountIsThrottledAsTheLogInIs) {
    StartServer();
    // Each try costs a password hash, whatever comes of it: a session that keeps trying is held up more and more.
    Player player = NewPlayer();
    const auto secure = [&](const Player& who, const std::string& peer, int n) {
        return PostFrom(peer, "secureaccount", who.Envelope(fmt::format("8%abcdefgh{}hen{}@roost.example", who.id, n)),
                        who.Key())
            .data;
    };
    for (int i = 0; i < 4; ++i) EXPECT_EQ(secure(player, "127.0.0.7", i), "") << "try " << i;
    EXPECT_EQ(secure(player, "127.0.0.7", 4), "try later");
    EXPECT_EQ(secure(player, "127.0.0.8", 5), "try later") << "the account waits on any machine";
    EXPECT_EQ(player.Send("checkemail", PROOF).data, fmt::format("{}hen3@roost.example", Rules::ToLower(player.id)))
        << "a refused try changes nothing";
    clock_ += 4;
    EXPECT_EQ(secure(player, "127.0.0.7", 6), "") << "the wait is over";
    EXPECT_EQ(secure(player, "127.0.0.7", 7), "try later") << "and the next is longer";

    // One machine securing account after account is held up for the rest of the hour; other machines are not, and
    // players who share the machine's address are never held up for longer, however many of them there are.
    int refused = 0;
    for (int i = 0; i < 23; ++i) refused += secure(NewPlayer(), "127.0.0.9", 0) == "try later" ? 1 : 0;
    EXPECT_EQ(refused, 3);
    EXPECT_EQ(secure(NewPlayer(), "127.0.0.10", 0), "");
    clock_ += 3600;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(secure(NewPlayer(), "127.0.0.9", 0), "") << "the next hour's try " << i;
    EXPECT_EQ(secure(player, "127.0.0.7", 8), "") << "the account's wait is long over";
}

TEST_F(BackendTest, AStoreOfTheLastVersionIsBroughtUpToDateWithItsAccounts) {
    StartServer();
    Player player = NewPlayer();
    ASSERT_TRUE(player.Send("secureaccount", "8%abcdefghhen@roost.example").Ok());
    StopServer();
    {
        // As the server before this one left it: failures counted by address alone.
        Store store(folder_ / "store");
        store.Execute(
            "DROP TABLE throttles; CREATE TABLE login_failures (email TEXT PRIMARY KEY, failures INTEGER NOT NULL, "
            "blocked_until INTEGER NOT NULL); INSERT INTO login_failures VALUES ('hen@roost.example', 9, 4000000000); "
            "PRAGMA user_version = 2;");
    }
    StartServer();
    const std::string right = Basic("8%abcdefghhen@roost.example");
    EXPECT_EQ(Post("recoverid", &right, KEY).data, player.id) << "the account kept, the old waits gone";
}

TEST_F(BackendTest, AnAccountWhoseTimersPredateTheOffersTimesStillLoads) {
    StartServer();
    Player player = NewPlayer();
    {
        Store store(folder_ / "store");
        store.Prepare("UPDATE accounts SET timers = '1800086400/0/n/0/0' WHERE id = ?").Bind(player.id).Run();
    }
    ASSERT_TRUE(player.Load().Ok());
    EXPECT_EQ(player.Stored().timers.battlesReset, 1'800'086'400);
    EXPECT_EQ(player.Stored().timers.offersTaken, decltype(Timers::offersTaken){});
}

TEST_F(BackendTest, TheAccountMakerNeedsItsCode) {
    ServerSettings settings = MakeSettings();
    settings.makerCode = "makerCodeOf19Chars!";
    StartServer(settings);
    const std::string wrong = "makerCodeOf19Chars?";
    EXPECT_EQ(Post("newgame", &wrong).status, "ERROR");
    const std::string right = settings.makerCode;
    const Answer made = Post("newgame", &right, KEY);
    ASSERT_TRUE(made.Ok());
    Player maker{this, made.data.substr(made.data.size() - 10)};
    ASSERT_TRUE(maker.Load().Ok());
    EXPECT_TRUE(maker.Stored().maker);
    EXPECT_EQ(maker.Stored().base.maxOwned[SAM], 100);
}

TEST_F(BackendTest, NamesAreUniqueAndTheSecondCostsGems) {
    StartServer();
    Player hen = NewPlayer();
    Player fox = NewPlayer();
    EXPECT_EQ(hen.Send("changename", "Henrietta").data, "n") << "the first name is free";
    EXPECT_EQ(fox.Send("changename", "henrietta").data, "Duplicate");
    for (const char* bad : {"", "has^caret", "a%b", "thirteen_char", "Rotgut3", "reject1"}) {
        const Answer refused = fox.Send("changename", bad);
        EXPECT_EQ(refused.status, "ERROR") << bad;
        EXPECT_NE(refused.data, "bad data") << bad;
    }
    EXPECT_EQ(hen.Send("changename", "Hen").data, "Need more Gems!!") << "150 gems, 500 needed";
    EXPECT_EQ(hen.Stored().name, "Henrietta");
}

TEST_F(BackendTest, RenamingToTheNameHeldIsFree) {
    StartServer();
    Player hen = NewPlayer();
    hen.Name("Henrietta");
    hen.Rewrite([](Account& account) { account.base.gems = 1200; });
    EXPECT_EQ(hen.Send("changename", "Hen").data, "700");
    // The same change again, as after a reply that timed out: the answer it got, and nothing charged twice.
    EXPECT_EQ(hen.Send("changename", "Hen").data, "700");
    EXPECT_EQ(hen.Stored().base.gems, 700);
    EXPECT_EQ(hen.Send("changename", "HEN").data, "200") << "another spelling is another name";
    EXPECT_EQ(hen.Stored().name, "HEN");
}

// The lessons grant the second battle slot on the device once the giant is learned after the second practice win;
// the server grants it too, or the next load would take it away.
TEST_F(BackendTest, TheGiantLearnedAfterTwoPracticeWinsBringsTheSecondSlot) {
    StartServer();
    Player hen = NewPlayer();
    struct Case {
        int wins, giant, slots;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{2, 0, 1}, Case{2, 1, 2}, Case{3, 1, 1}}) {
        Account account = hen.Stored();
        account.base.rejectWins = c.wins;
        account.base.skillLevels[SKILL_GIANT] = c.giant;
        account.base.skillLevels[SKILL_EXTRASLOT] = 1;
        {
            Store store(folder_ / "store");
            SaveAccount(store, account);
        }
        ASSERT_TRUE(hen.Send("setacceptingflag", "1").Ok());
        EXPECT_EQ(hen.Stored().base.skillLevels[SKILL_EXTRASLOT], c.slots) << c.wins << " wins, giant " << c.giant;
    }
}

}  // namespace
}  // namespace Backend
