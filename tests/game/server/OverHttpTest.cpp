// The real client against the real server, over loopback HTTP.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ServerFixture.h"
#include "backend/Account.h"
#include "backend/Server.h"
#include "backend/Store.h"
#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/defences/Placement.h"
#include "game/defences/Purchases.h"
#include "game/defences/Walls.h"
#include "game/economy/Earnings.h"
#include "game/persistence/GamePrices.h"
#include "game/server/Account.h"
#include "game/server/Friends.h"
#include "game/server/Messages.h"
#include "game/server/Spending.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"
#include "platform/CurlHttp.h"
#include "rules/Ids.h"
#include "rules/Text.h"
#include "support/LoopbackServer.h"
#include "support/NewBase.h"

namespace {

using namespace Passive;

// Plays whole exchanges between client and server. Replies arrive some frames after a request, so
// each test waits with Until for a visible change, such as an ID, a token or a counter, before it
// checks anything.
class OverHttp : public LoopbackServer {
  protected:
    OverHttp() : LoopbackServer("overhttp") {}
};

/// The new account's intro has begun; these tests are about its base, which they put past the lessons.
void PastTheLessons() {
    SaveLoad::ClearMap();
    Time::scale = 1;
    PlayNewBase();
}

TEST_F(OverHttp, ANewAccountEarnsBuysAndLoadsAgainWithEverythingEqual) {
    ASSERT_TRUE(server);
    // The scene starts before the player can ask for a new game.
    Step();
    SaveLoad::NewGame();
    // The ID stays empty until the server's reply has named the account.
    ASSERT_TRUE(Until([] { return !SaveLoad::ID.empty(); }));
    EXPECT_FALSE(updatingSession);
    PastTheLessons();

    // Gold from a minter, told to the server by a sync.
    money += 100;
    // The tally tells the sync where the extra 100 came from. It is back at 0 once the sync is
    // done, so the same gold is not reported twice.
    productionTally.minted = 100;
    moneyChanged = true;
    SyncWithServer();
    ASSERT_TRUE(saving);
    ASSERT_TRUE(Until([] { return !saving; }));
    EXPECT_EQ(requestID, 1);
    EXPECT_EQ(productionTally.minted, 0);

    // A wall, paid on the server.
    const int64_t before = money;
    // Spending is a request of its own: it moves requestID from 1 to 2 without a sync, and the
    // wall rises once the reply is in.
    Passive::SpendMoney(MONEY_WALL, "");
    ASSERT_TRUE(Until([] { return requestID == 2; }));
    EXPECT_EQ(wallLevel, 1);
    EXPECT_LT(money, before);

    // Taken before the last sync, to compare with what the load brings back. The secure data holds
    // gems, money and mana in that order, in slots 0 to 2.
    const int64_t gemsHeld = gems, moneyHeld = money, manaHeld = mana;
    const std::string save = SaveLoad::Save();
    SyncWithServer();
    ASSERT_TRUE(Until([] { return !saving; }));
    EXPECT_EQ(requestID, 3);

    // Away for an hour, then back.
    wallClock += 3600;
    // Loading keeps the same ID, so the new session token is the sign that the load has finished.
    const std::string oldToken = SaveLoad::sessionToken;
    SaveLoad::LoadServer(SaveLoad::ID);
    ASSERT_TRUE(Until([&] { return SaveLoad::sessionToken != oldToken; }));
    const std::vector<std::string> slots = Rules::Split(SaveLoad::mySecureData, '^');
    ASSERT_GE(slots.size(), 3u);
    EXPECT_EQ(slots[0], std::to_string(gemsHeld));
    EXPECT_EQ(slots[1], std::to_string(moneyHeld));
    EXPECT_EQ(slots[2], std::to_string(manaHeld));
    EXPECT_EQ(SaveLoad::data, save);
    // The clock was moved by exactly 3600. The margin of 2 allows for real seconds passing between
    // the save and the load.
    EXPECT_NEAR(SaveLoad::savedSecondsOffline, 3600, 2);
    EXPECT_EQ(requestID, 0) << "a new session counts from nothing";
}

TEST_F(OverHttp, APurchaseTheServerRefusesLeavesTheFinger) {
    ASSERT_TRUE(server);
    SaveLoad::NewGame();
    ASSERT_TRUE(Until([] { return !SaveLoad::ID.empty(); }));
    PastTheLessons();
    money = 1'000'000;  // more than the server has ever heard of
    buyables[CANNON].maxOwned = 1;
    Buy(CANNON);
    ASSERT_TRUE(isPositioning);
    // A cannon cheap enough for the balance the server holds would be accepted, and the test would
    // then show nothing about refusals.
    ASSERT_GT(GetCost(CANNON), 200);
    waitingForServer = true;
    Passive::SpendMoney(MONEY_BUYTURRET, PurchaseInfo(), GetCost(CANNON));
    ASSERT_TRUE(Until([] { return !isPositioning; }));
    EXPECT_FALSE(positioning);
    EXPECT_FALSE(waitingForServer);
    // The million that only the client knew of does not outlive the refusal.
    EXPECT_EQ(money, 0);
    EXPECT_EQ(error, "Cant Afford!");
    EXPECT_EQ(placedObjects[CANNON].size(), 0u);
    EXPECT_EQ(serverCalls, 0);
}

TEST_F(OverHttp, ARequestToANameThatIsNobodysNowKeepsThePlayerIn) {
    ASSERT_TRUE(server);
    SaveLoad::NewGame();
    ASSERT_TRUE(Until([] { return !SaveLoad::ID.empty(); }));
    PastTheLessons();
    {
        // The test edits the account in the server's own store. The braces close its handle before
        // the next request goes out.
        Backend::Store kept(store);
        std::optional<Backend::Account> account = Backend::LoadAccount(kept, SaveLoad::ID);
        ASSERT_TRUE(account);
        // Sets the name on both sides at once, so client and server agree on who the player is and
        // only "Foxy" is unknown.
        account->name = Arena::myName = "Henny";
        Backend::SaveAccount(kept, *account);
    }
    // As when the other device has renamed the friend that this one still lists by the old name.
    struct Case {
        const char* what;
        std::function<void()> send;
    };
    // Three different senders that all address a player by name. The 2 is the state code for a
    // friend request, which SocialTest sees at the front of the body it sends.
    const Case cases[] = {
        {"an invitation", [] { ChangeFriendState("Foxy", 2, &inviteFriend); }},
        {"a message", [] { SendMessage("Foxy", "hello"); }},
        {"a visit", [] { Launch(ViewFriend("1!Foxy!0", false)); }},
    };
    for (const Case& c : cases) {
        // Cleared for each case, or the banner of the case before would end the wait at once.
        error.clear();
        windowState = FRIENDS;
        c.send();
        EXPECT_TRUE(Until([] { return !error.empty(); })) << c.what;
        EXPECT_EQ(error, "No accounts matching these details") << c.what;
        EXPECT_EQ(windowState, FRIENDS) << c.what << ": the player is still in";
        EXPECT_TRUE(observedName.empty()) << c.what;
        // The exchange must be over before the next case sends its own request.
        ASSERT_TRUE(Until([] { return WWWPHP::clientTimeOut == NONE; }));
    }
    // Read after the refused requests, so the check holds whether or not they were counted: the
    // sync must add exactly one.
    const int synced = requestID;
    SyncWithServer();
    ASSERT_TRUE(Until([] { return !saving; }));
    EXPECT_EQ(requestID, synced + 1) << "and the session goes on";
}

}  // namespace
