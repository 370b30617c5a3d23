#include <gtest/gtest.h>

#include <string>

#include "game/battle/Opponents.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/economy/Gifts.h"
#include "game/economy/Presents.h"
#include "game/persistence/LoadState.h"
#include "game/server/Sync.h"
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
    }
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
        EXPECT_EQ(totalGifts, c.gifts * c.friends);
    }
}

TEST_F(Gifts, ConfirmedGiftsBecomeEggsOnceAndAFullListLosesItsNewest) {
    for (int i = 0; i < 99; ++i) rewards.push_back(CreateReward(i + 1));
    newGifts = {"3!Ann!1", "105!Bob!1", "255!Cy!2"};
    onDeleteGifts(GiftsReply::Confirmed);
    ASSERT_EQ(rewards.size(), MAXREWARDS);
    EXPECT_EQ(rewards[0].gifterName, "Cy");
    EXPECT_EQ(rewards[0].gifterTitle, 0);
    EXPECT_EQ(rewards[1].gifterName, "Bob");
    EXPECT_EQ(rewards[1].gifterTitle, 5);
    EXPECT_EQ(rewards[2].gifterName, "Ann");
    EXPECT_EQ(rewards[2].gifterTitle, 3);
    EXPECT_EQ(rewards.back().level, 97) << "the two last laid eggs made room";
    EXPECT_FALSE(SaveLoad::battleValidated);

    EXPECT_TRUE(newGifts.empty());
    onDeleteGifts(GiftsReply::Confirmed);
    EXPECT_EQ(rewards[0].gifterName, "Cy") << "a second confirmation adds nothing";
    EXPECT_EQ(rewards.back().level, 97);
}

TEST_F(Gifts, OtherRepliesKeepTheGiftsListedAndBadDataBreaksTheSession) {
    newGifts = {"3!Ann!1"};
    onDeleteGifts(GiftsReply::Other);
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(newGifts.size(), 1u);
    EXPECT_EQ(windowState, NONE);

    updatingSession = true;
    onDeleteGifts(GiftsReply::BadData);
    EXPECT_EQ(windowState, NONE) << "not while the session is being renewed";
    updatingSession = false;
    onDeleteGifts(GiftsReply::BadData);
    EXPECT_EQ(windowState, SESSIONBROKEN);
    EXPECT_EQ(newGifts.size(), 1u);
}

TEST_F(Gifts, FriendRecordsAreReadWithoutTrustingThem) {
    struct Case {
        const char* record;
        const char* name;
        int title;
    } cases[] = {{"7!Ann!2", "Ann", 7},
                 {"255!Bob!1", "Bob", 0},
                 {"112!Cy!1", "Cy", 12},
                 {"999!Di!1", "Di", 0},
                 {"x!Ed!1", "Ed", 0},
                 {"-4!Fi!1", "Fi", 0},
                 {"", "", 0},
                 {"5", "", 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetFriendName(c.record), c.name) << c.record;
        EXPECT_EQ(GetFriendTitle(c.record), c.title) << c.record;
    }
}

}  // namespace
