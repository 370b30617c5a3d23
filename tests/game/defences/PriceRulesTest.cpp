// The prices and strengths that the game shows and the server charges, worked out in the same float steps.
#include <gtest/gtest.h>

#include "game/defences/WallDefences.h"
#include "rules/BasePrices.h"
#include "rules/None.h"

namespace {

TEST(PriceRules, ObjectsPastTheEndOfTheirListGrowByTruncatedSteps) {
    // Two listed prices and five expected ones: the last three must be grown from the final entry
    // of the list.
    const Rules::ObjectPrices guns{.setCosts = {100, 200}, .costMult = 1.5f};
    // int(200 x 1.5) = 300, int(300 x 1.5) = 450, int(450 x 1.5) = 675, which is tidied to 680.
    const std::vector<int64_t> want{100, 200, 300, 450, 680};
    for (int placed = 0; placed < static_cast<int>(want.size()); ++placed) {
        EXPECT_EQ(Rules::ObjectCost(guns, placed), want[placed]) << placed << " placed";
    }
}

TEST(PriceRules, WallLevelsPastTheListAddTheIncrease) {
    Rules::PriceTable table;
    table.wallCosts = {100, 300, 700};
    table.wallCostIncrease = 500;
    EXPECT_EQ(Rules::WallCost(table, 0), 100);
    EXPECT_EQ(Rules::WallCost(table, 2), 700);
    // Past the list the increase is added once per level: 700 + 500, then 700 + 2 x 500.
    EXPECT_EQ(Rules::WallCost(table, 3), 1200);
    EXPECT_EQ(Rules::WallCost(table, 4), 1700);
}

TEST(PriceRules, DefencesGrowOncePerPurchase) {
    const Rules::DefencePrices spikes{.cost = 100, .costMult = 1.6f};
    // The second argument counts earlier purchases, so the first one is charged without the
    // multiplier.
    EXPECT_EQ(Rules::DefenceCost(spikes, 0), 100);
    EXPECT_EQ(Rules::DefenceCost(spikes, 1), 160);
    EXPECT_EQ(Rules::DefenceCost(spikes, 2), 260);  // int(160 x 1.6) = 256, tidied
}

TEST(PriceRules, UpgradesEndAtTheTopVersion) {
    const Rules::ObjectPrices sam{.upgradeCosts = {800, 1600, 3000, 5000, 8000}};
    EXPECT_EQ(Rules::UpgradeCost(sam, 0), 800);
    EXPECT_EQ(Rules::UpgradeCost(sam, 4), 8000);
    // Five prices cover versions 0 to 4. An index on either side of them gives no price, so a
    // caller must check before charging.
    EXPECT_EQ(Rules::UpgradeCost(sam, 5), std::nullopt);
    EXPECT_EQ(Rules::UpgradeCost(sam, -1), std::nullopt);
}

TEST(WallHealth, RisesByLevelAndByButtress) {
    // From level 8 on these values rise by 2000 a level: 10000, 12000 at 9 and 18000 at 12.
    const std::vector<std::pair<int, int>> levels{{1, 1000}, {3, 2000}, {8, 10000}, {9, 12000}, {12, 18000}};
    for (auto [level, health] : levels) EXPECT_EQ(Rules::GetMaxWallHealth(level), health) << "level " << level;

    // No buttress leaves the health as it is. A level outside the table gives 0, which would wipe
    // the health out rather than leave it unchanged.
    const std::vector<std::pair<int, float>> buttresses{{NONE, 1}, {0, 2}, {2, 4}, {5, 10}, {6, 0}, {-2, 0}};
    for (auto [level, mult] : buttresses) EXPECT_EQ(Rules::ButtressHealthMult(level), mult) << "buttress " << level;

    // A level 3 wall has 2000, and a level 2 buttress multiplies it by 4.
    EXPECT_EQ(Rules::SegmentHealth(3, 2), 8000);
}

TEST(DefenceStrength, FollowsTheLevelBought) {
    struct Case {
        int defence;
        std::array<int, 5> byVersion;  // strength once built 1 to 5 times
    };
    const std::vector<Case> cases{
        {DEFENCE_SPIKES, {10, 14, 18, 22, 26}},
        {DEFENCE_ELECTRICITY, {20, 26, 32, 38, 44}},
        {DEFENCE_GRINDWHEEL, {360, 468, 576, 684, 792}},
        {DEFENCE_EXPLOSIVES, {200, 180, 162, 146, 131}},
    };
    for (const Case& c : cases) {
        for (int v = 1; v <= 5; ++v) {
            // The table counts purchases from 1 and DefenceEffect counts levels from 0, so a
            // defence bought once has level 0. The fifth explosives value follows the same nine
            // tenths: 200 x 0.9 four times over is 131.2, given as 131.
            EXPECT_EQ(Passive::DefenceEffect(c.defence, v - 1), c.byVersion[v - 1]) << c.defence << " v" << v;
        }
    }
}

}  // namespace
