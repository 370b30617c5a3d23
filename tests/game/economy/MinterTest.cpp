// The minter: the sizes it may press, its timing, the spray of coins and what they pay.
#include <gtest/gtest.h>

#include "EconomyScene.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Notifications.h"
#include "game/core/Prices.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/Interactable.h"
#include "game/economy/Minter.h"
#include "game/economy/Pickups.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LoadState.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"
#include "rules/Ids.h"

using namespace Passive;

namespace {

// Builds minters in the economy scene and drives them by moving the clock past readyTime.
class Minting : public EconomyScene {
  protected:
    Minter& NewMinter(float x = 0) { return Build<Minter>(MINTER, x, 0); }

    /// Runs a mint of that size to its end.
    void RunMint(Minter& minter, int size) {
        minter.Mint(size, false);
        SetClock(minter.readyTime + 1);
        // Moving the clock alone finishes nothing: the minter notices that its time has passed in
        // the frame that follows.
        Step();
    }
};

TEST_F(Minting, BiggerMintsWaitForTheTutorialAndForALevel) {
    Minter& minter = NewMinter();
    // Two separate gates are tested in turn. At objective 20 the medium mint is refused with the
    // tutorial's error. At 26 medium is allowed, but big still fails with a different error
    // because the minter has not been upgraded.
    Objectives::objective = 20;
    minter.ChooseMint(Minter::MEDIUM);
    EXPECT_EQ(minter.mintIndex, NONE);
    EXPECT_TRUE(Shows(ERROR_MINTER1));

    Objectives::objective = 26;
    minter.ChooseMint(Minter::BIG);
    EXPECT_EQ(minter.mintIndex, NONE);
    EXPECT_TRUE(Shows(ERROR_MINTER2));

    minter.ChooseMint(Minter::MEDIUM);
    EXPECT_EQ(minter.mintIndex, Minter::MEDIUM);
    EXPECT_FLOAT_EQ(minter.readyTime, Time::Now() + 7200);
}

TEST_F(Minting, AMintFinishesOnItsTimeAndCollectsOnce) {
    Minter& minter = NewMinter();
    minter.ChooseMint(Minter::SMALL);
    SetClock(minter.readyTime - 1);
    Step();
    EXPECT_FALSE(minter.finishedMinting);
    SetClock(minter.readyTime + 0.5f);
    Step();
    ASSERT_TRUE(minter.finishedMinting);
    EXPECT_TRUE(minter.Owner().Child("Halo"));

    // Read before collecting, since Collect only throws the coins and the balance grows as they
    // arrive.
    const int64_t before = money;
    minter.Collect();
    minter.Collect();  // the second tap finds nothing
    // Collecting clears the mint, which leaves the second call nothing to collect. The tally
    // therefore shows 100 and not 200.
    EXPECT_EQ(minter.mintIndex, NONE);
    EXPECT_EQ(productionTally.minted, 100);
    EXPECT_TRUE(moneyChanged);
    EXPECT_EQ(money, before) << "the gold is paid as the coins arrive";
    ASSERT_TRUE(LetCoinsLand());
    EXPECT_EQ(money, before + 100);
}

TEST_F(Minting, AnUpgradePaysTheNewLevelForAMintThatRuns) {
    Minter& minter = NewMinter();
    minter.Mint(Minter::SMALL, true);
    minter.Upgrade();
    EXPECT_EQ(minter.version, 1);
    SetClock(minter.readyTime + 1);
    Step();
    minter.Collect();
    // The payout is looked up by the minter's level when it is collected, not when the mint was
    // started, so the row for version 1 applies.
    EXPECT_EQ(productionTally.minted, prices.mintValues[1][Minter::SMALL]);
}

TEST_F(Minting, SpraysAlternateCoinsAndRoundUpToFifty) {
    struct Case {
        int amount;
        std::vector<int> coins;
    };
    // The values add up to the amount rounded up to a multiple of 50: eight coins of 100 and four
    // of 50 make 1000, while 120 needs three of 50 and pays 150. Nothing is thrown for 0.
    const std::vector<Case> cases{
        {1000, {100, 100, 100, 100, 100, 100, 50, 100, 50, 100, 50, 50}},
        {300, {50, 100, 50, 100}},
        {120, {50, 50, 50}},
        {0, {}},
    };
    Minter& minter = NewMinter();
    for (const Case& c : cases) {
        // The coin list keeps growing across the cases, so each one compares only the coins added
        // after this mark.
        const size_t first = Coins().size();
        minter.SpawnGold(c.amount);
        EXPECT_EQ(CoinValues(first), c.coins) << c.amount;
    }
}

TEST_F(Minting, CoinsInTheAirArePaidWhateverHappensToTheMinter) {
    Minter& minter = NewMinter();
    const int64_t before = money;
    minter.SpawnGold(300);
    Step(3);
    minter.SpawnGold(300);     // a second spray leaves the first to fly on
    Destroy(&minter.Owner());  // as a move or a clear does
    // Destroying the object does not take its entry out of the list, so the test empties it as
    // well.
    placedObjects[MINTER].clear();
    ASSERT_TRUE(LetCoinsLand());
    // Two sprays of 300 are due in full, although the second began while the first was flying and
    // the minter has gone.
    EXPECT_EQ(money, before + 600);
}

TEST_F(Minting, SettlingPaysCoinsInTheAirOnceOnly) {
    Minter& minter = NewMinter();
    const int64_t before = money;
    minter.SpawnGold(1000);
    Step(2);
    SettleCoins();
    EXPECT_EQ(money, before + 1000);
    // The settled coins still finish their flight and vanish, but must add nothing to the balance
    // when they do.
    ASSERT_TRUE(LetCoinsLand());
    EXPECT_EQ(money, before + 1000);
}

TEST_F(Minting, RefillAllWaitsForEveryMinterAndStartsTheSameMints) {
    Minter& first = NewMinter(0);
    Minter& second = NewMinter(10);
    canAutoMint = true;
    // The first minter is left finished but not collected, so only the second decides whether a
    // refill is possible.
    RunMint(first, Minter::SMALL);
    second.Mint(Minter::MEDIUM, true);
    EXPECT_FALSE(Minter::CanRefillAll()) << "the second is still pressing";
    SetClock(second.readyTime + 1);
    Step();
    ASSERT_TRUE(Minter::CanRefillAll());
    canAutoMint = false;
    EXPECT_FALSE(Minter::CanRefillAll()) << "not researched";
    canAutoMint = true;

    Minter::RefillAll();
    // The refill first collects what is finished, 100 for the small mint and 300 for the medium,
    // and only then presses the same sizes again.
    EXPECT_EQ(productionTally.minted, 100 + 300);
    EXPECT_EQ(first.mintIndex, Minter::SMALL);
    EXPECT_EQ(second.mintIndex, Minter::MEDIUM);
    EXPECT_FALSE(first.finishedMinting);
    EXPECT_FLOAT_EQ(first.readyTime, Time::Now() + 1800);
    // Refilling also sets the next sync to 5.5 seconds from now.
    EXPECT_FLOAT_EQ(syncTimer, Time::Now() + 5.5f);
}

TEST_F(Minting, ClosingTheWindowKeepsOtherBuildingsShutForAMoment) {
    Minter& minter = NewMinter();
    // The tap sets the flag on the Interactable; the minter takes it over in its next update,
    // hence the step before checking.
    minter.Owner().Get<Interactable>()->interacting = true;
    Step();
    ASSERT_TRUE(minter.interacting);
    EXPECT_TRUE(Passive::interacting);
    minter.Interact(false);
    EXPECT_FALSE(Passive::interacting);
    EXPECT_FALSE(minter.Owner().Get<Interactable>()->interacting);
    // The moment after closing is 0.2 seconds long, so the tap that closes this window does not
    // open a building behind it.
    EXPECT_FLOAT_EQ(openWindowTime, Time::Now() + 0.2f);
}

TEST_F(Minting, NothingFinishesDuringACatchUp) {
    Minter& minter = NewMinter();
    minter.Mint(Minter::SMALL, true);
    SetClock(minter.readyTime + 1);
    // The mint is already overdue, so only this flag can be holding it back.
    SaveLoad::fastForwarding = true;
    Step();
    EXPECT_FALSE(minter.finishedMinting);
    SaveLoad::fastForwarding = false;
    // The clock has not moved since, so the finish is only postponed by a catch-up and comes with
    // the first ordinary frame.
    Step();
    EXPECT_TRUE(minter.finishedMinting);
}

TEST_F(Minting, RemindersFollowTheSizeAndTheOtherMinters) {
    Minter& minter = NewMinter();
    minter.Mint(Minter::BIG, true);
    ASSERT_EQ(reminders.scheduled.size(), 1u);
    // The request is a title, a text and a delay separated by slashes. 36120 is 120 more than the
    // 36000 that GetHours reads as ten hours.
    EXPECT_EQ(reminders.scheduled[0], "Finished Minting $1000/Hop on to collect and start a new Mint!/36120");
    Minter& seasoned = NewMinter(10);
    seasoned.Upgrade();
    seasoned.Upgrade();
    minter.Mint(Minter::MEDIUM, true);
    minter.Mint(Minter::SMALL, true);  // the tutorial is over
    minter.Mint(Minter::BIG, true);
    // The three mints above add a single reminder between them, as the list held one before.
    EXPECT_EQ(reminders.scheduled.size(), 2u);
}

TEST_F(Minting, AnIdleMinterTakesItsSleepMarksWhenItIsMovedOrCleared) {
    // Looks the marks up by name in the whole scene, so they are found even if their minter is
    // gone.
    const auto marks = [] { return FindObject("Zed") != nullptr; };
    Minter& minter = NewMinter();
    // A new minter has no mint running, and the marks appear within 30 idle frames.
    Step(30);
    ASSERT_TRUE(marks());
    // Reposition and Position work on the selected type, so it has to be set before the move.
    selectedType = MINTER;
    Reposition(minter.Owner());
    Position();
    EXPECT_FALSE(marks()) << "the old minter's marks are left behind";

    Build<Minter>(MINTER, 10, 0);
    Step(30);
    ASSERT_TRUE(marks());
    // The second minter is removed by clearing the whole map instead of by a move, and its marks
    // have to go that way too.
    SaveLoad::ClearMap();
    EXPECT_FALSE(marks()) << "the marks outlive a cleared base";
}

TEST_F(Minting, LengthsReadAsTheCardsShowThem) {
    // Below an hour the length is given in minutes, 1800 / 60 = 30, and from there in hours, 7200
    // / 3600 = 2.
    EXPECT_EQ(Minter::GetHours(1800), "30m");
    EXPECT_EQ(Minter::GetHours(7200), "2h");
    EXPECT_EQ(Minter::GetHours(36000), "10h");
}

}  // namespace
