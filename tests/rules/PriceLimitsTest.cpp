// The limits that the tuning file must keep for the tutorial and the quest line to work as written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>
#include <string>

#include "game/core/Balances.h"
#include "rules/PriceTable.h"

namespace Rules {
namespace {

const PriceTable& Tuning() {
    static const PriceTable table = [] {
        const std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / "../../data/prices.toml";
        std::ifstream file(path);
        std::ostringstream toml;
        toml << file.rdbuf();
        std::optional<PriceTable> parsed = ParsePriceTable(PriceTextFromToml(toml.str()));
        if (!parsed) throw std::runtime_error("data/prices.toml makes a broken table");
        return *parsed;
    }();
    return table;
}

int Price(ObjectType type, size_t placed) { return Tuning().objects[type].setCosts.at(placed); }

TEST(PriceLimits, KeepsTheGivenValues) {
    const PriceTable& t = Tuning();
    EXPECT_EQ(t.zombies.zombieHealth, 250);
    EXPECT_EQ(t.zombies.bloodHealth, 1);
    EXPECT_EQ(t.zombies.giantHealth, 3000);
    EXPECT_EQ(t.zombies.dogHealth, 20);
    EXPECT_EQ(t.zombies.cheetahHealth, 100);
    EXPECT_EQ(t.presents.bonusScale, 2);
    EXPECT_EQ(t.presents.maxBonusLevel, 20);
    // The shop's texts for the spring's upgrades name these hours.
    EXPECT_EQ(t.springHours, (std::array{2, 3, 4, 6, 8, 24}));
}

TEST(PriceLimits, MintersYieldWhatTheirUpgradeTextsPromise) {
    // "100% Production" up to "300% Production": more than a new minter makes, by that much.
    constexpr std::array<int, NUMUPGRADES> percentMore{100, 150, 200, 250, 300};
    const auto& yields = Tuning().mintValues;
    for (int size = 0; size < NUMMINTS; ++size) {
        for (int version = 0; version < NUMVERSIONS; ++version) {
            EXPECT_EQ(yields[version][size] % 50, 0) << "version " << version << ", mint " << size;
            if (version > 0) {
                EXPECT_EQ(yields[version][size] * 100, yields[0][size] * (100 + percentMore[version - 1]))
                    << "version " << version << ", mint " << size;
            }
        }
        if (size > 0) {
            EXPECT_GT(yields[0][size], yields[0][size - 1]) << "a longer mint pays more";
        }
    }
}

TEST(PriceLimits, RatesThatDivideOrPaceAreAboveNothing) {
    const PriceTable& t = Tuning();
    const std::set<int> fastCash(t.fastCash.begin(), t.fastCash.end());
    EXPECT_EQ(fastCash.size(), t.fastCash.size()) << "each fast-cash buy gives its own amount";
    EXPECT_GT(t.timeToGems, 0.0f);
    EXPECT_GT(t.zombies.giantSpeedMult, 0.0f);
    constexpr int SPEEDUPPRESENT = 4;
    EXPECT_GT(t.presents.rewardDistribution[SPEEDUPPRESENT], 0) << "the tutorial's one-hour speed-up is a present";
    const WaveTuning& w = t.waves;
    EXPECT_GT(w.baseZombieIntervals, 0);
    for (const float interval : {w.minInterval, w.giantSpawnMult, w.dogSpawnMin, w.goldSpawn, w.cheetahSpawn,
                                 w.knightSpawnMin, w.minBunchInterval}) {
        EXPECT_GT(interval, 0.0f);
    }
    EXPECT_LE(w.dogSpawnMin, w.dogSpawnMax);
    EXPECT_LE(w.knightSpawnMin, w.knightSpawnMax);
    EXPECT_LE(w.minBunchInterval, w.maxBunchInterval);
    EXPECT_LE(w.baseBunchSize, w.maxBunchSize);
}

TEST(PriceLimits, DogsRunFastEnoughToClearTheWall) {
    // Dogs come from difficulty 9, where an ordinary walk lies between 2.8 and 4 a second.
    const float dogSpeed = Tuning().zombies.dogSpeed;
    EXPECT_GE(2.8f + dogSpeed, 11.0f);
    EXPECT_LE(4.0f + dogSpeed, 14.0f);
}

TEST(PriceLimits, TheTutorialsPurchasesFitItsMoney) {
    const PriceTable& t = Tuning();
    // What the tutorial has the player buy, in its order, and what the player has earned by each point.
    const struct {
        const char* what;
        int price;
        int limit;
    } steps[] = {
        {"the second gun and the minter", Price(MACHINEGUN, 1) + Price(MINTER, 0), 200},
        {"the lab", Price(RESEARCHER, 0), 220},
        {"the SAM", Price(SAM, 0), 250},
        {"the sniper", Price(SNIPER, 0), 295},
        {"the third gun", Price(MACHINEGUN, 2), 355},
        {"the second sniper", Price(SNIPER, 1), 385},
        {"the battle hall", Price(ARENA, 0), 465},
        {"the first wall", t.wallCosts.at(0), 620},
    };
    int spent = 0;
    for (const auto& step : steps) {
        spent += step.price;
        EXPECT_LE(spent, step.limit) << "after " << step.what;
    }
}

TEST(PriceLimits, TheTutorialsResearchFitsItsEnergy) {
    const std::vector<ResearchTerms>& rows = Tuning().research;
    ASSERT_GE(rows.size(), 60u);
    const struct {
        std::vector<int> rows;
        int limit;
    } steps[] = {{{0}, 70}, {{1}, 87}, {{4}, 109}, {{6}, 151}, {{5, 2}, 246}};
    int64_t spent = 0;
    for (const auto& step : steps) {
        for (const int row : step.rows) spent += rows[row].cost;
        EXPECT_LE(spent, step.limit) << "after row " << step.rows.back();
    }
    for (const int row : {0, 1, 2, 4, 5, 6}) {
        EXPECT_LE(rows[row].level, 2) << row;
        EXPECT_LE(rows[row].time, 60) << row;
    }
    EXPECT_GE(Tuning().tubeDefn[0].holds, 250);
    // The rows past the quest line take their price from their level; even those fit the fullest tube.
    for (size_t row = 0; row < rows.size(); ++row) {
        EXPECT_LE(rows[row].cost, Tuning().tubeDefn.back().holds) << "row " << row;
    }
}

TEST(PriceLimits, TheFirstSkillsFitTheTutorialsMana) {
    const auto& costs = Tuning().skillCosts;
    // Learning a skill is the price of its level 0.
    int firstThree = 0;
    for (const SkillId skill : {SKILL_ZOMBIES, SKILL_HORDE, SKILL_SPEED}) {
        EXPECT_LE(costs[skill].at(0), 24) << skill;
        firstThree += costs[skill].at(0);
    }
    EXPECT_LE(firstThree, 50);
    // Then two practice wins, each paying a rank's mana at the least multiplier, before the giant is learnt.
    const int inHand = Passive::INITMANA - firstThree + 2 * Tuning().manaPerTitle;
    EXPECT_LE(costs[SKILL_GIANT].at(0), 24);
    EXPECT_LT(costs[SKILL_GIANT].at(0), inHand);
}

TEST(PriceLimits, ResearchRowsComeInTheOrderThatTheQuestsAskForThem) {
    const std::vector<ResearchTerms>& rows = Tuning().research;
    constexpr int WALL = NONE;
    const std::pair<int, int> order[] = {
        {0, SAM},        {1, SNIPER},  {2, WALL},        {3, HOTPOT},      {4, MACHINEGUN},  {5, MINTER},  {6, ARENA},
        {7, MACHINEGUN}, {8, SAM},     {9, SNIPER},      {10, SPRING},     {11, MACHINEGUN}, {13, SPRING}, {14, SNIPER},
        {15, CANNON},    {16, HOTPOT}, {18, SPRING},     {19, CANNON},     {21, SNIPER},     {22, HOTPOT}, {23, SAM},
        {24, MINTER},    {27, CANNON}, {28, MACHINEGUN}, {57, LOGTHROWER},
    };
    for (const auto& [row, type] : order) EXPECT_EQ(rows.at(row).myTurret, type) << "row " << row;
    EXPECT_EQ(rows[2].amount, 0) << "the wall is the first research of the game's own";
    EXPECT_EQ(rows[1].amount, 2);
    EXPECT_EQ(rows[57].amount, 2);

    std::set<int> kinds;
    for (const ResearchTerms& row : rows) kinds.insert(row.myTurret == NONE ? -1 - row.amount : row.myTurret);
    for (const int kind : {static_cast<int>(TAR), static_cast<int>(BUTTRESS), -1, -2, -3, -4}) {
        EXPECT_TRUE(kinds.contains(kind)) << kind;
    }
}

TEST(PriceLimits, ResearchLetsEnoughTurretsStand) {
    std::array<int, NUMOBJECTTYPES> limits{};
    limits[MACHINEGUN] = 2;  // on a new base
    limits[MINTER] = 1;
    for (const ResearchTerms& row : Tuning().research) {
        if (row.myTurret != NONE) limits[row.myTurret] += row.amount;
    }
    const std::pair<ObjectType, int> wanted[] = {{MACHINEGUN, 12}, {SAM, 4},    {SNIPER, 6}, {CANNON, 5},
                                                 {HOTPOT, 5},      {SPRING, 4}, {MINTER, 3}, {LOGTHROWER, 2}};
    for (const auto& [type, count] : wanted) EXPECT_GE(limits[type], count) << type;
    // A turret takes one of the 80 slots that the zombies' range checks keep.
    const int turrets =
        limits[MACHINEGUN] + limits[SAM] + limits[SNIPER] + limits[CANNON] + limits[TAR] + limits[LOGTHROWER];
    EXPECT_LT(turrets, 80);
}

TEST(PriceLimits, TwoPlainGunsHoldDifficultyTwo) {
    const PriceTable& t = Tuning();
    const WaveTuning& w = t.waves;
    // At the peak of the wave cycle single zombies come at 1.6 times their calm rate and bunches at full size.
    constexpr float MAXDIFFICULTY = 100;
    constexpr float DIFFICULTY = 2;
    const float interval = std::max(w.minInterval, (w.minInterval + 1 - DIFFICULTY / MAXDIFFICULTY) *
                                                       static_cast<float>(w.baseZombieIntervals)) /
                           1.6f;
    const int bunch =
        static_cast<int>(static_cast<float>(w.baseBunchSize) +
                         DIFFICULTY / MAXDIFFICULTY * static_cast<float>(w.maxBunchSize - w.baseBunchSize));
    const float health = static_cast<float>(t.zombies.zombieHealth + 15 * 2);
    const float arriving = (1 / interval + static_cast<float>(bunch) / w.minBunchInterval) * health;

    // A plain gun fires a 10-point bullet at most every step of 1/30 s; count half of that for turning and misses.
    constexpr float GUNDAMAGE = 10 * 30 * 0.5f;
    EXPECT_LT(arriving, 0.5f * 2 * GUNDAMAGE) << "damage a second that the zombies bring";
    // A whole bunch crosses the guns' range of 30 in 7.5 s at the fastest walk.
    EXPECT_LT(static_cast<float>(bunch) * health, 2 * GUNDAMAGE * 30 / 4);

    // It lasts long enough to research the SAM and place it, with time to spare.
    EXPECT_GE(t.difficultyIntervals.at(1), 300 + t.research[0].time);
    EXPECT_EQ(t.research[0].myTurret, SAM);
}

}  // namespace
}  // namespace Rules
