// Upgrades, the energy tube, the base's rating and the numbers that the shop writes.
#include <gtest/gtest.h>

#include "DefenceScene.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Prices.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Placement.h"
#include "game/defences/PowerRating.h"
#include "game/defences/Purchases.h"
#include "game/defences/Upgrades.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"

using namespace Passive;

namespace {

class Upgrades : public DefenceScene {};

TEST_F(Upgrades, TheRatingCountsTurretsWallAndDefences) {
    Drop(MACHINEGUN, 0, 0);
    Drop(MACHINEGUN, 10, 0);
    Drop(SAM, 20, 0);
    Drop(TAR, -20, 0);  // tar counts nothing
    BuildWall(3);
    defenceVersions[DEFENCE_ELECTRICITY] = 2;
    CalcTurretPower();
    // Each gun counts 10 and the SAM 5, the wall at level 3 adds 6 and the defence at version 2
    // adds 4. The total of 35 is above the first threshold of 20, which makes rank 1.
    EXPECT_FLOAT_EQ(turretPower, 10 + 10 + 5 + 6 + 4);
    EXPECT_EQ(EstimateRank(), 1);
}

TEST_F(Upgrades, RanksBeginAboveEachThreshold) {
    // A power equal to a threshold keeps the lower rank: 20 is still rank 0 and 900 still 19,
    // while anything above moves up.
    const std::vector<std::pair<float, int>> cases{{0, 0}, {20, 0}, {20.5f, 1}, {133, 5}, {900, 19}, {901, 20}};
    for (auto [power, rank] : cases) {
        turretPower = power;
        EXPECT_EQ(EstimateRank(), rank) << power;
    }
}

TEST_F(Upgrades, AButtressUpgradeWaitsForTheRepairToAddHealth) {
    BuildWall(1);
    money = 100000;
    buyables[BUTTRESS].maxOwned = 1;
    Buy(BUTTRESS);
    positioning->SetPosition(wallPosns[2]);
    CanPlace();
    // The reference is taken while the buttress is still being positioned, because the test goes
    // on using the object after the purchase has placed it.
    Object& buttress = *positioning;
    ApplyMoneySpend(MONEY_BUYTURRET);
    ASSERT_EQ(buttressLevels[2], 0);
    // The pair is the current level and the highest one.
    EXPECT_EQ(GetTurretLevel(buttress, BUTTRESS), (Vec2{0, 5}));

    UpgradeTurret(buttress, BUTTRESS);
    EXPECT_EQ(buttressLevels[2], 1);
    // The upgrade raises what the segment can hold but leaves its health at 2000, so the 1000
    // missing shows up as a repair: 1000 * 0.03 = 30.
    EXPECT_EQ(wallHealths[2], 2000);
    EXPECT_EQ(GetRepairCost(), 30);  // the new level's 1000 more, at 0.03
    // One call more than the four levels left, to show that the level stops at its limit.
    for (int i = 0; i < 5; ++i) UpgradeTurret(buttress, BUTTRESS);
    EXPECT_EQ(buttressLevels[2], MAXBUTTRESSLEVEL);
}

TEST_F(Upgrades, TheTubeHoldsMoreAtEachLevelAndCapsTheEnergy) {
    InitTube();
    energy = 0;
    const int64_t first = energyMax;
    ASSERT_GT(first, 0);
    // The gift is 50 more than the tube holds, and the surplus is lost. The bar then shows the
    // full height of the first tube, 32.
    GiveEnergy(first + 50);
    EXPECT_EQ(energy, first);
    EXPECT_EQ(energyBar, 32);

    ApplyMoneySpend(MONEY_UPGRADETUBE);
    EXPECT_EQ(tubeState, 1);
    EXPECT_EQ(energyMax, prices.tubeDefn[1].holds);
    EXPECT_EQ(tubeHeight, 64);
    while (NextTubeCost()) UpgradeTube();
    EXPECT_EQ(tubeState, NUMTUBELEVELS - 1);
    // At the top level the next cost is zero, which ended the loop above; a purchase that still
    // arrives must leave the state as it is.
    ApplyMoneySpend(MONEY_UPGRADETUBE);
    EXPECT_EQ(tubeState, NUMTUBELEVELS - 1);
}

TEST_F(Upgrades, EnergyAboveTheCapFallsToItOnAnyGift) {
    energyMax = 100;
    tubeHeight = 32;
    // The cap is applied after adding: 98 + 5 is cut to 100. Even a gift of zero trims a store of
    // 150.
    const std::vector<std::tuple<int64_t, int64_t, int64_t>> cases{{98, 5, 100}, {98, -5, 93}, {150, 0, 100}};
    for (auto [held, given, after] : cases) {
        energy = held;
        GiveEnergy(given);
        EXPECT_EQ(energy, after) << held << " + " << given;
    }
}

TEST_F(Upgrades, WallAndDefencePurchasesApplyTheirLevel) {
    ApplyMoneySpend(MONEY_WALL);
    EXPECT_EQ(wallLevel, 1);
    // The cost refers to the level that would be bought next, so a wall at level 1 reads entry 1.
    EXPECT_EQ(GetWallCost(), prices.wallCosts[1]);

    selectedWall = 3;
    ApplyMoneySpend(MONEY_GRINDWHEEL);
    EXPECT_EQ(defenceIndeces[3], DEFENCE_GRINDWHEEL);
    // An upgrade stays where the defence stands, whatever slot the window last chose.
    selectedWall = 0;
    ApplyMoneySpend(MONEY_GRINDWHEEL);
    EXPECT_EQ(defenceIndeces[0], NONE);
    EXPECT_EQ(defenceVersions[DEFENCE_GRINDWHEEL], 2);
    // A slot that holds another defence takes no second one: one the server has built goes into an empty slot.
    selectedWall = 3;
    ApplyMoneySpend(MONEY_SPIKES);
    EXPECT_EQ(defenceIndeces[3], DEFENCE_GRINDWHEEL);
    EXPECT_EQ(defenceIndeces[0], DEFENCE_SPIKES);
    EXPECT_EQ(defenceVersions[DEFENCE_SPIKES], 1);
}

TEST(ShopNumbers, AreWrittenAsThePlayerReadsThem) {
    EXPECT_EQ(MoneyCalc(1234567), "$1,234,567");
    EXPECT_EQ(MoneyCalc(999), "$999");
    EXPECT_EQ(FormatCommas(9999), "9999");
    // Plain numbers get a comma from five digits on.
    EXPECT_EQ(FormatCommas(10000), "10,000");
    prices.timeToGems = 60;
    // A started minute counts as a whole one: 61 s at 60 s a gem needs 2.
    EXPECT_EQ(GemsNeeded(61), 2);
    EXPECT_EQ(GemsNeeded(60), 1);
}

}  // namespace
