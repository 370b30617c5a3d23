/*
 * Works out prices and healths from the caller's tables and a count or level, keeping nothing
 * between calls. Where a list or table runs out, the value is extrapolated from its end, and
 * SegmentHealth multiplies the two health functions together.
 */
#include "rules/BasePrices.h"

#include <algorithm>
#include <array>

#include "rules/Numbers.h"

namespace Rules {

int64_t ObjectCost(const ObjectPrices& prices, int placed) {
    const std::vector<int>& list = prices.setCosts;
    if (list.empty()) return 0;
    const int last = static_cast<int>(list.size()) - 1;
    int price = list[std::clamp(placed, 0, last)];
    // With setCosts {100, 200}, costMult 1.5 and 3 placed, the price starts at 200 and goes to
    // 300, then 450. Up to the last entry the loop does not run.
    for (int extra = last; extra < placed; ++extra) price = ToInt(static_cast<float>(price) * prices.costMult);
    return TidyNumber(price);
}

int64_t WallCost(const PriceTable& table, int wallLevel) {
    const std::vector<int>& list = table.wallCosts;
    if (list.empty()) return 0;
    const int count = static_cast<int>(list.size());
    if (wallLevel < count) return list[std::max(wallLevel, 0)];
    // The first level past the list already adds one increase: three entries ending in 30 and an
    // increase of 5 give 35 at level 3. Widening before the multiplication keeps the product from
    // overflowing an int.
    return static_cast<int64_t>(list.back()) + static_cast<int64_t>(wallLevel - count + 1) * table.wallCostIncrease;
}

int64_t DefenceCost(const DefencePrices& prices, int versions) {
    int price = prices.cost;
    for (int i = 0; i < versions; ++i) price = ToInt(static_cast<float>(price) * prices.costMult);
    return TidyNumber(price);
}

std::optional<int64_t> UpgradeCost(const ObjectPrices& prices, int version) {
    if (version < 0 || version >= NUMUPGRADES) return std::nullopt;
    return prices.upgradeCosts[version];
}

int GetMaxWallHealth(int wallLevel) {
    constexpr std::array<int, 8> HEALTHS{1000, 1500, 2000, 3000, 4000, 6000, 8000, 10000};
    if (wallLevel >= 1 && wallLevel <= 8) return HEALTHS[wallLevel - 1];
    return wallLevel * 2000 - 6000;
}

float ButtressHealthMult(int buttressLevel) {
    constexpr std::array<float, 6> MULTS{2, 3, 4, 6, 8, 10};
    // Settled before the range check, so that a wall without a buttress keeps its plain health.
    if (buttressLevel == NONE) return 1;
    if (buttressLevel < 0 || buttressLevel >= static_cast<int>(MULTS.size())) return 0;
    return MULTS[buttressLevel];
}

int SegmentHealth(int wallLevel, int buttressLevel) {
    return ToInt(static_cast<float>(GetMaxWallHealth(wallLevel)) * ButtressHealthMult(buttressLevel));
}

}  // namespace Rules
