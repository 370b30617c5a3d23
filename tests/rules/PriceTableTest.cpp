#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/PriceTable.h"
#include "rules/Text.h"

namespace Rules {
namespace {

std::string Repeat(const std::string& field, int n) { return Join(std::vector<std::string>(n, field), '/'); }

/// A small table, block by block, so that a case can change one block and see what follows from it.
enum Block {
    HEAD,
    WALL,
    DEFENCES,
    UPGRADES,
    FIXED,
    GUNS,
    LISTS,
    TUBEPRICES,
    TUBEHOLDS,
    SKILLS,
    RESEARCH,
    TIMES,
    COSTS,
    DIFFICULTY,
    PRESENTS,
    INCOME,
    OFFERS,
    ENEMY,
    NUMBLOCKS
};

struct Wire {
    std::array<std::string, NUMBLOCKS> blocks{
        "7/" + Repeat("3", 22) + "/60/" + Repeat("100", 5) + "/" + Repeat("10", 5),  // version to fast cash
        "2/100/200/50",                                                              // wall prices and step
        "1.5/10/1.5/20/1.5/30/1.5/40",                                               // growth and price of each
        Repeat("5", 50),
        "30/70",        // the lab and the hall
        "2/40/60/1.3",  // machine guns from the second
        Repeat("1/10/20/1.5", 9),
        "2/100/200/50",   // tube levels 1 and 2, then the step
        "1/300/400/100",  // what levels 0 and 1 hold, then the step
        Repeat("10", 66) + "/" + Repeat("20", 16) + "/" + Repeat("30", 5),
        "3/1/1/1/-1/0/2/0/2/3",  // SAM, the wall, two more guns
        "2/30/60/90/0.75",
        "2/50/60/70/0",
        "2/60/600/300",
        Repeat("1", 32) + "/" + Repeat("1", 7) + "/2/20",
        Repeat("50", 18) + "/2/3/4/6/8/24/100/10/1.5/25/14400/" + Repeat("50", 5),
        "1/5/6/7/8/15,2",
        "25/100/250/500/3000/20/100/9/6/5/8/0.5/6/0.15/8/2/4/90/120/150/300/20/40/4/60",
    };

    std::string Text() const { return Join({blocks.begin(), blocks.end()}, '/'); }
};

PriceTable Parse(const Wire& wire, const PriceTable& previous = {}) {
    std::optional<PriceTable> table = ParsePriceTable(wire.Text(), previous);
    EXPECT_TRUE(table.has_value()) << wire.Text();
    return table.value_or(PriceTable{});
}

TEST(PriceTable, PutsEachFieldInItsPlace) {
    const PriceTable table = Parse(Wire{});
    EXPECT_EQ(table.version, 7);
    EXPECT_EQ(table.timeToGems, 60.0f);
    EXPECT_EQ(table.wallCosts, (std::vector<int>{100, 200}));
    EXPECT_EQ(table.defences[DEFENCE_GRINDWHEEL].cost, 40);
    EXPECT_EQ(table.objects[RESEARCHER].setCosts, std::vector<int>{30});
    EXPECT_EQ(table.objects[ARENA].setCosts, std::vector<int>{70});
    // The first gun comes with the base.
    EXPECT_EQ(table.objects[MACHINEGUN].setCosts, (std::vector<int>{0, 40, 60}));
    EXPECT_EQ(table.objects[LOGTHROWER].setCosts, (std::vector<int>{10, 20}));
    EXPECT_EQ(table.objects[ARENA].upgradeCosts, (std::array<int, 5>{}));
    // Levels past the lists go on by their steps.
    EXPECT_EQ(table.tubeDefn[2].cost, 200);
    EXPECT_EQ(table.tubeDefn[15].cost, 200 + 13 * 50);
    EXPECT_EQ(table.tubeDefn[1].holds, 400);
    EXPECT_EQ(table.tubeDefn[15].holds, 400 + 14 * 100);
    // The passive skills are priced from their start level on.
    EXPECT_EQ(table.skillCosts[SKILL_EMP], std::vector<int>(6, 10));
    EXPECT_EQ(table.skillCosts[SKILL_WALLDAMAGE].size(), 17u);
    EXPECT_EQ(table.skillCosts[SKILL_WALLDAMAGE][0], 0);
    EXPECT_EQ(table.skillCosts[SKILL_EXTRASLOT], (std::vector<int>{0, 30, 30, 30, 30, 30}));
    ASSERT_EQ(table.research.size(), 3u);
    EXPECT_EQ(table.research[1].myTurret, NONE);
    EXPECT_EQ(table.research[2].time, 90);
    EXPECT_EQ(table.research[2].cost, 70);
    EXPECT_EQ(table.difficultyIntervals, (std::vector<int>{60, 600}));
    EXPECT_EQ(table.presents.maxBonusLevel, 20);
    EXPECT_EQ(table.springHours[5], 24);
    EXPECT_EQ(table.offers[0].energy, 8);
    EXPECT_EQ(table.offers[0].time, (std::vector<int>{15, 2}));
    EXPECT_EQ(table.bigGoldValue, 100);
    EXPECT_EQ(table.zombies.cheetahHealth, 100);
    EXPECT_EQ(table.zombies.giantSpeedMult, 0.5f);
    EXPECT_EQ(table.waves.maxBunchInterval, 40.0f);
    EXPECT_EQ(table.waves.maxBunchSize, 60);
}

TEST(PriceTable, ListsThatEndEarlyAndCountsAtTheirEdges) {
    Wire wire;
    wire.blocks[GUNS] = "0/1.3";  // every machine gun free
    wire.blocks[LISTS] = "0/80/1.5/" + Repeat("1/10/20/1.5", 8);
    wire.blocks[TUBEPRICES] = "15/" + Repeat("100", 15) + "/999";  // nothing left for the step, which is read past
    wire.blocks[TIMES] = "-1/0.5";                                 // every duration from its level
    const PriceTable table = Parse(wire);
    EXPECT_EQ(table.objects[MACHINEGUN].setCosts, std::vector<int>{0});
    EXPECT_EQ(table.objects[SNIPER].setCosts, std::vector<int>{80});
    EXPECT_EQ(table.tubeDefn[15].cost, 100);
    EXPECT_EQ(table.objects[SAM].setCosts, (std::vector<int>{10, 20}));
    // The wall opens at level 2: 2 ^ 0.5 hours is 5091.2 seconds, which reads as 80 minutes.
    EXPECT_EQ(table.research[1].time, 4800);
}

TEST(PriceTable, ResearchPricesFromTheLevelJumpWhereTheSteepRuleTakesOver) {
    Wire wire;
    wire.blocks[RESEARCH] = "3/1/1/1/0/1/13/0/1/14";
    wire.blocks[COSTS] = "0/50/0";
    const PriceTable table = Parse(wire);
    EXPECT_EQ(table.research[1].cost, 260);  // 261.6, tidied
    EXPECT_EQ(table.research[2].cost, 430);  // 432.5, tidied
}

TEST(PriceTable, RowsOfOneUniqueResearchAreOneRow) {
    Wire wire;
    // Two unknown researches, the wall twice, and a gun row between them.
    wire.blocks[RESEARCH] = "5/-1/7/3/-1/5/9/-1/0/4/0/1/5/-1/0/6";
    wire.blocks[TIMES] = "4/10/20/30/40/50/1";
    wire.blocks[COSTS] = "4/1/2/3/4/5/0";
    const PriceTable table = Parse(wire);
    EXPECT_EQ(table.research[0].amount, table.research[1].amount);
    for (const int row : {0, 1}) {
        EXPECT_EQ(table.research[row].level, 9);
        EXPECT_EQ(table.research[row].time, 20);
    }
    for (const int row : {2, 4}) {
        EXPECT_EQ(table.research[row].amount, 0);
        EXPECT_EQ(table.research[row].level, 6);
        EXPECT_EQ(table.research[row].cost, 5);
    }
    EXPECT_EQ(table.research[3].level, 5);
}

TEST(PriceTable, OffersKeepWhatTheTableLeavesOut) {
    PriceTable previous;
    previous.offers[0].time = {60, 1};
    previous.offers[0].gems = 99;
    previous.offers[1] = {.gems = 5, .time = {30, 2}};
    previous.tubeDefn[0].cost = 12;  // never bought, so never sent

    Wire wire;
    wire.blocks[OFFERS] = "1/////";
    PriceTable table = Parse(wire, previous);
    EXPECT_EQ(table.offers[0].gems, 0);
    EXPECT_EQ(table.offers[0].time, (std::vector<int>{60, 1}));
    EXPECT_EQ(table.offers[1].gems, 5);
    EXPECT_EQ(table.offers[1].time, (std::vector<int>{30, 2}));
    EXPECT_EQ(table.tubeDefn[0].cost, 12);

    // Offers that this game does not have are read past, and what follows them still lands in place.
    wire.blocks[OFFERS] = "14/" + Repeat("1/2/3/4/60,1", 14);
    table = Parse(wire, previous);
    EXPECT_EQ(table.offers[12].gold, 2);
    EXPECT_EQ(table.smallGoldValue, 25);

    wire.blocks[OFFERS] = "-3";
    EXPECT_EQ(Parse(wire, previous).offers[0].gems, 99);
}

TEST(PriceTable, TakesTheBonusScaleWholeAndIgnoresWhatFollowsTheLastField) {
    Wire wire;
    wire.blocks[PRESENTS] = Repeat("1", 39) + "/2.9/20";
    wire.blocks[ENEMY] += "/whatever/else";
    EXPECT_EQ(Parse(wire).presents.bonusScale, 2);
}

TEST(PriceTable, RefusesATableCutShortAnywhere) {
    const std::vector<std::string> fields = Split(Wire{}.Text(), '/');
    for (size_t n = 0; n < fields.size(); ++n) {
        const std::vector<std::string> start(fields.begin(), fields.begin() + static_cast<long>(n));
        EXPECT_FALSE(ParsePriceTable(Join(start, '/')).has_value()) << n << " fields";
    }
}

TEST(PriceTable, RefusesAFieldThatIsNotANumberAnywhere) {
    const std::vector<std::string> fields = Split(Wire{}.Text(), '/');
    for (size_t i = 0; i < fields.size(); ++i) {
        std::vector<std::string> broken = fields;
        broken[i] = "4x";
        EXPECT_FALSE(ParsePriceTable(Join(broken, '/')).has_value()) << "field " << i;
    }
}

TEST(PriceTable, RefusesCountsAndValuesOutsideTheirRange) {
    // Each case is sound but for the one value that it names.
    const std::vector<std::pair<Block, std::string>> cases[] = {
        {{TUBEPRICES, "16/" + Repeat("100", 16) + "/50"}},  // more levels than the tube has
        {{TUBEHOLDS, "16/" + Repeat("100", 17) + "/50"}},
        {{TUBEHOLDS, "-1/100"}},
        {{WALL, "0/50"}},  // no wall price at all
        {{DIFFICULTY, "0/300"}},
        {{RESEARCH, "0"}, {TIMES, "-1/0.75"}, {COSTS, "0/50/0"}},
        {{RESEARCH, "1/12/1/1"}, {TIMES, "0/30/0.75"}, {COSTS, "0/50/0"}},  // no such object
        {{RESEARCH, "1/-2/1/1"}, {TIMES, "0/30/0.75"}, {COSTS, "0/50/0"}},
        {{RESEARCH, "1/1/-1/1"}, {TIMES, "0/30/0.75"}, {COSTS, "0/50/0"}},
        {{TIMES, "3/1/2/3/4/0.75"}},  // durations for a row past the table
        {{COSTS, "3/1/2/3/4/0"}},
        {{COSTS, "-1/0"}},
        {{FIXED, "-30/70"}},
        {{INCOME, Repeat("50", 18) + "/0/3/4/6/8/24/100/10/1.5/25/14400/" + Repeat("50", 5)}},  // an empty spring
        {{PRESENTS, Repeat("1", 39) + "/2/9"}},  // fewer present levels than play-time thresholds
        {{PRESENTS, Repeat("1", 39) + "/-1/20"}},
        {{OFFERS, "1/5/6/7/8/7,2"}},  // no speed-up lasts seven minutes
        {{OFFERS, "1/5/6/7/8/15,-2"}},
        {{OFFERS, "1/5/6/-7/8/"}},
        {{HEAD, "7/" + Repeat("3", 22) + "/0/" + Repeat("100", 5) + "/" + Repeat("10", 5)}},  // gems buy no time
    };
    for (const std::vector<std::pair<Block, std::string>>& changes : cases) {
        Wire wire;
        for (const auto& [block, fields] : changes) wire.blocks[block] = fields;
        EXPECT_FALSE(ParsePriceTable(wire.Text()).has_value()) << changes[0].second;
    }
    // The one-row research table of those cases is sound in itself.
    Wire oneRow;
    oneRow.blocks[RESEARCH] = "1/1/1/1";
    oneRow.blocks[TIMES] = "0/30/0.75";
    oneRow.blocks[COSTS] = "0/50/0";
    EXPECT_TRUE(ParsePriceTable(oneRow.Text()).has_value());
}

}  // namespace
}  // namespace Rules
