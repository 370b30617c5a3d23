/*
 * Exercises how rewards reach the player's balances: money, gems and mana fly in as icons that
 * each book a share, energy appears as pickups, and speed-ups, potions and gold are booked at
 * once. The fixture replaces the icon templates with ones that record what they create, so the
 * tests can count icons or destroy them in flight. Frames are stepped until the flying flags drop,
 * and balances are compared before, during and after. Settling a delivery or starting a session
 * must leave the remaining icons with nothing to book.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Randy.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/Pickups.h"
#include "game/economy/Presents.h"
#include "game/economy/SpeedUps.h"
#include "game/server/Session.h"
#include "game/server/Sync.h"
#include "game/ui/Animations.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;

// Shared by the template builders and the tests, so it is emptied before each test and before each
// counted delivery.
std::vector<Ref<Object>> icons;  // every icon made, in order

class Deliveries : public SceneFixture {
  protected:
    void SetUp() override {
        ResetRewards();
        money = gems = mana = 0;
        // A fixed seed makes the random choices the same on each run.
        Randy::randomSeed = 0;
        icons.clear();
        const Template::Builder note = [](Object& icon) { icons.emplace_back(&icon); };
        aDollar = Template("Dollar", note);
        aGem = Template("Gem", note);
        aMana = Template("Mana", note);
    }
    void TearDown() override {
        // The templates are globals and would outlive the test, so they are let go before the base
        // fixture takes the scene down.
        aDollar = aGem = aMana = {};
        SceneFixture::TearDown();
    }
};

// The counts have a floor as well as a cap: 1 and 100 money both give 5 icons, while 10000 and
// 20000 both give 100. Each currency has its own scale, as 100 mana gives 28 where 100 money gives
// 5.
TEST_F(Deliveries, IconsGrowWithTheAmountUpToTheCap) {
    struct Case {
        int amount;
        Currency kind;
        int icons;
    } cases[] = {{1, MONEY, 5},       {100, MONEY, 5}, {1000, MONEY, 14}, {10000, MONEY, 100},
                 {20000, MONEY, 100}, {50, GEMS, 9},   {100, MANA, 28}};
    for (const Case& c : cases) EXPECT_EQ(IconCount(c.amount, c.kind), c.icons) << c.amount << " of kind " << c.kind;
}

TEST_F(Deliveries, EachKindArrivesIconByIconAndBooksExactlyItsAmount) {
    struct Case {
        Currency kind;
        void (*deliver)(int);
        int64_t* balance;
        int amount;
    } cases[] = {{MONEY, BigPay, &money, 1},
                 {MONEY, BigPay, &money, 1000},
                 {MONEY, BigPay, &money, 20001},
                 {GEMS, DeliverGems, &gems, 50},
                 {MANA, GiveMana, &mana, 100}};
    for (const Case& c : cases) {
        *c.balance = 7;
        icons.clear();
        c.deliver(c.amount);
        EXPECT_TRUE(c.kind == GEMS ? gemsFlying : dollarsFlying);
        EXPECT_LT(*c.balance, 7 + c.amount) << "nothing is booked before an icon arrives";
        // Set once a frame ends with the balance strictly between its start and its end, which
        // shows that the amount came in parts.
        bool grewInSteps = false;
        // The frame limit ends the loop if a flag never drops; the checks after it then fail
        // instead of the test hanging.
        for (int frame = 0; frame < 600 && (dollarsFlying || gemsFlying); ++frame) {
            Step();
            grewInSteps |= *c.balance > 7 && *c.balance < 7 + c.amount;
        }
        // Amounts that do not divide evenly are the hard case: 1000 over 14 icons is 71 each with
        // 6 left over, and that remainder has to be booked too.
        EXPECT_EQ(*c.balance, 7 + c.amount) << c.amount;
        EXPECT_EQ(static_cast<int>(icons.size()), IconCount(c.amount, c.kind));
        EXPECT_EQ(grewInSteps, c.amount > 1) << "an amount smaller than the icons is booked after the last";
        EXPECT_FALSE(dollarsFlying || gemsFlying || firstHit);
    }
}

TEST_F(Deliveries, OverlappingDeliveriesNeitherLoseNorDouble) {
    BigPay(1000);
    GiveMana(100);  // while icons fly, booked at once
    EXPECT_EQ(mana, 100);
    RunFor(0.3f);
    // A coin's flash switches the flag off for a moment while the first stream flies, and a second one starts.
    dollarsFlying = false;
    BigPay(500);
    DeliverGems(40);
    EXPECT_EQ(gems, 40);
    RunFor(10);
    EXPECT_EQ(money, 1500);
    EXPECT_FALSE(dollarsFlying);
}

TEST_F(Deliveries, IconsSweptAwayStillBookTheirShare) {
    BigPay(1000);
    RunFor(0.5f);
    ASSERT_GT(icons.size(), 3u);
    // The list holds references to the icons, and destroying them mid-flight takes away the
    // arrivals that would have booked their shares.
    for (const Ref<Object>& icon : icons) Destroy(icon);
    RunFor(10);
    EXPECT_EQ(money, 1000);
}

TEST_F(Deliveries, SettlingBooksWhatIsInTheAirOnceOnly) {
    BigPay(1000);
    RunFor(0.3f);
    // Without this check the test could pass on a delivery that had already finished, with nothing
    // left to settle.
    ASSERT_LT(money, 1000);
    SettleDeliveries();
    EXPECT_EQ(money, 1000);
    RunFor(10);
    EXPECT_EQ(money, 1000) << "the icons fly on empty";
}

// Fast cash that the server has paid, loaded with the base while its icons still fly in.
TEST_F(Deliveries, ABaseFromTheServerHoldsWhatWasInTheAir) {
    BigPay(20000);
    RunFor(0.5f);
    ASSERT_GT(AmountInFlight(MONEY), 0);
    // Starting the session must forget the amount in flight. The balance written next already
    // includes it, so an icon that still booked its share would push money above 26600.
    StartSession();
    money = 26600;
    RunFor(10);
    EXPECT_EQ(money, 26600);
}

TEST_F(Deliveries, EnergyComesAsPickupsAndSkipsOnesThatWereCleared) {
    // Launch runs the routine as far as its first wait, so one pickup is there before a frame has
    // passed.
    Launch(DeliverEnergy(3));
    ASSERT_EQ(spawnedEnergies.size(), 1u);
    ClearEnergies();
    RunFor(1);
    // One of the three was cleared, so the two still to come are all that the list holds.
    EXPECT_EQ(spawnedEnergies.size(), 2u) << "the rest still come";
    for (const Ref<Energy>& pickup : spawnedEnergies) {
        ASSERT_TRUE(pickup);
        EXPECT_EQ(pickup->energyValue, 1);
    }
}

TEST_F(Deliveries, StocksAreBookedAtOnce) {
    SetClock(100);
    GiveSpeedUp(60, 2);
    EXPECT_EQ(num1HSpeeds, 2);
    EXPECT_TRUE(speedsUpdated);
    SetClock(200);
    GiveSpeedUp(45, 3);  // no such item
    // Summing all the stocks shows that the 45-minute request landed in none of them; the 2 are
    // the one-hour items from before.
    EXPECT_EQ(num15MSpeeds + num30MSpeeds + num1HSpeeds + num3HSpeeds + num6HSpeeds + num12HSpeeds + num24HSpeeds, 2);
    EXPECT_EQ(syncTimer, 201) << "the sync comes forward all the same";

    GivePotions(3);
    EXPECT_EQ(revivalPotions, 3);

    productionTally = {};
    moneyChanged = false;
    GiveGold(25, false);
    GiveGold(40, true);
    EXPECT_EQ(money, 65);
    // Both amounts reach the balance, 25 + 40 = 65, but only the call with true counts toward the
    // collected gold and the chests.
    EXPECT_EQ(productionTally.goldCollected, 40);
    EXPECT_EQ(productionTally.goldChests, 1);
    EXPECT_TRUE(moneyChanged);
}

}  // namespace
