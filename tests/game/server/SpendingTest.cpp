#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/Purchases.h"
#include "game/defences/WallDefences.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/server/Spending.h"
#include "game/server/Sync.h"
#include "game/ui/Animations.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;

class Spending : public ServerFixture {
  protected:
    Spending() {
        updatingSession = false;
        gems = 500;
        money = 1000;
    }
    SpendEffect Count() {
        return [this](int purpose) {
            ++effects;
            lastPurpose = purpose;
        };
    }
    int effects = 0;
    int lastPurpose = NONE;
};

TEST_F(Spending, AnswersToRepeatedTriesApplyOnce) {
    Launch(SpendGems(GEMS_REVIVE, 100, Count()));
    RunFor(7.1f);  // the first try has had no answer: a second goes with the same counter
    ASSERT_EQ(http.Sent().size(), 2u);
    EXPECT_EQ(SessionBody(http.Sent()[0]), "0/3");
    EXPECT_EQ(SessionBody(http.Sent()[1]), "0/3");

    AnswerWith(Success("400^3"));
    Exchange();  // both answers come, the second a repeat of the first
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(gems, 400);
    EXPECT_EQ(requestID, 1);
    EXPECT_EQ(serverCalls, 0);
    RunFor(30);
    EXPECT_EQ(http.Sent().size(), 2u) << "the spend ended at its answer";
}

TEST_F(Spending, EachSpendEndsAtItsOwnAnswer) {
    // Two spends with one counter: the answer to the first does not end the second.
    Launch(SpendGems(GEMS_REVIVE, 100, Count()));
    Launch(SpendMoney(MONEY_WALL, "", 100, Count()));
    AnswerWith(Success("400^3"));
    http.SetAnswer([](const HttpRequest& request) {
        const bool gemSpend = EndpointOf(request) == "spendgems.php";
        return HttpReply{HttpReply::Outcome::Answered, gemSpend ? Success("400^3") : "garbage"};
    });
    Exchange();
    EXPECT_EQ(effects, 1);
    http.SetAnswer([](const HttpRequest&) { return HttpReply{HttpReply::Outcome::Answered, Success("900^4")}; });
    RunFor(9.5f);
    Exchange();
    EXPECT_EQ(effects, 2);
    EXPECT_EQ(lastPurpose, MONEY_WALL);
    EXPECT_EQ(money, 900);
}

TEST_F(Spending, CantAffordEndsTheSpendAtOnce) {
    const struct {
        Routine (*start)(SpendEffect);
        int64_t* balance;
        ErrorCode banner;
    } cases[] = {
        {[](SpendEffect e) { return SpendGems(GEMS_HOTPOT, 10, std::move(e)); }, &gems, ERROR_GEMS},
        {[](SpendEffect e) { return SpendMoney(MONEY_WALL, "", 10, std::move(e)); }, &money, ERROR_AFFORD},
        {[](SpendEffect e) { return SpendMana(3, std::move(e)); }, &mana, ERROR_AFFORD},
    };
    AnswerWith("ERROR:cant afford");
    for (const auto& c : cases) {
        *c.balance = 77;
        const size_t sent = http.Sent().size();
        Launch(c.start(Count()));
        Exchange();
        RunFor(60);
        EXPECT_EQ(*c.balance, 0);
        EXPECT_EQ(serverCalls, 0);
        EXPECT_EQ(http.Sent().size(), sent + 1) << "no second try";
        EXPECT_NE(windowState, DISCONNECTED);
    }
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(requestID, 0);
}

// A server whose disk is full keeps nothing of a spend: the purchase is called off at once and the player hears of
// the disk, rather than waiting through five tries to hear of the connection.
TEST_F(Spending, AFullDiskEndsTheSpendAtOnceAndSaysSo) {
    storageFault = false;
    bool undone = false;
    waitingForServer = true;
    AnswerWith("ERROR:storage fault");
    Launch(SpendMoney(MONEY_BUYTURRET, "0/1/2", 100, Count(), [&undone] { undone = true; }));
    Exchange();
    EXPECT_EQ(windowState, DISKFULL);
    EXPECT_EQ(WWWPHP::clientTimeOut, NONE);
    RunFor(60);
    EXPECT_EQ(http.Sent().size(), 1u) << "no second try";
    EXPECT_EQ(windowState, DISKFULL);
    EXPECT_TRUE(undone);
    EXPECT_FALSE(waitingForServer);
    EXPECT_EQ(money, 1000) << "nothing was spent";
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(serverCalls, 0);
    EXPECT_EQ(requestID, 0);
}

TEST_F(Spending, AMalformedAnswerChangesNothingAndTheSpendTriesAgain) {
    for (const std::string data : {"400", "x^3", "400^", "-5^3", ""}) {
        gems = 500;
        serverCalls = 0;
        AnswerWith(Success(data));
        Task spend = Launch(SpendGems(GEMS_REVIVE, 100, Count()));
        Exchange();
        EXPECT_EQ(gems, 500) << data;
        EXPECT_EQ(requestID, 0) << data;
        spend.Stop();
    }
    EXPECT_EQ(effects, 0);
}

TEST_F(Spending, AFailedTryKeepsTheGameBusySoTheSpendCannotStartTwice) {
    // The first try's answer is lost: its time-out comes after the second try has gone.
    Launch(StartRoutine(ROUTINE_POTION, "", Count()));
    RunFor(10.5f);
    ASSERT_EQ(http.Sent().size(), 2u);
    EXPECT_TRUE(WWWPHP::IsBusy()) << "a second press would start a spend with the same counter and body";

    AnswerWith(Success(std::to_string(ROUTINE_POTION)));
    RunFor(9);
    Exchange();
    EXPECT_EQ(effects, 1);
    EXPECT_FALSE(WWWPHP::IsBusy());
}

// A long absence loads the base from the server, which holds the spend if it was applied: its late answer, or the
// repeat that a later try would get, must not pay its effect a second time.
TEST_F(Spending, ASpendEndsWithItsSession) {
    waitingForServer = true;
    Launch(SpendMoney(MONEY_BUYTURRET, "0/1/2", 100, Count()));
    StartSession();
    AnswerWith(Success("400^6"));
    Exchange();
    RunFor(60);
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(money, 1000);
    EXPECT_EQ(requestID, 0);
    EXPECT_EQ(http.Sent().size(), 1u) << "no try goes in the new session";
    EXPECT_FALSE(waitingForServer);
    EXPECT_NE(windowState, DISCONNECTED);
}

// A purchase whose first try goes unanswered is tried again with the same place: the piece must not follow the
// finger meanwhile, or the server would put it where the device no longer has it.
TEST_F(Spending, APurchaseHoldsItsPieceUntilTheSpendHasEnded) {
    waitingForServer = true;
    http.SetAnswer([](const HttpRequest&) { return HttpReply{HttpReply::Outcome::TimedOut, ""}; });
    Launch(SpendMoney(MONEY_BUYTURRET, "0/1/2", 100, Count()));
    Exchange();
    EXPECT_TRUE(waitingForServer);
    AnswerWith(Success("900^6"));
    RunFor(7.1f);
    Exchange();
    EXPECT_EQ(effects, 1);
    EXPECT_FALSE(waitingForServer);
}

// The player may close a defence's page while its build is on its way and open another slot's: the server builds it
// into the slot that the purchase named, and so must the game.
TEST_F(Spending, ADefenceIsBuiltIntoTheSlotItWasBoughtFor) {
    selectedWall = 2;
    Passive::SpendMoney(MONEY_SPIKES, "nn0n", 100);
    selectedWall = 0;
    AnswerWith(Success("900^0"));
    Exchange();
    EXPECT_EQ(defenceIndeces, (std::array<int, NUMDEFENCESLOTS>{NONE, NONE, DEFENCE_SPIKES, NONE}));
    EXPECT_EQ(defenceVersions[DEFENCE_SPIKES], 1);
}

// The player swaps the fence into the slot bought for while the answer is on its way: the server has built the
// spikes all the same, so they go into the slot the swap left empty, and the server hears of the layout.
TEST_F(Spending, ADefenceWhoseSlotASwapFilledGoesIntoTheOneLeftEmpty) {
    defenceIndeces = {DEFENCE_ELECTRICITY, NONE, NONE, NONE};
    defenceVersions[DEFENCE_ELECTRICITY] = 1;
    selectedWall = 2;
    Passive::SpendMoney(MONEY_SPIKES, "1n0n", 100);
    SwapDefences(0, 2);
    AnswerWith(Success("900^0"));
    Exchange();
    EXPECT_EQ(defenceIndeces, (std::array<int, NUMDEFENCESLOTS>{DEFENCE_SPIKES, NONE, DEFENCE_ELECTRICITY, NONE}));
    EXPECT_EQ(defenceVersions[DEFENCE_SPIKES], 1);
    EXPECT_EQ(defenceChanges, "0n1n");
    EXPECT_NEAR(syncTimer, Time::Now() + 5, 0.1f);
}

TEST_F(Spending, FiveSilentTriesGiveUp) {
    Launch(SpendMoney(MONEY_WALL, "", 10, Count()));
    // Tries at 0, 7, 16, 27 and 40 seconds.
    const float tries[] = {0.1f, 7.1f, 16.1f, 27.1f, 40.1f};
    for (size_t i = 0; i < std::size(tries); ++i) {
        SetClock(tries[i] - 0.1f);
        RunFor(0.2f);
        EXPECT_EQ(http.Sent().size(), i + 1);
    }
    RunFor(15);
    EXPECT_EQ(windowState, DISCONNECTED);
    EXPECT_EQ(http.Sent().size(), 5u);
}

// The answer's balance is the server's: it holds what the server has credited, icons still flying included, and none
// of the device's credits since the last sync. Each case ends, once everything has landed, at the server's balance
// plus those credits.
TEST_F(Spending, TheAnswerKeepsUnsyncedCreditsAndCountsFlyingMoneyOnce) {
    const struct {
        const char* what;
        void (*before)();
        Routine (*spend)(SpendEffect);
        const char* answer;
        int64_t* balance;
        int64_t after;
    } cases[] = {
        {"fast cash still flying in, which the server has paid", [] { BigPay(1000); },
         [](SpendEffect e) { return SpendMoney(MONEY_WALL, "", 100, std::move(e)); }, "1600^4", &money, 1600},
        {"minted gold that the server has not heard of",
         [] {
             money += 200;
             productionTally.minted = 200;
             moneyChanged = true;
         },
         [](SpendEffect e) { return SpendMoney(MONEY_WALL, "", 100, std::move(e)); }, "600^4", &money, 800},
        {"present money flying in, which the server has not heard of",
         [] {
             presentTally.rewardMoney = 300;
             moneyChanged = true;
             BigPay(300);
         },
         [](SpendEffect e) { return SpendMoney(MONEY_WALL, "", 100, std::move(e)); }, "600^4", &money, 900},
        {"gems of an offer before its sync",
         [] {
             gems += 10;
             offerCredit = {1, 0, 10, 0};
         },
         [](SpendEffect e) { return SpendGems(GEMS_REVIVE, 100, std::move(e)); }, "390^3", &gems, 400},
    };
    for (const auto& c : cases) {
        ResetDeliveries();
        presentTally = {};
        productionTally = {};
        offerCredit = {};
        serverCalls = 0;
        money = 700;
        gems = 490;
        c.before();
        AnswerWith(Success(c.answer));
        Launch(c.spend(Count()));
        Exchange();
        ASSERT_EQ(serverCalls, 0) << c.what << ": the spend was answered";
        RunFor(10);
        EXPECT_FALSE(dollarsFlying || gemsFlying) << c.what;
        EXPECT_EQ(*c.balance, c.after) << c.what;
    }
}

TEST_F(Spending, AnUnsyncedCreditSyncsInsteadOfSpending) {
    gems = 60;
    gemsChanged = true;
    presentTally.rewardGems = 20;  // 60 - 20 is short of 50
    Launch(SpendGems(GEMS_REVIVE, 50, Count()));
    for (const HttpRequest& request : http.Sent()) EXPECT_NE(EndpointOf(request), "spendgems.php");
    gems = 80;  // 80 - 20 suffices
    Launch(SpendGems(GEMS_REVIVE, 50, Count()));
    ASSERT_FALSE(http.Sent().empty());
    EXPECT_EQ(EndpointOf(http.Sent().back()), "spendgems.php");
}

// After a sync that had no answer the device cannot tell whether the server's balance holds its credits: they go
// with a sync first.
TEST_F(Spending, AfterAnUnansweredSyncTheCreditsGoFirst) {
    syncUnanswered = true;
    productionTally.minted = 10;
    Launch(SpendMoney(MONEY_WALL, "", 100, Count()));
    for (const HttpRequest& request : http.Sent()) EXPECT_NE(EndpointOf(request), "spendmoney.php");
    productionTally.minted = 0;  // nothing that the answer could leave out or count twice
    Launch(SpendMoney(MONEY_WALL, "", 100, Count()));
    ASSERT_FALSE(http.Sent().empty());
    EXPECT_EQ(EndpointOf(http.Sent().back()), "spendmoney.php");
}

// The server checks a skill's requirement against the difficulty that the last sync told it of.
TEST_F(Spending, ASkillThatTheDifficultyHasJustOpenedSyncsFirst) {
    difficulty = 7;
    syncedDifficulty = 6;
    Launch(SpendMana(SKILL_JUMP, Count()));  // it asks for difficulty 7
    for (const HttpRequest& request : http.Sent()) EXPECT_NE(EndpointOf(request), "spendmana.php");
    syncedDifficulty = 7;
    Launch(SpendMana(SKILL_JUMP, Count()));
    ASSERT_FALSE(http.Sent().empty());
    EXPECT_EQ(EndpointOf(http.Sent().back()), "spendmana.php");
}

TEST_F(Spending, AnUnpaidPurchaseIsLetGoWhenItMustSyncFirst) {
    moneyChanged = true;
    productionTally.minted = 500;
    money = 600;
    waitingForServer = true;
    Launch(SpendMoney(MONEY_BUYTURRET, "0/1/2", 200, Count()));
    EXPECT_FALSE(waitingForServer);
}

}  // namespace
