/*
 * Covers friends, messages, visits and the linked email address, from the server's text to the
 * game's tables and back to the bodies the game sends. Most of the state is global: tests fill it
 * by hand or through SaveLoad::ProcessSync, and the fixtures reset what they depend on. For a
 * request, a test sets the reply with AnswerWith, starts the call, lets any delay run out with
 * RunFor, and then calls Exchange, which runs the reply's handler. A body can be read from
 * http.Sent() as soon as the request has gone out.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "engine/Time.h"
#include "game/battle/Opponents.h"
#include "game/core/Banners.h"
#include "game/persistence/Loading.h"
#include "game/server/Account.h"
#include "game/server/Friends.h"
#include "game/server/LinkedEmail.h"
#include "game/server/Messages.h"
#include "game/server/SyncReply.h"
#include "rules/Cipher.h"
#include "rules/SaveRecord.h"
#include "rules/SecureRecord.h"

namespace {

using namespace Passive;

// One message as the server sends it. Base64 has no '!', '#' or '%', so nothing in the text can be
// taken for a separator.
std::string MessageEntry(const std::string& sender, const std::string& date, const std::string& text) {
    return sender + "!" + date + "!" + Rules::Base64Encode(text);
}

// Runs inside an established session, with updatingSession off, and with an empty inbox, since the
// messages are global and would carry over from another test.
class Social : public ServerFixture {
  protected:
    Social() {
        updatingSession = false;
        SaveLoad::ClearInbox();
    }
    std::vector<std::string> Endpoints() const {
        std::vector<std::string> endpoints;
        for (const HttpRequest& request : http.Sent()) endpoints.push_back(EndpointOf(request));
        return endpoints;
    }
};

TEST_F(Social, TheSlotsHoldFriendsThenInvitationsThenDeclined) {
    // The reply has five parts split by '%': friends, outgoing invitations, incoming ones,
    // declined ones and messages. Here a, b and c fill slots 0 to 2, d takes slot 3 and f slot 4,
    // while e goes to the separate incoming list.
    SaveLoad::ProcessSync("", "1!a!3#2!b!0#3!c!0%4!d%5!e%6!f%");
    const std::array<int, MAXFRIENDS> types{SLOT_FRIEND, SLOT_FRIEND, SLOT_FRIEND, SLOT_OUTGOING, SLOT_DECLINED,
                                            SLOT_EMPTY,  SLOT_EMPTY,  SLOT_EMPTY,  SLOT_EMPTY,    SLOT_EMPTY};
    EXPECT_EQ(mySlotTypes, types);
    EXPECT_EQ(mySlots[3], "4!d");
    EXPECT_EQ(numIncoming, 1);
    // A friend's third field counts gifts, and each gift becomes one copy of the whole record: 3
    // from a, none from b or c.
    EXPECT_EQ(newGifts, std::vector<std::string>(3, "1!a!3"));
    EXPECT_TRUE(newRequest);
    // The empty first argument does not match the "1" that three friends call for, so the game
    // sends the flag itself.
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"setacceptingflag.php"});
    EXPECT_EQ(SessionBody(http.Sent()[0]), "1");
}

TEST_F(Social, AFriendsCountOfEggsIsHeldToWhatThePresentsCanKeep) {
    // Uncapped, this would make 6,400,005 strings. The list stops at MAXSAVEDREWARDS, and the
    // entries kept still carry the full count in their text.
    SaveLoad::ProcessSync("", "1!a!6400000#2!b!5%%%%");
    EXPECT_EQ(newGifts.size(), static_cast<size_t>(Rules::MAXSAVEDREWARDS));
    EXPECT_EQ(newGifts.front(), "1!a!6400000");
}

TEST_F(Social, AReplyBeyondTheTablesOrOutOfFormChangesNothing) {
    // One good friend to start from, which each bad reply below must leave in place.
    SaveLoad::ProcessSync("1", "1!a!0%%%%");
    const std::string eleven = "1!a!0#1!b!0#1!c!0#1!d!0#1!e!0#1!f!0#1!g!0#1!h!0#1!i!0#1!j!0#1!k!0";
    // In turn: eleven friends where ten fit, a gift count that is no number, four parts instead of
    // five, and a message body that is not Base64. The last has a well-formed but empty friends
    // part, so applying the reply piece by piece would already have wiped the list.
    for (const std::string& bad :
         {eleven + "%%%%", std::string("1!a!x%%%%"), std::string("%%%"), std::string("%%%%p1!date!not base64!")}) {
        SaveLoad::ProcessSync("", bad);
        EXPECT_EQ(numFriends, 1) << bad;
        EXPECT_EQ(mySlots[0], "1!a!0") << bad;
    }
}

TEST_F(Social, MessagesAreFiledOnceAndStoredWhateverTheyHold) {
    const std::string awkward = "a # and a / and a !";
    SaveLoad::ProcessSync("1", "%%%%" + MessageEntry("p1", "2026-01-02 10:00:00", awkward) + "#" +
                                   MessageEntry("p2", "2026-01-03 10:00:00", "newer"));
    // The same sender, date and text a second time must not add a third message.
    SaveLoad::ProcessSync("1", "%%%%" + MessageEntry("p1", "2026-01-02 10:00:00", awkward));  // delivered again
    ASSERT_EQ(numMessages, 2);
    EXPECT_EQ(GetMessageName(myMessages[0]), "p2") << "newest first";
    EXPECT_EQ(GetMessageBody(myMessages[1], NONE), awkward);

    // Marks only the older message. After saving, clearing and loading, the mark must still belong
    // to that message and not to its neighbour.
    readMessages[1] = true;
    SaveLoad::SaveMessages();
    SaveLoad::ClearInbox();
    SaveLoad::LoadMessages();
    ASSERT_EQ(numMessages, 2);
    EXPECT_EQ(GetMessageBody(myMessages[1], NONE), awkward);
    EXPECT_TRUE(readMessages[1]);
    EXPECT_FALSE(readMessages[0]);
}

TEST_F(Social, AFullInboxGivesUpItsOldest) {
    for (int i = 0; i < 9; ++i) {
        // Stored newest first: m0 is dated second 09 and m8 second 01. The bodies are plain here,
        // because Base64 is used only in the server's reply.
        myMessages[i] = "old!2026-01-01 00:00:0" + std::to_string(9 - i) + "!m" + std::to_string(i);
        readMessages[i] = true;
    }
    numMessages = 9;
    // Nine and three make twelve for ten places. The new ones take 0 to 2 and m0 moves to 3, which
    // puts m6 in the last place, 9.
    SaveLoad::ProcessSync("1", "%%%%" + MessageEntry("a", "2026-02-01 00:00:00", "1") + "#" +
                                   MessageEntry("b", "2026-02-01 00:00:01", "2") + "#" +
                                   MessageEntry("c", "2026-02-01 00:00:02", "3"));
    EXPECT_EQ(numMessages, MAXMESSAGES);
    EXPECT_EQ(GetMessageName(myMessages[0]), "c");
    EXPECT_EQ(GetMessageName(myMessages[1]), "b");
    EXPECT_EQ(GetMessageName(myMessages[2]), "a");
    EXPECT_EQ(GetMessageBody(myMessages[9], NONE), "m6") << "m7 and m8, the oldest, are gone";
}

TEST_F(Social, TheAcceptingFlagFollowsTheFriendCount) {
    const std::string ten = "1!a!0#1!b!0#1!c!0#1!d!0#1!e!0#1!f!0#1!g!0#1!h!0#1!i!0#1!j!0";
    const std::string nine = "1!a!0#1!b!0#1!c!0#1!d!0#1!e!0#1!f!0#1!g!0#1!h!0#1!i!0";
    const struct {
        // The value expected to be sent, or empty for no request. Ten friends need "0" and fewer
        // need "1", and a request goes out only when the server's flag differs or is empty.
        std::string accepting, friends, sent;
    } cases[] = {{"1", ten, "0"}, {"0", nine, "1"}, {"1", nine, ""}, {"", nine, "1"}};
    for (const auto& c : cases) {
        const size_t before = http.Sent().size();
        SaveLoad::ProcessSync(c.accepting, c.friends + "%%%%");
        if (c.sent.empty()) {
            EXPECT_EQ(http.Sent().size(), before);
        } else {
            ASSERT_EQ(http.Sent().size(), before + 1);
            EXPECT_EQ(SessionBody(http.Sent().back()), c.sent);
        }
    }
}

TEST_F(Social, AFailedFriendshipChangeIsNotAppliedByTheNextSuccess) {
    // The record of a pending invitation. The refusal must not leave it to be applied by amy's
    // success further down.
    inviteFriend = "3!zed";
    AnswerWith("ERROR:TooMany");
    ChangeFriendState("zed", STATE_REQUEST, &inviteFriend);
    Exchange();
    EXPECT_TRUE(tooManyRequests);
    // The body is the digit of the wanted state followed directly by the name.
    EXPECT_EQ(SessionBody(http.Sent()[0]), "2zed");

    acceptFriend = "4!amy";
    myIncoming[0] = "4!amy";
    numIncoming = 1;
    AnswerWith(Success(""));
    ChangeFriendState("amy", STATE_ACCEPT, &acceptFriend);
    Exchange();
    EXPECT_EQ(numOutgoing, 0) << "the refused invitation stays out";
    EXPECT_EQ(numFriends, 1);
    EXPECT_EQ(numIncoming, 0);
}

TEST_F(Social, ARefusedFriendshipChangeSaysWhyAndOnlyBadDataEndsTheSession) {
    struct Case {
        const char* reason;
        const char* banner;
        int window;
    };
    // Two reasons have a banner of their own, and "invalid" shows none but keeps the window. Only
    // "bad data" moves the player to SESSIONBROKEN. None of them may add the friend.
    for (const Case& c : {Case{"no invitation", "Invitation withdrawn", FRIENDS},
                          Case{"no such player", "No accounts matching these details", FRIENDS},
                          Case{"invalid", "", FRIENDS}, Case{"bad data", "", SESSIONBROKEN}}) {
        error.clear();
        windowState = FRIENDS;
        acceptFriend = "4!amy";
        AnswerWith(std::string("ERROR:") + c.reason);
        ChangeFriendState("amy", STATE_ACCEPT, &acceptFriend);
        Exchange();
        EXPECT_EQ(error, c.banner) << c.reason;
        EXPECT_EQ(windowState, c.window) << c.reason;
        EXPECT_EQ(numFriends, 0) << c.reason;
    }
}

TEST_F(Social, ASuccessAppliesOnlyTheChangeItWasAskedFor) {
    // Friends a and b in slots 0 and 1, and amy's request in the incoming list.
    SaveLoad::ProcessSync("1", "1!a!0#1!b!0%%3!amy%%");
    // Accept pressed on a request, then left on the panel for another tab; then a friend is deleted.
    acceptFriend = myIncoming[0];
    deleteFriend = mySlots[0];
    AnswerWith(Success(""));
    ChangeFriendState("a", STATE_DELETE, &deleteFriend);
    Exchange();
    // Deleting a closes the gap: b moves up from slot 1 to slot 0, and slot 1 becomes empty.
    EXPECT_EQ(mySlots[0], "1!b!0");
    EXPECT_EQ(numFriends, 1) << "the server was never asked to accept amy";
    EXPECT_EQ(numIncoming, 1);
    EXPECT_EQ(mySlotTypes[1], SLOT_EMPTY);
    EXPECT_EQ(acceptFriend, "3!amy") << "still waiting for its own Yes";
    EXPECT_EQ(deleteFriend, "");

    // A declined slot forgotten at once has no pending record: its success applies nothing else either.
    ChangeFriendState("zed", STATE_DELETE, nullptr);
    Exchange();
    EXPECT_EQ(numFriends, 1);
    EXPECT_EQ(numIncoming, 1);

    // A failure keeps the record for Yes to be pressed again, and that Yes's success applies it.
    AnswerWith("ERROR:Busy");
    ChangeFriendState("amy", STATE_ACCEPT, &acceptFriend);
    Exchange();
    EXPECT_EQ(acceptFriend, "3!amy");
    EXPECT_EQ(numFriends, 1);
    // The record kept from the failed try is used again, and amy lands behind b in slot 1.
    AnswerWith(Success(""));
    ChangeFriendState("amy", STATE_ACCEPT, &acceptFriend);
    Exchange();
    EXPECT_EQ(numFriends, 2);
    EXPECT_EQ(numIncoming, 0);
    EXPECT_EQ(mySlots[1], "3!amy");
}

TEST_F(Social, AnAcceptedFriendTakesTheFirstPlaceAfterTheFriends) {
    // Friends a and b, then an outgoing invitation to c in slot 2. Accepting amy must push c to
    // slot 3, as friends come before invitations in the table.
    SaveLoad::ProcessSync("1", "1!a!0#1!b!0%1!c%%%");
    acceptFriend = "4!amy";
    AnswerWith(Success(""));
    ChangeFriendState("amy", STATE_ACCEPT, &acceptFriend);
    Exchange();
    EXPECT_EQ(mySlots[2], "4!amy");
    EXPECT_EQ(mySlotTypes[2], SLOT_FRIEND);
    EXPECT_EQ(mySlots[3], "1!c");
    EXPECT_EQ(mySlotTypes[3], SLOT_OUTGOING);
}

TEST_F(Social, FriendRecordsReadTheirMarks) {
    // The number before the name is not always the title itself: 255 reads as 0 and 104 as 4. The
    // third field is the gift count. An empty record gives NONE for the numbers and an empty name.
    EXPECT_EQ(GetFriendTitle("255!p1!0"), 0);
    EXPECT_EQ(GetFriendTitle("104!p1!2"), 4);
    EXPECT_EQ(GetFriendGifts("104!p1!2"), 2);
    EXPECT_EQ(GetFriendTitle(""), NONE);
    EXPECT_EQ(GetFriendName(""), "");
    EXPECT_EQ(GetFriendGifts(""), NONE);
}

TEST_F(Social, ASearchCountsTheNameAndListsWhoIsKnown) {
    // Makes cd a friend and ef an incoming request, the two names the search must report as
    // already known.
    SaveLoad::ProcessSync("1", "1!cd!0%%1!ef%%");
    Arena::myTitle = 4;
    // The 7 belongs to the name searched for and becomes "7!ab". The suggestions after '#' are
    // split at '&', and the empty ones are skipped.
    AnswerWith(Success("7#1!x&&2!y&"));
    searchFriend = "ab";
    SearchFriend("ab", 10);
    // The limit 10, the player's title 4, the name's length 2, then the name and the known
    // players. The length is needed because "ab" runs straight into "cd".
    EXPECT_EQ(SessionBody(http.Sent().back()), "10%4%2%abcd&ef");
    Exchange();
    EXPECT_EQ(suggestedFriends, (std::vector<std::string>{"7!ab", "1!x", "2!y"}));
    EXPECT_EQ(searchFriend, "");
}

TEST_F(Social, TypedTextLosesSeparatorsAndTheFirstLetterOfABannedWord) {
    EXPECT_EQ(RemoveIllegalCharacters("a%b/c*d"), "abcd");
    EXPECT_EQ(RemoveIllegalCharacters("up^and^away"), "upandaway") << "a motto must not shift the base's slots";
    EXPECT_EQ(RemoveIllegalCharacters("shitake"), "hitake");
    // The match is case sensitive, so the capital leaves the word whole.
    EXPECT_EQ(RemoveIllegalCharacters("Shitake"), "Shitake");
}

TEST_F(Social, MessageBodiesAreCutToTheirLimit) {
    // The text is 15 characters long and has a '!' of its own, so only the first two '!' may split
    // the record. A limit of 15 leaves it whole, while 14 keeps "Hi! How are yo" and adds two
    // dots, which makes the result longer than the limit.
    const std::string record = "p1!2015-01-02 10:00:00!Hi! How are you";
    EXPECT_EQ(GetMessageBody(record, NONE), "Hi! How are you");
    EXPECT_EQ(GetMessageBody(record, 15), "Hi! How are you");
    EXPECT_EQ(GetMessageBody(record, 14), "Hi! How are yo..");
}

TEST_F(Social, AVisitShowsTheFriendsBaseOnlyWhenItReads) {
    loadedOtherPlayer = false;
    // Deciphers correctly but is no secure record, so the visit must be dropped without changing
    // what is on screen.
    AnswerWith(Success("not a base"));
    Launch(ViewFriend("3!amy!0", false));
    EXPECT_TRUE(WWWPHP::IsBusy()) << "busy through the wait before the visit";
    // The visit waits before it sends its request, and there is nothing to exchange until that
    // wait has run out.
    RunFor(1.1f);
    Exchange();
    EXPECT_FALSE(loadedOtherPlayer);
    EXPECT_NE(windowState, OBSERVING);

    // A default state in the proper format is enough to count as a base.
    AnswerWith(Success(Rules::FormatSecureRecord(SaveLoad::SecureState())));
    Launch(ViewFriend("3!amy!0", false));
    RunFor(1.1f);
    EXPECT_EQ(SessionBody(http.Sent().back()), "amy");
    // Read before Exchange, because the handler runs ahead of the frame that moves the time on.
    const float visited = Time::Now();
    Exchange();
    EXPECT_TRUE(loadedOtherPlayer);
    EXPECT_EQ(windowState, OBSERVING);
    EXPECT_EQ(loadedAccount, "amy");
    EXPECT_EQ(observedTitle, 3);
    // The way home counts the time away from the moment the own base was left.
    EXPECT_FLOAT_EQ(Arena::leftMapTime, visited);
    // This flag is global, and left true it would follow into the next test.
    loadedOtherPlayer = false;
}

}  // namespace

namespace {

// Starts both waits from known values. The run times of 0.6 and 2.1 seconds and the lengthened
// waits checked below all follow from these.
class LinkedAddress : public ServerFixture {
  protected:
    LinkedAddress() {
        Passive::updatingSession = false;
        Passive::checkEmailDelay = 0.5f;
        Passive::secureDelay = 2.0f;
    }
};

TEST_F(LinkedAddress, ACheckOpensTheWindowOnlyWhenNoAddressIsLinked) {
    // With no address linked the window opens in either mode. With one linked it stays shut for a
    // reminder but still opens when infoScreen is off. A bare "SUCCESS:" stands for no address.
    const struct {
        bool reminder;
        std::string reply;
        int window;
        std::string email;
    } cases[] = {{false, "SUCCESS:", Passive::SECUREACCOUNT, ""},
                 {true, "SUCCESS:", Passive::SECUREACCOUNT, ""},
                 {true, Success("me@home.org"), NONE, "me@home.org"},
                 {false, Success("me@home.org"), Passive::SECUREACCOUNT, "me@home.org"}};
    for (const auto& c : cases) {
        Passive::windowState = NONE;
        Passive::infoScreen = c.reminder;
        AnswerWith(c.reply);
        Launch(Passive::CheckLinkedEmail());
        // Just longer than the 0.5 second wait, so the request has gone out.
        RunFor(0.6f);
        ASSERT_FALSE(http.Sent().empty());
        EXPECT_EQ(SessionBody(http.Sent().back()), "proof");
        Exchange();
        EXPECT_EQ(Passive::windowState, c.window) << c.reply;
        EXPECT_EQ(Passive::linkedEmail, c.email) << c.reply;
    }
}

TEST_F(LinkedAddress, RefusalsLengthenTheWaits) {
    // The handlers are called directly, without a request. Each refusal multiplies the wait by
    // 1.2: 0.5 becomes 0.6, 0.72 and then 0.864, and in the same way 2.0 becomes 2.4 and 2.88.
    for (int i = 0; i < 3; ++i) Passive::onCheckLinkedEmail({"no", WWWPHP::State::PHPError});
    EXPECT_NEAR(Passive::checkEmailDelay, 0.864f, 1e-5);
    Passive::onSecureAccount({"Duplicate", WWWPHP::State::PHPError});
    // This reason lengthens the wait too, but the banner from "Duplicate" stays.
    Passive::onSecureAccount({"other", WWWPHP::State::PHPError});
    EXPECT_NEAR(Passive::secureDelay, 2.88f, 1e-5);
    EXPECT_EQ(Passive::error, "Email already used.");
}

TEST_F(LinkedAddress, ALinkSendsTheCountedPasswordThenTheAddress) {
    Passive::registerEmail = "me@home.org";
    AnswerWith("SUCCESS:");
    Launch(Passive::SecureAccount("me@home.org", "password"));
    RunFor(2.1f);
    ASSERT_EQ(http.Sent().size(), 1u);
    // The 8 is the length of "password". It marks where the password ends and the address begins,
    // so the password may hold any character, even '%'.
    EXPECT_EQ(SessionBody(http.Sent()[0]), "8%passwordme@home.org%" + SaveLoad::DeviceSecret());
    Exchange();
    EXPECT_EQ(Passive::linkedEmail, "me@home.org");
}

}  // namespace
