#include <gtest/gtest.h>

#include <functional>

#include "engine/GuiHarness.h"
#include "game/core/Balances.h"
#include "game/core/Difficulty.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/FlyingStart.h"
#include "game/economy/Offers.h"
#include "game/economy/Presents.h"
#include "game/economy/Researcher.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/ui/ScrollList.h"
#include "game/ui/UiFixture.h"

namespace {

using namespace Passive;

class RewardWindows : public UiFixture {
  protected:
    RewardWindows() {
        ResetRewards();
        presentTally = {};
        prices.presents = {};
        prices.presents.rewardDistribution[REWARDPOTION] = 1;
        canOpenAll = false;
        SetClock(100);
    }

    /// A press and a release at a point of the design canvas, each in a frame of its own.
    static void Tap(Vec2 at, const std::function<void()>& window) {
        GuiHarness::Down(at);
        GuiHarness::Frame(window);
        GuiHarness::Up(at);
        GuiHarness::Frame(window);
    }

    /// Opened long enough ago that its list has slid into place and a click outside would count.
    static void OpenSettled(void (*open)()) {
        SetClock(90);
        open();
        SetClock(100);
    }
};

// The first row of the egg list, and the close icon, on a 1024 x 600 screen.
constexpr Vec2 FIRSTEGG{470, 205};
constexpr Vec2 CLOSEEGGS{636, 116};

TEST_F(RewardWindows, AnEggOpensWithATapIsPutAwayWithAnotherAndClosingClearsTheOpenOnes) {
    rewards = {CreateReward(1), CreateReward(2), CreateReward(3)};
    OpenSettled(OpenEggsWindow);
    GuiHarness::Frame(DrawEggsWindow);
    Tap(FIRSTEGG, DrawEggsWindow);
    ASSERT_TRUE(rewards[0].opened);
    EXPECT_EQ(revivalPotions, 1);
    Tap(FIRSTEGG, DrawEggsWindow);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].level, 2) << "the open egg was put away";

    Tap(FIRSTEGG, DrawEggsWindow);
    Tap(CLOSEEGGS, DrawEggsWindow);
    EXPECT_EQ(windowState, NONE);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].level, 3);
    EXPECT_FALSE(rewards[0].opened);
}

TEST_F(RewardWindows, OpenAllWaitsHalfASecondThenOpensEveryShutEgg) {
    canOpenAll = true;
    rewards = {CreateReward(1), CreateReward(2), CreateReward(3)};
    OpenEggsWindow();
    // The arm's button, where it has slid to after the first fifth of a second and after a whole second.
    SetClock(100.2f);
    Tap({620 + 30, 250 - 12}, DrawEggsWindow);
    EXPECT_EQ(presentTally.openedRewards, 0) << "too soon";
    SetClock(101.5f);
    GuiHarness::Frame(DrawEggsWindow);
    Tap({620 + 150, 250 - 60}, DrawEggsWindow);
    EXPECT_EQ(presentTally.openedRewards, 3);
    for (const Present& egg : rewards) EXPECT_TRUE(egg.opened);
}

TEST_F(RewardWindows, ATakenOfferLeavesTheStoreAndItsContentsArrive) {
    difficulty = FLYINGSTARTDIFFICULTY + 1;
    flyingStart = 1;  // taken already, so the first card is an offer's
    prices.offers = {};
    prices.offers[1].gems = 30;
    gems = 0;
    SetClock(0);
    InitOffers();
    SetClock(1);
    OffersUpdate();
    OpenOffersWindow();
    SetClock(10);
    GuiHarness::Frame(DrawOffersWindow);
    // The take button of the first card on show, which is offer 1's.
    Tap({162 + 295 + 52, 108 + 330 + 19}, DrawOffersWindow);
    EXPECT_EQ(offers[1].bought, 1);
    EXPECT_FALSE(OfferVisible(1));
    RunFor(5);
    EXPECT_EQ(gems, 30);
}

}  // namespace
