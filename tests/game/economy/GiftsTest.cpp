/*
 * Covers sending Golden Eggs to friends and turning received gifts into eggs once the server
 * confirms their deletion. The fixture fixes the player's name, title and session keys, and its
 * helpers build enciphered replies like those from the transport. Received gifts stay listed until
 * the right confirmation arrives, which is what keeps them from being lost or granted twice.
 * Failed replies leave the list alone, and bad data also breaks the session unless it is being
 * renewed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/battle/Opponents.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/economy/Gifts.h"
#include "game/economy/Presents.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/Friends.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/server/SyncReply.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

class Gifts : public SceneFixture {
  protected:
    void SetUp() override {
        ResetRewards();
        broadcastMessage.clear();
        broadcastQueue.clear();
        windowState = NONE;
        updatingSession = false;
        Arena::myName = "Me";
        Arena::myTitle = 4;
        // The reply has to decipher to exactly this text to count as a confirmation.
        Config::confirm = "eggs away";
        Config::iv = "0123456789abcdef";
        Config::dynamicKey = "Z9y8X7w6V5u4T3s2";
        SaveLoad::sessionToken = "Tok3nTok3";
        SaveLoad::ID = "Player123";
        newGifts.clear();
    }

    /// The server's answer as the transport hands it on.
    static WWWPHP::Response Reply(WWWPHP::State status, const std::string& plain) {
        // Enciphered with the dynamic key set in SetUp, so the handler has to decipher it before
        // comparing.
        return {SaveLoad::AESEncryptor(plain, SaveLoad::AESDYNAMIC), status};
    }
    static WWWPHP::Response Confirmation() { return Reply(WWWPHP::State::PHPSuccess, Config::confirm); }
};

TEST_F(Gifts, SharingKeepsOneEggPerGiftAndCountsOnePerFriend) {
    struct Case {
        int gifts, friends;
        const char* message;
    } cases[] = {{1, 5, "You sent a Golden Egg to ALL your friends!!"},
                 {3, 12, "You sent x3 Golden Eggs to ALL your friends!!"},
                 {0, 12, "You sent x0 Golden Eggs to ALL your friends!!"}};
    for (const Case& c : cases) {
        ResetRewards();
        broadcastMessage.clear();
        // One laid egg at level 1 is already there, so the test can see that shared eggs go in
        // front of it.
        rewards = {CreateReward(1)};
        numFriends = c.friends;
        ShareGifts(c.gifts);
        EXPECT_EQ(broadcastMessage, c.message);
        ASSERT_EQ(static_cast<int>(rewards.size()), c.gifts + 1);
        for (int i = 0; i < c.gifts; ++i) {
            EXPECT_EQ(rewards[i].gifterName, "Me");
            EXPECT_EQ(rewards[i].gifterTitle, 4);
            EXPECT_EQ(rewards[i].level, 10);
        }
        EXPECT_EQ(rewards.back().level, 1) << "a laid egg stays at the end";
        // The sender keeps one egg per gift, but the total counts each friend: 3 gifts to 12
        // friends make 36, and no gifts make 0.
        EXPECT_EQ(totalGifts, c.gifts * c.friends);
    }
}

TEST_F(Gifts, ConfirmedGiftsBecomeEggsOnceAndAFullListLosesItsNewest) {
    for (int i = 0; i < 99; ++i) rewards.push_back(CreateReward(i + 1));
    // The first field is the sender's rank and the second the name. 3 gives title 3, 105 gives
    // title 5 and 999 gives title 0.
    newGifts = {"3!Ann!1", "105!Bob!1", "999!Cy!2"};
    onDeleteGifts(Confirmation());
    ASSERT_EQ(rewards.size(), MAXREWARDS);
    // Each gift goes to the front in turn, so the one listed last ends up first.
    EXPECT_EQ(rewards[0].gifterName, "Cy");
    EXPECT_EQ(rewards[0].gifterTitle, 0) << "a rank past the table is read as none";
    EXPECT_EQ(rewards[1].gifterName, "Bob");
    EXPECT_EQ(rewards[1].gifterTitle, 5);
    EXPECT_EQ(rewards[2].gifterName, "Ann");
    EXPECT_EQ(rewards[2].gifterTitle, 3);
    // The 99 laid eggs and 3 gifts make 102. Trimming takes the end of the list, levels 99 and 98,
    // and leaves level 97 last.
    EXPECT_EQ(rewards.back().level, 97) << "the two last laid eggs made room";
    EXPECT_FALSE(SaveLoad::battleValidated);

    EXPECT_TRUE(newGifts.empty());
    // The first confirmation emptied newGifts, so a repeated reply has nothing to convert.
    onDeleteGifts(Confirmation());
    EXPECT_EQ(rewards[0].gifterName, "Cy") << "a second confirmation adds nothing";
    EXPECT_EQ(rewards.back().level, 97);
}

TEST_F(Gifts, OtherRepliesKeepTheGiftsListedAndBadDataBreaksTheSession) {
    newGifts = {"3!Ann!1"};
    // The first of these succeeds and deciphers, yet its text is not the confirmation, so success
    // alone must not grant the gifts.
    const WWWPHP::Response others[] = {Reply(WWWPHP::State::PHPSuccess, "none"),
                                       {"", WWWPHP::State::Timeout},
                                       {"", WWWPHP::State::Fail},
                                       {"oops", WWWPHP::State::PHPError}};
    for (const WWWPHP::Response& reply : others) onDeleteGifts(reply);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(newGifts.size(), 1u);
    EXPECT_EQ(windowState, NONE);

    // While a renewal runs, a reply made under the old session may well be refused, so the same
    // message must not open the broken session window.
    updatingSession = true;
    onDeleteGifts({"bad data", WWWPHP::State::PHPError});
    EXPECT_EQ(windowState, NONE) << "not while the session is being renewed";
    updatingSession = false;
    onDeleteGifts({"bad data", WWWPHP::State::PHPError});
    EXPECT_EQ(windowState, SESSIONBROKEN);
    // Even a broken session keeps the gift listed, so it can still be confirmed later.
    EXPECT_EQ(newGifts.size(), 1u);
}

}  // namespace
