// The opponent list, the practice bases at its head, and leaving the own base for an attack.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/HallScene.h"
#include "game/battle/Opponents.h"
#include "game/battle/PracticeBases.h"
#include "game/battle/Skills.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/hud/Layers.h"
#include "game/server/Account.h"
#include "rules/SaveRecord.h"

namespace {

using namespace Arena;

// Sets the stage for the opponent list, which is held in parallel arrays: one index gives an
// entry's name, title, base and rewards. Tests fill it through GetRejects or GetRandomAccounts,
// and some append an entry by hand before using it.
class Opponents : public HallScene {
  protected:
    Opponents() {
        Passive::prices.moneyPerTitle = 100;
        Passive::prices.manaPerTitle = 10;
        Passive::prices.maxBattleMult = 2;
        myTitle = 1;
    }

    /// Plays the card's animation and the fade, and loads entry `entry` of the list.
    void Visit(int entry) {
        Launch(ViewMap(entry));
        // The loading happens along the way, so frames must run past the animation before anything
        // can be checked.
        RunFor(ANIMTIME + 0.2f);
    }

    std::vector<std::string> requests;
};

// The string is a run of rank%count pairs. Rank 3 asks for one account of rank 1, one of rank 2
// and three of its own; with four practice bases that makes nine. Rank 10 starts at 5, five ranks
// below, and asks for 5 + 3 accounts beside one practice base.
TEST_F(Opponents, TheRanksAskedForDependOnTheOwnRank) {
    rejectWins = 4;
    // Far in the future, which keeps the title fight out of the strings in the table.
    titleFightTime = 1e9f;
    const struct {
        int rank;
        std::string nums;
        int rejects;
    } cases[] = {
        {1, "1%4%", 5},
        {2, "1%1%2%3%", 5},
        {3, "1%1%2%1%3%3%", 4},
        {4, "1%1%2%1%3%1%4%3%", 3},
        {5, "1%1%2%1%3%1%4%1%5%3%", 2},
        {6, "1%1%2%1%3%1%4%1%5%1%6%3%", 1},
        {10, "5%1%6%1%7%1%8%1%9%1%10%3%", 1},
        {20, "15%1%16%1%17%1%18%1%19%1%20%4", 1},
    };
    for (const auto& c : cases) {
        myTitle = c.rank;
        EXPECT_EQ(BuildTitleNumString(), c.nums) << c.rank;
        EXPECT_EQ(Hall().numRejects, c.rejects) << c.rank;
        EXPECT_FALSE(canTitleFight);
    }
    // The title fight is on the list only once its time has strictly passed, and never at the top.
    myTitle = 10;
    titleFightTime = Time::Now();
    EXPECT_EQ(BuildTitleNumString(), "5%1%6%1%7%1%8%1%9%1%10%3%");
    SetClock(titleFightTime + 0.1f);
    // The added pair 11%1 asks for one account a rank above the own.
    EXPECT_EQ(BuildTitleNumString(), "5%1%6%1%7%1%8%1%9%1%10%3%11%1");
    EXPECT_TRUE(canTitleFight);
    myTitle = 20;
    EXPECT_EQ(BuildTitleNumString(), "15%1%16%1%17%1%18%1%19%1%20%4");
    EXPECT_FALSE(canTitleFight);
}

TEST_F(Opponents, APractisingPlayerIsShownThePracticeBasesWithoutAskingTheServer) {
    // Notes each request before it answers with an error, so an empty list at the end proves that
    // none was sent.
    http.SetAnswer([this](const HttpRequest& request) {
        requests.push_back(EndpointOf(request));
        return HttpReply{HttpReply::Outcome::Answered, "ERROR:no"};
    });
    GetRandomAccounts(BuildTitleNumString());
    Exchange();
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(canTitleFight);
    EXPECT_EQ(Hall().window, CHOOSE);
    EXPECT_EQ(nameArray, (std::vector<std::string>{"reject1", "reject2", "reject3", "reject4", "reject5"}));
    // Base n is stored at rejectData[n] while the list counts from 0, so entry 1 is reject2.
    EXPECT_EQ(dataArray[1], rejectData[2]);
    EXPECT_EQ(titleArray, std::vector<int>(5, 0));
    // The multipliers may vary, so only their range is fixed, and each reward is worked out again
    // from its own multiplier.
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_GE(moneyMultArray[i], 1);
        EXPECT_LE(moneyMultArray[i], 2);
        EXPECT_EQ(moneyArray[i], CalcMoneyReward(0, moneyMultArray[i]));
        EXPECT_EQ(manaArray[i], CalcManaReward(0, manaMultArray[i]));
    }
}

TEST_F(Opponents, TheServersAccountsFollowThePracticeBases) {
    rejectWins = 4;
    myTitle = 3;
    titleFightTime = 1e9f;
    std::string sent;
    http.SetAnswer([&sent](const HttpRequest& request) {
        sent = SessionBody(request);
        // A name may hold "/" and "^", a base "%".
        return HttpReply{HttpReply::Outcome::Answered, Success("3%p/1^%5/ab^%d7%p2%2/xy")};
    });
    attackedOpponent = true;
    loadingOpponents = Time::Now();
    GetRandomAccounts(BuildTitleNumString());
    Exchange();
    EXPECT_EQ(sent, "1%1%2%1%3%3%");
    EXPECT_FALSE(attackedOpponent);
    EXPECT_EQ(loadingOpponents, NONE);
    // The count before the slash decides where a base ends: after 3%p/1^% come 5 characters,
    // ab^%d, and then the next account starts at 7. Searching for the next % would cut the base
    // short.
    EXPECT_EQ(nameArray, (std::vector<std::string>{"reject1", "reject2", "reject3", "reject4", "p/1^", "p2"}));
    EXPECT_EQ(titleArray, (std::vector<int>{0, 0, 0, 0, 3, 7}));
    EXPECT_EQ(dataArray[4], "5/ab^%d");
    EXPECT_EQ(dataArray[5], "2/xy");
    // Past the practice, its bases are worth next to nothing.
    EXPECT_EQ(moneyArray[0], 1);
    EXPECT_EQ(manaArray[0], 0);
}

TEST_F(Opponents, ABasesLengthCountsItsCharactersAsTheServerDoes) {
    rejectWins = 4;
    myTitle = 6;
    // The server counts UTF-16 units: "Olé^x" is 5 of them in 6 bytes, and the hen a pair of them in 4 bytes.
    http.SetAnswer([](const HttpRequest&) {
        return HttpReply{HttpReply::Outcome::Answered, Success("3%a%5/Olé^x4%b%3/🐔^9%c%2/xy")};
    });
    GetRandomAccounts(BuildTitleNumString());
    Exchange();
    EXPECT_EQ(nameArray, (std::vector<std::string>{"reject1", "a", "b", "c"}));
    // Counted in bytes, the 5 would stop before the x, and the rest of the reply would be read out
    // of step.
    EXPECT_EQ(dataArray[1], "5/Olé^x");
    EXPECT_EQ(dataArray[2], "3/🐔^");
    EXPECT_EQ(titleArray[3], 9);
}

TEST_F(Opponents, ADamagedReplyKeepsTheAccountsBeforeTheDamage) {
    rejectWins = 4;
    myTitle = 6;
    // In turn: a length beyond the end of the reply, no length, a rank that is no number, and a
    // negative length. The sound account before each is kept.
    for (const std::string reply : {"3%a%2/xy9%b%50/short", "3%a%2/xy9%b", "3%a%2/xyx%b%1/z", "3%a%2/xy9%b%-1/z"}) {
        http.SetAnswer([reply](const HttpRequest&) { return HttpReply{HttpReply::Outcome::Answered, Success(reply)}; });
        GetRandomAccounts(BuildTitleNumString());
        Exchange();
        EXPECT_EQ(nameArray, (std::vector<std::string>{"reject1", "a"})) << reply;
    }
}

TEST_F(Opponents, AFailedRequestKeepsTheOldListAndBadDataBreaksTheSession) {
    rejectWins = 4;
    GetRejects();
    // A mark that must survive the refused request; a reply that is accepted sets NONE instead.
    loadingOpponents = 5;
    Passive::updatingSession = false;
    http.SetAnswer([](const HttpRequest&) { return HttpReply{HttpReply::Outcome::Answered, "ERROR:busy"}; });
    GetRandomAccounts(BuildTitleNumString());
    Exchange();
    EXPECT_EQ(loadingOpponents, 5);
    EXPECT_EQ(nameArray.size(), 5u);
    // Opened first, so that the check below shows the broken session closing it.
    Arena::Interact(true);
    http.SetAnswer([](const HttpRequest&) { return HttpReply{HttpReply::Outcome::Answered, "ERROR:bad data"}; });
    GetRandomAccounts(BuildTitleNumString());
    Exchange();
    EXPECT_FALSE(interacting);
    EXPECT_EQ(Passive::windowState, Passive::SESSIONBROKEN);
}

TEST_F(Opponents, RewardsGrowWithTheRankAndATitleFightPaysMore) {
    rejectWins = 4;
    myTitle = 3;
    EXPECT_EQ(CalcMoneyReward(3, 1.5f), 600);  // (3 + 1) x 100 x 1.5
    EXPECT_EQ(CalcManaReward(3, 1.01f), 41);   // 40.4, up
    EXPECT_EQ(CalcMoneyReward(4, 1.5f), 975);  // 750, and 30% more for the higher rank
    // (4 + 1) x 10 x 2 is 100, and 30% more is 130.
    EXPECT_EQ(CalcManaReward(4, 2), 130);
    EXPECT_EQ(CalcMoneyReward(0, 2), 1);
    // With three wins the practice still counts, so rank 0 pays (0 + 1) x 100 x 2; with four the
    // same call gave 1.
    rejectWins = 3;
    EXPECT_EQ(CalcMoneyReward(0, 2), 200);
}

TEST_F(Opponents, TheDummyRejectTakesTheFirstPlaceAndCountsAsTheFirstPracticeBase) {
    myReject = "113/" + std::string(rejectData[3]).substr(4);
    GetRejects();
    EXPECT_EQ(nameArray[0], "Dummy Reject");
    EXPECT_EQ(dataArray[0], myReject);
    EXPECT_EQ(titleArray[0], 0);
    EXPECT_EQ(PoshReject("Dummy Reject"), PoshReject("reject1"));
    // Practice base n maps to 15 + n, and the dummy takes the value of the first.
    EXPECT_EQ(PoshReject("reject1"), 16);
    EXPECT_EQ(PoshReject("reject5"), 20);
    // Beating it is the first practice win; the first practice base would count as well.
    EXPECT_TRUE(Rules::IsNextReject("Dummy Reject", 0));
    EXPECT_TRUE(Rules::IsNextReject("reject1", 0));
    // The second argument is the number of practice wins so far: with one win reject2 is next, and
    // the dummy's turn is over.
    EXPECT_FALSE(Rules::IsNextReject("Dummy Reject", 1));
    EXPECT_TRUE(Rules::IsNextReject("reject2", 1));
}

TEST_F(Opponents, APracticeBaseOpensForTheAttackWithTheAttackersOwnDifficulty) {
    Passive::difficulty = 7;
    GetRejects();
    Visit(1);
    EXPECT_EQ(Passive::windowState, Passive::PICKING);
    EXPECT_TRUE(Passive::paused);
    EXPECT_TRUE(Passive::loadedOtherPlayer);
    EXPECT_EQ(Passive::loadedAccount, "reject2");
    EXPECT_EQ(Passive::difficulty, 7);
    EXPECT_FALSE(titleFight);
    EXPECT_TRUE(reminders.scheduled.empty());
    // The own base must have been recorded before the opponent's replaced it on the map, or there
    // would be nothing to come back to.
    EXPECT_TRUE(Rules::ParseSaveRecord(myData).has_value());
    EXPECT_FALSE(SaveLoad::mySecureData.empty());
    EXPECT_NEAR(leftMapTime, Time::Now(), 0.25f);
    EXPECT_EQ(Passive::wallLevel, 1);
    EXPECT_EQ(Passive::defenceIndeces[0], DEFENCE_SPIKES);
    EXPECT_EQ(Passive::defenceVersions[DEFENCE_SPIKES], 2);
    const std::pair<int, size_t> counts[] = {{MACHINEGUN, 4}, {SNIPER, 4}, {TAR, 14}, {LOGTHROWER, 5}, {SAM, 0}};
    for (const auto& [type, count] : counts) EXPECT_EQ(Passive::placedObjects[type].size(), count) << type;
}

TEST_F(Opponents, AnOpponentOfHigherRankIsATitleFight) {
    rejectWins = 4;
    myTitle = 3;
    GetRejects();
    nameArray.emplace_back("champ");
    dataArray.emplace_back(rejectData[1]);
    titleArray.push_back(4);
    Visit(static_cast<int>(nameArray.size()) - 1);
    EXPECT_TRUE(titleFight);
    ASSERT_EQ(reminders.scheduled.size(), 1u);
    // The reminder is set for 86400 seconds, a day.
    EXPECT_EQ(reminders.scheduled[0], "Title Fight Reset!/Now's our opportunity to Rank-Up!/86400");
}

TEST_F(Opponents, AnUnreadableBaseLeavesTheOwnBaseStanding) {
    GetRejects();
    dataArray[0] = "12/^^garbage";
    Visit(0);
    EXPECT_NE(Passive::windowState, Passive::PICKING);
    EXPECT_FALSE(Passive::loadedOtherPlayer);
    // The own arena is still there, so the record was found unreadable before the map was cleared.
    EXPECT_EQ(Passive::placedObjects[ARENA].size(), 1u);
}

TEST_F(Opponents, TheRevengeTargetsBaseComesOnceAndIsAttackedAsNoTitleFight) {
    SaveLoad::attackerName = "raider";
    std::string asked;
    http.SetAnswer([&asked](const HttpRequest& request) {
        asked = SessionBody(request);
        return HttpReply{HttpReply::Outcome::Answered, Success(std::string(rejectData[4]))};
    });
    GetMap(SaveLoad::attackerName);
    Exchange();
    EXPECT_EQ(asked, "raider");
    EXPECT_EQ(revengeData, rejectData[4]);
    // A late answer to a repeated request changes nothing.
    http.SetAnswer([](const HttpRequest&) { return HttpReply{HttpReply::Outcome::Answered, Success("other")}; });
    GetMap(SaveLoad::attackerName);
    Exchange();
    EXPECT_EQ(revengeData, rejectData[4]);

    // Left over from a title fight that went before.
    titleFight = true;
    // Set to 0 with the clock then moved on, so that the match with Time::Now() below can come
    // only from LoadRevengeMap.
    leftMapTime = 0;
    RunFor(1);
    LoadRevengeMap();
    EXPECT_TRUE(revengeAttack);
    EXPECT_FALSE(titleFight);
    EXPECT_FLOAT_EQ(leftMapTime, Time::Now());
    EXPECT_EQ(Passive::windowState, Passive::PICKING);
    EXPECT_EQ(Passive::loadedAccount, "raider");
    EXPECT_EQ(Passive::placedObjects[SAM].size(), 1u);
}

TEST_F(Opponents, ARevengeTargetWhoIsGoneIsReported) {
    Arena::Interact(true);
    // Starts out true, so that the check below shows the failed request clearing it.
    SaveLoad::battleValidated = true;
    http.SetAnswer([](const HttpRequest&) { return HttpReply{HttpReply::Outcome::Answered, "ERROR:no such player"}; });
    GetMap("ghost");
    Exchange();
    EXPECT_EQ(Passive::windowState, Passive::LOSTPLAYER);
    EXPECT_FALSE(SaveLoad::battleValidated);
    EXPECT_FALSE(interacting);
    EXPECT_TRUE(revengeData.empty());
}

TEST_F(Opponents, MakeRejectKeepsTheBaseOnShowOnTheDevice) {
    GetRejects();
    nameArray.emplace_back("rival");
    dataArray.emplace_back("42/rival's base");
    titleArray.push_back(2);
    // Index 5 is the sixth entry, the rival behind the five practice bases.
    opponent = 5;
    Passive::MakeDummyReject();
    EXPECT_EQ(myReject, "42/rival's base");
    // The key carries the account, so each account on a device has its own dummy.
    EXPECT_EQ(SaveLoad::LoadLocal(SaveLoad::CUSTOMREJECT + SaveLoad::AccountInUse()), myReject);
    EXPECT_EQ(Passive::broadcastMessage, "rival is your Dummy Reject.");
}

}  // namespace

namespace {

// A pending challenge is sent as the rank plus 101: 107 means rank 6 and 120 rank 19, while a
// plain 6 is rank 6 unchallenged. 255 gives rank 1.
TEST(TitleFromServer, EachLoadSaysAfreshWhetherAChallengeIsPending) {
    const struct {
        int sent;
        int rank;
        bool challenged;
    } loads[] = {{255, 1, false}, {107, 6, true}, {6, 6, false}, {120, 19, true}, {255, 1, false}};
    // The order matters: 6 follows 107 and 255 follows 120, so a flag left over from the load
    // before would show.
    for (const auto& load : loads) {
        Arena::SetTitleFromServer(load.sent);
        EXPECT_EQ(Arena::myTitle, load.rank) << load.sent;
        EXPECT_EQ(Arena::titleChallenged, load.challenged) << load.sent;
    }
}

}  // namespace
