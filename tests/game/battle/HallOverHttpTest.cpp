// The hall's requests against the real server, over loopback HTTP.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "backend/Server.h"
#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/WindowState.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/server/ServerFixture.h"
#include "game/server/Spending.h"
#include "platform/CurlHttp.h"
#include "rules/Ids.h"
#include "rules/Text.h"
#include "support/LoopbackServer.h"

namespace {

class HallOverHttp : public LoopbackServer {
  protected:
    HallOverHttp() : LoopbackServer("halloverhttp") {}

    /// A new account, loaded and running.
    bool NewPlayer() {
        // The id comes with the server's answer, so a filled ID is the sign that the account
        // exists. It must be empty on entry: a leftover one would end the wait at once, with the
        // old account still in place.
        SaveLoad::NewGame();
        if (!Until([] { return !SaveLoad::ID.empty(); })) return false;
        SaveLoad::loadState = SaveLoad::LOADED;
        return true;
    }
};

TEST_F(HallOverHttp, ANameIsTakenOnceAndOnlyByItsOwner) {
    ASSERT_TRUE(server);
    ASSERT_TRUE(NewPlayer());
    Arena::newName = "Clucky";
    Launch(Arena::ChangeNameRequest(Arena::newName));
    ASSERT_TRUE(Until([] { return !Arena::nameChecking; }));
    EXPECT_EQ(Arena::myName, "Clucky");

    // A second player cannot have it, nor the name of a practice base.
    const std::string first = SaveLoad::ID;
    // Emptied so that NewPlayer really waits for the second account's id, and so that a name found
    // in myName later can only come from the requests below.
    SaveLoad::ID.clear();
    Arena::myName.clear();
    ASSERT_TRUE(NewPlayer());
    ASSERT_NE(SaveLoad::ID, first);
    for (const std::string name : {"Clucky", "reject2"}) {
        // Cleared each turn, or the error from the first refusal would pass for one from the
        // second.
        Passive::error.clear();
        Arena::newName = name;
        Launch(Arena::ChangeNameRequest(name));
        ASSERT_TRUE(Until([] { return !Arena::nameChecking; }, 20));
        EXPECT_TRUE(Arena::myName.empty()) << name;
        EXPECT_FALSE(Passive::error.empty()) << name;
    }
}

TEST_F(HallOverHttp, APlayerPastThePracticeIsOfferedTheServersOpponentsAndCanLookOneOver) {
    ASSERT_TRUE(server);
    ASSERT_TRUE(NewPlayer());
    Arena::rejectWins = 4;
    Arena::titleFightTime = 1e9f;
    // Marks a list as being on its way. The wait below hangs on this going back to NONE, not on
    // the size of the arrays.
    Arena::loadingOpponents = Time::Now();
    Arena::GetRandomAccounts(Arena::BuildTitleNumString());
    ASSERT_TRUE(Until([] { return Arena::loadingOpponents == NONE; }));
    // Rank 1 asks for four of its own rank, after the five practice bases.
    ASSERT_EQ(Arena::nameArray.size(), 9u);
    // Entries 0 to 4 are the practice bases, so the four from the server are 5 to 8.
    for (size_t i = 5; i < Arena::nameArray.size(); ++i) {
        EXPECT_EQ(Arena::titleArray[i], 1) << i;
        EXPECT_GT(Arena::moneyArray[i], 0) << i;
    }
    // Index 6 is the second of the server's four, so the base looked over is one that the server
    // handed out and not a practice one.
    Launch(Arena::ViewMap(6));
    ASSERT_TRUE(Until([] { return Passive::windowState == Passive::PICKING; }));
    EXPECT_EQ(Passive::loadedAccount, Arena::nameArray[6]);
    size_t turrets = 0;
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        if (Rules::IsTurret(type)) turrets += Passive::placedObjects[type].size();
    }
    EXPECT_GT(turrets, 0u);
}

TEST_F(HallOverHttp, ASkillPaidForWithManaIsTheServersToo) {
    ASSERT_TRUE(server);
    ASSERT_TRUE(NewPlayer());
    const std::optional<int> price = Arena::NextPrice(SKILL_HORDE);
    ASSERT_TRUE(price.has_value());
    const int64_t before = Passive::mana;
    // A new account's mana has to cover the first level, or the wait below would fail without
    // showing why.
    ASSERT_GE(before, *price);
    // The raise starts in the callback, so waiting for upgradingSkill covers the whole exchange,
    // and the mana can be compared straight after it.
    Launch(Passive::SpendMana(SKILL_HORDE, [](int skill) { Arena::StartUpgrading(skill); }));
    ASSERT_TRUE(Until([] { return Arena::upgradingSkill == SKILL_HORDE; }));
    EXPECT_EQ(Passive::mana, before - *price);
    EXPECT_EQ(Arena::upgradeTime, Rules::LearningTime(*price));
}

}  // namespace
