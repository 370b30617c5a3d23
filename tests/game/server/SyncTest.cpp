#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Language.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Earnings.h"
#include "game/server/Spending.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;

class Sync : public ServerFixture {
  protected:
    Sync() {
        updatingSession = false;
        Objectives::objective = Objectives::MINSAVEOBJECTIVE + 1;
        SaveLoad::loadState = SaveLoad::LOADED;
        difficulty = 1;
        nextDifficultyTime = 100;
        saving = false;
        lastZombiesKilled = zombiesKilled = 0;
        ClearChangeLogs();
    }
    size_t SyncsSent() const {
        size_t syncs = 0;
        for (const HttpRequest& request : http.Sent()) syncs += EndpointOf(request) == "sync.php";
        return syncs;
    }
};

TEST_F(Sync, TheHeaderCarriesEveryCounterInItsPlace) {
    SetClock(97.5f);  // 2.5 seconds to the next level round to 2
    playTime = 40;
    EXPECT_EQ(SyncHeader(), "0/1^2^0^40^^^^^^0^0^0^0^^");
    SaveLoad::secondsOfflineUnpaused = 600;  // a time away played through does not move the difficulty clock
    EXPECT_EQ(SyncHeader(), "0/1^2^0^40^^^^^^0^0^0^0^^");
    SaveLoad::secondsOfflineUnpaused = 0;

    chickenMoved = true;
    chickenPos = {12.25f, 0.025f, -3.75f};
    productionTally = {5, 6, 7, 8};
    zombiesKilled = 9;
    questTally.questsCompleted = 1;
    questTally.questGems = 3;
    EXPECT_EQ(SyncHeader(), "0/1^2^9^40^^^^^1|0|3|0|0|0|0|0|0|0^5^6^7^8^12.2/-3.8^");
    chickenMoved = false;
}

TEST_F(Sync, WhatIsEarnedInFlightGoesWithTheNextSync) {
    productionTally.minted = 50;
    presentTally.openedRewards = 1;
    presentTally.rewardMoney = 20;
    moneyChanged = true;
    turretChanges = "0,0!1/2";
    SyncWithServer();
    ASSERT_EQ(SyncsSent(), 1u);

    productionTally.minted += 7;  // collected while the sync was on its way
    turretChanges = "0,0!3/4";
    AnswerWith(Success("%%%%"));
    Exchange();
    EXPECT_EQ(productionTally.minted, 7);
    EXPECT_EQ(presentTally.openedRewards, 0);
    EXPECT_EQ(presentTally.rewardMoney, 0);
    EXPECT_EQ(turretChanges, "0,0!3/4");
    EXPECT_TRUE(moneyChanged) << "the 7 have not reached the server";
    EXPECT_EQ(requestID, 1);
    EXPECT_FALSE(saving);
}

// The server learns of a taken offer only from the save: the sync that carried it settles it, and one taken meanwhile
// waits for the next.
TEST_F(Sync, ATakenOfferIsSettledByTheSyncThatCarriedIt) {
    offerCredit = {1, 500, 0, 0};
    moneyChanged = true;
    SyncWithServer();
    offerCredit.taken += 1;
    offerCredit.money += 2000;
    AnswerWith(Success("%%%%"));
    Exchange();
    EXPECT_EQ(offerCredit, (OfferCredit{1, 2000, 0, 0}));
    EXPECT_TRUE(moneyChanged);

    SyncWithServer();
    Exchange();
    EXPECT_EQ(offerCredit, OfferCredit{});
    EXPECT_FALSE(moneyChanged) << "nothing is left that the server has not heard of";
}

TEST_F(Sync, AnAnswerFromAnEarlierSessionTakesNothingOff) {
    productionTally.minted = 50;
    SyncWithServer();
    turretChanges = "0,0!1/2";  // a move of the base that is left
    StartSession();             // the base came from the server meanwhile, with the 50 in it
    EXPECT_EQ(turretChanges, "");
    productionTally.minted = 20;  // and has minted since
    AnswerWith(Success("%%%%"));
    Exchange();
    EXPECT_EQ(productionTally.minted, 20);
    EXPECT_EQ(requestID, 0);
    EXPECT_FALSE(saving);
}

TEST_F(Sync, AFailedSyncKeepsItsCountersForTheNext) {
    productionTally.goldCollected = 4;
    AnswerWith("ERROR:busy");
    SyncWithServer();
    Exchange();
    productionTally.goldCollected += 3;
    EXPECT_EQ(requestID, 0);
    EXPECT_FALSE(syncUnanswered) << "the server said no";
    AnswerWith("ERROR:storage fault");
    SyncWithServer();
    Exchange();
    EXPECT_EQ(requestID, 0);
    EXPECT_TRUE(syncUnanswered) << "a store whose disk failed may have kept it";
    syncUnanswered = false;
    http.SetAnswer([](const HttpRequest&) { return HttpReply{HttpReply::Outcome::TimedOut, ""}; });
    SyncWithServer();
    Exchange();
    EXPECT_TRUE(syncUnanswered) << "the server may have applied it";
    AnswerWith(Success("%%%%"));
    SyncWithServer();
    EXPECT_NE(SessionBody(http.Sent().back()).find("^7^"), std::string::npos);
    Exchange();
    EXPECT_EQ(productionTally.goldCollected, 0);
    EXPECT_EQ(requestID, 1);
    EXPECT_FALSE(syncUnanswered);
}

// A server whose disk fails stores no sync that it can promise. The player hears of the disk, not of the connection,
// once in its window and then in the banner, and what was done meanwhile goes again until a sync is stored.
TEST_F(Sync, AFullDiskIsSaidAndWhatWasDoneGoesWithTheNextStoredSync) {
    storageFault = false;
    turretChanges = "0!1!12.5!-3";
    productionTally.goldCollected = 4;
    AnswerWith("ERROR:storage fault");
    SyncWithServer();
    Exchange();
    EXPECT_EQ(windowState, DISKFULL);
    EXPECT_TRUE(syncUnanswered) << "a store whose disk failed may yet have kept it";
    windowState = NONE;
    error.clear();
    SyncWithServer();
    Exchange();
    EXPECT_EQ(windowState, NONE) << "its window is shown once";
    EXPECT_EQ(error, Language::errorTexts[ERROR_DISKFULL]);
    EXPECT_EQ(turretChanges, "0!1!12.5!-3");
    EXPECT_EQ(requestID, 0);

    AnswerWith(Success("%%%%"));
    SyncWithServer();
    EXPECT_NE(SessionBody(http.Sent().back()).find("^0!1!12.5!-3^"), std::string::npos);
    EXPECT_NE(SessionBody(http.Sent().back()).find("^4^"), std::string::npos);
    Exchange();
    EXPECT_FALSE(storageFault);
    EXPECT_EQ(turretChanges, "");
    EXPECT_EQ(productionTally.goldCollected, 0);
    EXPECT_EQ(broadcastMessage, "Your game is saved again.");
}

TEST_F(Sync, OneSyncAtATime) {
    SyncWithServer();
    SyncWithServer();
    EXPECT_EQ(SyncsSent(), 1u);
    AnswerWith(Success("%%%%"));
    Exchange();
    SyncWithServer();
    EXPECT_EQ(SyncsSent(), 2u);
}

// The server counts the spends applied since a sync to tell whether the next one repeats it. A spend that reached it
// while the sync's answer was late would make a new sync look like a repeat, and its money would be credited short.
TEST_F(Sync, ASpendWaitsForTheAnswerOfTheSyncInFlight) {
    SyncWithServer();
    ASSERT_EQ(SyncsSent(), 1u);
    RunFor(8);  // past the busy marker: the player may press a spend while the answer is late
    int effects = 0;
    Launch(SpendGems(GEMS_REVIVE, 10, [&](int) { ++effects; }));
    RunFor(1);
    EXPECT_EQ(http.Sent().size(), 1u) << "no spend goes while the sync is in flight";
    EXPECT_TRUE(WWWPHP::IsBusy());

    AnswerWith(Success("%%%%"));
    Exchange();
    ASSERT_EQ(requestID, 1);
    RunFor(0.2f);
    ASSERT_EQ(EndpointOf(http.Sent().back()), "spendgems.php");
    EXPECT_EQ(SessionBody(http.Sent().back()), fmt::format("1/{}", GEMS_REVIVE))
        << "it carries the counter after the sync";
    AnswerWith(Success(fmt::format("90^{}", GEMS_REVIVE)));
    Exchange();
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(requestID, 2);
}

TEST_F(Sync, ABaseThatLostItsGunsIsNeverSaved) {
    difficulty = 5;
    placedObjects[MACHINEGUN].clear();
    SaveLoad::loadState = SaveLoad::LOADING;  // not lost: the base is still being built
    SyncWithServer();
    EXPECT_EQ(SyncsSent(), 0u);
    EXPECT_EQ(windowState, NONE);
    SaveLoad::loadState = SaveLoad::LOADED;
    SyncWithServer();
    EXPECT_EQ(SyncsSent(), 0u);
    EXPECT_EQ(windowState, DEBUGWARNING);
}

TEST_F(Sync, RefusedWhilePlacingUnlessAPurchaseWaitsForIt) {
    isPositioning = true;
    SyncWithServer();
    EXPECT_EQ(SyncsSent(), 0u);
    SyncWithServer(true);
    EXPECT_EQ(SyncsSent(), 1u);
    isPositioning = false;
}

TEST_F(Sync, NothingGoesBeforeTheTutorialsSavePoint) {
    Objectives::objective = Objectives::MINSAVEOBJECTIVE;
    SyncWithServer();
    EXPECT_EQ(SyncsSent(), 0u);
}

}  // namespace
