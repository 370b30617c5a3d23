// The building windows' main actions, through taps on the screen.
#include <gtest/gtest.h>

#include "EconomyScene.h"
#include "engine/GuiHarness.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/defences/EnergyTube.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/HotPot.h"
#include "game/economy/Interactable.h"
#include "game/economy/Minter.h"
#include "game/economy/Pickups.h"
#include "game/economy/Researcher.h"
#include "game/economy/Spring.h"
#include "game/ui/ScrollList.h"
#include "rules/Ids.h"

using namespace Passive;

namespace {

class Windows : public EconomyScene {
  protected:
    /// Opens a building's window as a tap on it would, and waits out the moment in which taps cannot close it.
    void Open(Building& building) {
        building.Owner().Get<Interactable>()->interacting = true;
        Step();
        ASSERT_TRUE(building.interacting);
        SetClock(Time::Now() + 1);
    }

    void Tap(Vec2 at) {
        GuiHarness::Down(at);
        Step();
        GuiHarness::Up(at);
        Step();
    }
};

TEST_F(Windows, TheMinterMintsFromItsCardsAndCollects) {
    auto& minter = Build<Minter>(MINTER);
    Open(minter);
    Tap({130, 300});  // the small card
    ASSERT_EQ(minter.mintIndex, Minter::SMALL);
    SetClock(minter.readyTime + 1);
    Step();
    ASSERT_TRUE(minter.finishedMinting);
    Tap({285, 290});
    EXPECT_EQ(minter.mintIndex, NONE);
    EXPECT_EQ(productionTally.minted, 100);
    EXPECT_TRUE(minter.interacting);
    SetClock(Time::Now() + 1);
    Tap({800, 500});  // away from it
    EXPECT_FALSE(minter.interacting);
}

TEST_F(Windows, ATapInsideKeepsTheWindowOpenAndTheCrossClosesIt) {
    auto& minter = Build<Minter>(MINTER);
    Open(minter);
    Tap({60, 370});
    Tap({900, 100});
    EXPECT_TRUE(minter.interacting) << "within half a second of the tap inside";
    SetClock(Time::Now() + 1);
    Tap({500, 160});
    EXPECT_FALSE(minter.interacting);
}

TEST_F(Windows, RefillAllReachesOutFromBehindTheMinterWindow) {
    auto& first = Build<Minter>(MINTER);
    auto& second = Build<Minter>(MINTER, 10);
    canAutoMint = true;
    first.Mint(Minter::SMALL, true);
    second.Mint(Minter::SMALL, true);
    SetClock(first.readyTime + 1);
    Step();
    first.Owner().Get<Interactable>()->interacting = true;
    Step();
    ASSERT_TRUE(first.interacting);
    Tap({520, 250});  // where the arm's button is as it starts out: not yet, and it is a touch inside
    EXPECT_TRUE(first.finishedMinting);
    SetClock(Time::Now() + 1);
    Tap({670, 190});  // fully out, 150 to the right and 60 up
    EXPECT_EQ(productionTally.minted, 200);
    EXPECT_FALSE(first.finishedMinting);
    EXPECT_EQ(second.mintIndex, Minter::SMALL);
    EXPECT_FALSE(first.interacting);
}

TEST_F(Windows, TheSpringCollectsWhatItHolds) {
    auto& spring = Build<Spring>(SPRING);
    Open(spring);
    const int64_t before = mana;
    // Full, the button sits inside the column of water, 221 high.
    Tap({380, 495 - 221 + 17});
    SettleDeliveries();  // the drops of mana are in the air
    EXPECT_EQ(mana, before + 2);
    EXPECT_LT(spring.ManaHeld(), 1);
}

TEST_F(Windows, TheHotPotBoostsFromDifficultyTen) {
    auto& pot = Build<HotPot>(HOTPOT);
    gems = 1000;
    difficulty = 9;
    Open(pot);
    Tap({380, 420});
    EXPECT_EQ(pot.boostEnd, NONE);
    difficulty = 10;
    Tap({380, 420});
    ServerAnswers();
    EXPECT_EQ(pot.production, 80);
    EXPECT_EQ(gems, 1000 - prices.boostPrice);
}

TEST_F(Windows, TheLabStartsTheResearchThatWasPicked) {
    // The pictures of the object types are the shop's.
    for (const Buyable& buyable : buyables) GuiHarness::AddPictureStyle(buyable.icon);
    auto& lab = Build<Researcher>(RESEARCHER);
    InitTube();
    energyMax = 1000;
    energy = 1000;
    difficulty = 1;
    Open(lab);
    scrollPosition = {};
    const int first = Researcher::ordered.front();
    Tap({130, 290});  // the first slot
    ASSERT_EQ(lab.selected, first);
    Tap({475, 355});  // "Research"
    ServerAnswers();
    EXPECT_EQ(Researcher::researchIndex, first);
    EXPECT_EQ(energy, 1000 - Researcher::upgrades[static_cast<size_t>(first)]->cost);
}

}  // namespace
