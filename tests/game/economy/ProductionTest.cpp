// The spring's mana and the hot pot's metal, on the clock, through upgrades and boosts.
#include <gtest/gtest.h>

#include "EconomyScene.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Prices.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/Walls.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/HotPot.h"
#include "game/economy/Interactable.h"
#include "game/economy/Researcher.h"
#include "game/economy/Spring.h"
#include "game/server/Sync.h"
#include "rules/Ids.h"

using namespace Passive;

namespace {

constexpr float HOUR = 3600;

// Works with springs, which gain one mana an hour up to a capacity that grows with upgrades.
class Springs : public EconomyScene {
  protected:
    Spring& NewSpring(float x = 0) { return Build<Spring>(SPRING, x, 0); }

    /// Leaves the spring holding `mana`.
    static void Hold(Spring& spring, float mana) {
        const float capacity = static_cast<float>(spring.HoursWorking());
        spring.readyTime = static_cast<int>(Time::Now() + (capacity - mana) * HOUR);
    }
};

TEST_F(Springs, ANewSpringIsFullAndCollectsWholeManaKeepingTheFraction) {
    Spring& spring = NewSpring();
    EXPECT_FLOAT_EQ(spring.ManaHeld(), 2);
    ASSERT_TRUE(spring.CanCollect());
    spring.Upgrade();
    spring.Upgrade();
    spring.Upgrade();
    spring.Upgrade();  // holds 8
    SetClock(100000);
    Hold(spring, 3.75f);
    const int64_t before = mana;
    spring.Collect();
    SettleDeliveries();  // the drops of mana are in the air
    EXPECT_EQ(mana, before + 3);
    EXPECT_EQ(productionTally.manaBrewed, 3);
    EXPECT_TRUE(manaChanged);
    // Only the three whole mana are taken. The 0.75 left over needs 7.25 more hours to reach 8.
    EXPECT_NEAR(spring.ManaHeld(), 0.75f, 0.001f);
    EXPECT_NEAR(static_cast<float>(spring.SecondsToFull()), 7.25f * HOUR, 1);
    spring.Collect();  // below one mana: nothing
    EXPECT_EQ(mana, before + 3);
}

TEST_F(Springs, AnUpgradeRaisesTheContentAtOnce) {
    Spring& spring = NewSpring();
    SetClock(100000);
    Hold(spring, 1);  // a third of capacity 3 would be 1; half of 2 is 1
    // The upgrade leaves the time of being full where it was, one hour away, and raises the
    // capacity from 2 to 3. The spring therefore holds 3 - 1 = 2 at once.
    spring.Upgrade();
    EXPECT_EQ(spring.HoursWorking(), 3);
    EXPECT_NEAR(spring.ManaHeld(), 2, 0.001f);
}

// The three springs cover the cases: 1.5 gives one mana, 3 is a full upgraded spring and gives all
// of it, and 0.5 is below one mana and stays untouched.
TEST_F(Springs, CollectAllTakesEachSpringsOwnAndSkipsTheNearlyEmpty) {
    Spring& small = NewSpring(0);
    Spring& big = NewSpring(10);
    Spring& dry = NewSpring(20);
    big.Upgrade();
    SetClock(100000);
    Hold(small, 1.5f);
    Hold(big, 3);
    Hold(dry, 0.5f);
    EXPECT_FALSE(Spring::CanCollectAll()) << "not researched";
    canAutoSpring = true;
    ASSERT_TRUE(Spring::CanCollectAll());
    const int64_t before = mana;
    Spring::CollectAll();
    SettleDeliveries();  // the drops of mana are in the air
    EXPECT_EQ(mana, before + 1 + 3);
    EXPECT_NEAR(dry.ManaHeld(), 0.5f, 0.001f);
    EXPECT_FLOAT_EQ(syncTimer, Time::Now() + 4);
    // What is left in each spring is now below one mana, so there is nothing more to collect.
    EXPECT_FALSE(Spring::CanCollectAll());
}

TEST_F(Springs, OpeningShowsTheManaBarAndClosingLetsTheGreenLinger) {
    Spring& spring = NewSpring();
    // Set as if the player had opened the spring; the spring takes it up in the next frame.
    spring.Owner().Get<Interactable>()->interacting = true;
    Step();
    ASSERT_TRUE(spring.interacting);
    EXPECT_TRUE(showMana);
    // Closing has to clear the global flag and the one on the Interactable as well as hide the
    // bar. If the latter stayed set, the next frame could open the spring again.
    spring.Interact(false);
    EXPECT_FALSE(showMana);
    EXPECT_FALSE(Passive::interacting);
    EXPECT_FALSE(spring.Owner().Get<Interactable>()->interacting);
}

// Works with hot pots, whose production is added up into the metal income.
class HotPots : public EconomyScene {
  protected:
    HotPot& NewPot(float x = 0) { return Build<HotPot>(HOTPOT, x, 0); }
};

// Each step multiplies by 1.2 and rounds up: 48 gives 57.6 and so 58, 58 gives 69.6 and so 70, and
// 84 gives 100.8 and so 101. Past MAXVERSION an upgrade changes nothing.
TEST_F(HotPots, EachUpgradeAddsAFifthRoundedUp) {
    HotPot& pot = NewPot();
    std::vector<int> seen{pot.production};
    for (int level = 1; level <= 5; ++level) {
        pot.Upgrade();
        seen.push_back(pot.production);
    }
    EXPECT_EQ(seen, (std::vector<int>{40, 48, 58, 70, 84, 101}));
    pot.Upgrade();  // past the top
    EXPECT_EQ(pot.version, HotPot::MAXVERSION);
    EXPECT_EQ(pot.production, 101);
    NewPot(10);
    EXPECT_EQ(HotPot::TotalProduction(), 141);
}

TEST_F(HotPots, ABoostDoublesUntilItEndsEvenThroughAnUpgrade) {
    HotPot& pot = NewPot();
    pot.Upgrade();
    gems = 1000;
    pot.BuyBoost();
    // The purchase waits for the server, so the gems and the boost are checked only after its
    // answer.
    ServerAnswers();
    EXPECT_EQ(gems, 1000 - prices.boostPrice);
    EXPECT_EQ(pot.production, 96);
    EXPECT_FLOAT_EQ(pot.boostEnd, Time::Now() + static_cast<float>(prices.boostDuration));
    pot.BoostUntil(Time::Now() + 10);  // a shorter boost on top neither doubles nor shortens it
    EXPECT_EQ(pot.production, 96);
    pot.Upgrade();
    // Twice 58, the production of the next level without a boost. When the boost ends, exactly
    // that 58 must remain.
    EXPECT_EQ(pot.production, 116);
    SetClock(pot.boostEnd + 1);
    Step();
    EXPECT_EQ(pot.production, 58);
    EXPECT_EQ(pot.boostEnd, NONE);
}

TEST_F(HotPots, TooFewGemsBuyNothing) {
    HotPot& pot = NewPot();
    // One gem short, the closest case that must still be refused.
    gems = prices.boostPrice - 1;
    pot.BuyBoost();
    EXPECT_TRUE(Shows(ERROR_GEMS));
    EXPECT_EQ(pot.production, 40);
    EXPECT_EQ(gems, prices.boostPrice - 1);
}

TEST_F(HotPots, ABoostGoesToThePotItWasBoughtFor) {
    HotPot& bought = NewPot(0);
    HotPot& other = NewPot(10);
    gems = 1000;
    // The other pot is selected on purpose: the boost must follow the pot that BuyBoost was called
    // on, not the current selection.
    selectedTurret = other.Owner();
    bought.BuyBoost();
    ServerAnswers();
    EXPECT_EQ(bought.production, 80);
    EXPECT_EQ(other.production, 40);
}

TEST_F(HotPots, APotsMetalReachesTheStore) {
    NewPot();
    NewPot(10).Upgrade();
    // The pots make 40 and 48, together 88 an hour. The second was upgraded after it was built, so
    // the store's rate must follow upgrades as well as new pots.
    EXPECT_FLOAT_EQ(metalPerHour, METALINTERVAL * (88.0f / 3600));
}

}  // namespace
