// Two players on one server, over loopback HTTP: one takes the other's rank in a title fight; the other's game
// believes the video, watches it end as the check did, and takes the rank back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "LiveAttack.h"
#include "backend/Server.h"
#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Devices.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Replay.h"
#include "game/battle/Skills.h"
#include "game/battle/Verdict.h"
#include "game/core/WindowState.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/ServerFixture.h"
#include "game/server/Session.h"
#include "game/zombies/Zombie.h"
#include "platform/CurlHttp.h"
#include "platform/FilePreferences.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Passive;

class TwoPlayers : public LoopbackServer {
  protected:
    TwoPlayers() : LoopbackServer("twoplayers") { renderFrames = false; }
    void Frame() {
        http->Poll(0);
        Step(1, false);
    }

    /// A new account under a battle name.
    std::string Join(const std::string& name) {
        SaveLoad::ID.clear();
        SaveLoad::NewGame();
        EXPECT_TRUE(Until([] { return !SaveLoad::ID.empty(); }));
        SaveLoad::loadState = SaveLoad::LOADED;
        Arena::myName.clear();
        Arena::newName = name;
        Launch(Arena::ChangeNameRequest(name));
        EXPECT_TRUE(Until([&] { return Arena::myName == name; }));
        return SaveLoad::ID;
    }

    /// The account's own game, loaded from the server as after a start: its base, rank and any attack on it.
    void Become(const std::string& id) {
        SaveLoad::ID = id;
        SaveLoad::ClearMap();
        SaveLoad::LoadServer(id);
        ASSERT_TRUE(Until([] { return SaveLoad::loadState == SaveLoad::LOADED; }, 30));
    }

    /// The opponent on the list, as the hall's choice leaves it.
    static void Choose(const std::string& name, int title, const std::string& base) {
        Arena::nameArray = {name};
        Arena::titleArray = {title};
        Arena::dataArray = {"9/" + base};
        Arena::moneyArray = {100};
        Arena::moneyMultArray = {1};
        Arena::manaArray = {10};
        Arena::manaMultArray = {1};
        Arena::opponent = 0;
        Arena::rejectWins = Rules::PRACTICEWINS;
        Arena::revengeAttack = false;
    }

    /// Asks for the fight until it is granted, then fights it to the end and uploads it.
    void Attack(const std::string& name, const std::string& base) {
        Arena::canFight = false;
        Launch(RequestFight(name));
        ASSERT_TRUE(Until([] { return Arena::canFight; }));
        Arena::skillLevels.fill(0);
        Arena::skillLevels[SKILL_HORDE] = 6;
        Arena::skillLevels[SKILL_GIANT] = 6;
        Zombie::wallHitDamage = 60;
        LiveAttack::Open(base, [this] { Frame(); });
        LiveAttack::Fight(random, {SKILL_HORDE, SKILL_GIANT}, [this] { Frame(); });
        ASSERT_TRUE(Until([] { return PendingUploads() == 0; }));
    }

    std::mt19937 random{7};
};

TEST_F(TwoPlayers, OneTakesTheRankTheOtherBelievesWatchesAndTakesItBack) {
    ASSERT_TRUE(server);
    const std::string fox = Join("Foxy");
    const std::string hen = Join("Henny");

    // Henny climbs to rank 2 on a stock opponent of that rank.
    Arena::GetMap("Rotgut2");
    ASSERT_TRUE(Until([] { return !Arena::revengeData.empty(); }));
    Choose("Rotgut2", 2, std::exchange(Arena::revengeData, ""));
    Arena::myTitle = 1;
    Arena::titleFight = true;
    Attack("Rotgut2", Arena::dataArray[0].substr(2));
    ASSERT_TRUE(iWon) << "Henny beats the stock base";
    Become(hen);
    ASSERT_EQ(Arena::myTitle, 2);

    // Foxy, rank 1, takes it from her in a title fight.
    Become(fox);
    Arena::GetMap("Henny");
    ASSERT_TRUE(Until([] { return !Arena::revengeData.empty(); }));
    Choose("Henny", 2, std::exchange(Arena::revengeData, ""));
    Arena::titleFight = true;
    Attack("Henny", Arena::dataArray[0].substr(2));
    ASSERT_TRUE(iWon) << "Foxy catches Henny's chicken";
    windowState = NONE;

    // Henny's game receives the video with her account, believes it, and shows the attack ending as it did.
    Become(hen);
    EXPECT_TRUE(SaveLoad::battleValidated);
    EXPECT_TRUE(Arena::titleChallenged);
    EXPECT_EQ(Arena::myTitle, 1);
    EXPECT_EQ(SaveLoad::attackerName, "Foxy");
    EXPECT_TRUE(SaveLoad::win);
    Launch(ShowReplay(true));
    ASSERT_TRUE(Until([] { return windowState == VICTORY || windowState == TIMEOUT; }, 200));
    EXPECT_EQ(windowState, VICTORY) << "the chicken is caught in the replay too";
    EXPECT_FALSE(iWon);
    BackToArena(false, iWon, !iWon);
    EXPECT_TRUE(Arena::canRevenge);

    // Revenge: her fight is granted as one, and wins the rank back.
    Arena::GetMap(SaveLoad::attackerName);
    ASSERT_TRUE(Until([] { return !Arena::revengeData.empty(); }));
    const std::string foxBase = Arena::revengeData;
    Choose("Foxy", SaveLoad::attackerTitle, foxBase);
    Arena::revengeAttack = true;
    Arena::titleFight = false;
    Attack(SaveLoad::attackerName, foxBase);
    ASSERT_TRUE(iWon);
    windowState = NONE;
    Become(hen);
    EXPECT_EQ(Arena::myTitle, 2);
    EXPECT_FALSE(Arena::titleChallenged);
    Become(fox);
    EXPECT_EQ(Arena::myTitle, 1);
}

}  // namespace
