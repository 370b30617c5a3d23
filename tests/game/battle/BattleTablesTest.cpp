/*
 * Checks the fixed battle tables against written-out values and against the rules of a legal base.
 * The text of a practice base goes through Read into a PracticeBase, whose turrets are then either
 * tallied by Count or measured by ExpectRoomForEverything. The server's stock opponents are turned
 * into the same list of Placed turrets, so both kinds of base answer to one spacing rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "backend/Call.h"
#include "game/battle/PracticeBases.h"
#include "game/battle/Titles.h"
#include "game/core/Buyables.h"
#include "rules/GroundPoint.h"
#include "rules/Text.h"

namespace {

using namespace Arena;

TEST(Titles, EveryEmblemEndsOnItsNumberPlate) {
    ASSERT_EQ(titles.size(), 21u);
    EXPECT_EQ(titles[0].name, "Reject");
    EXPECT_EQ(titles[1].name, "Rebel");
    EXPECT_EQ(titles[20].name, "Sumo");
    for (int rank = 0; rank <= Rules::MAXTITLE; ++rank) {
        // Plates do not rise steadily with rank: 0 to 4 and 7 have plate 1, 5 and 8 to 11 have
        // plate 2, and 6 and everything from 12 up have plate 3. So rank 6 shows plate 3 while
        // rank 7 is back on plate 1.
        const int plate = rank <= 4 || rank == 7 ? 1 : rank == 5 || (rank >= 8 && rank <= 11) ? 2 : 3;
        EXPECT_EQ(titles[rank].graphics.back(), "Title_NumberBackground_" + std::to_string(plate)) << rank;
        EXPECT_EQ(std::count(titles[rank].graphics.begin(), titles[rank].graphics.end(), "Title_Base"), 1) << rank;
    }
}

// The common form for a turret read from a practice base's text and one taken from a stock
// account.
struct Placed {
    int type;
    int level;
    Rules::GroundPoint at;
};

/// What an attack reads of a practice base.
struct PracticeBase {
    std::string head;
    int wallLevel = 0;
    std::array<int, 4> defenceLevels{};
    std::string layout;
    std::vector<Placed> turrets;
    Rules::GroundPoint chicken;
    std::string buttresses;
};

// Reports problems with EXPECT and carries on, since the fatal ASSERT macros cannot be used in a
// function that returns a value.
PracticeBase Read(std::string_view text) {
    std::vector<std::string> slots = Rules::Split(text, '^');
    EXPECT_EQ(slots.size(), 71u);
    // Pads a text that came out short, so that the fixed slot numbers below stay within the
    // vector. A level slot left empty still makes stoi throw.
    slots.resize(71);
    PracticeBase base;
    base.head = slots[0];
    base.wallLevel = std::stoi(slots[15]);
    for (int d = 0; d < 4; ++d) base.defenceLevels[d] = std::stoi(slots[16 + d]);
    base.layout = slots[20];
    // Each pair is a slot number and the turret type listed there. Entries are parted by '!' and
    // hold level, x and z, so "1/5/-12" is a level 1 turret at x 5, z -12.
    const std::pair<int, int> lists[] = {{39, MACHINEGUN}, {40, SAM}, {41, SNIPER},
                                         {42, CANNON},     {45, TAR}, {69, LOGTHROWER}};
    for (const auto& [slot, type] : lists) {
        // An empty slot means that the base has no turret of this kind, which is no malformed
        // entry.
        if (slots[slot].empty()) continue;
        for (const std::string& entry : Rules::Split(slots[slot], '!')) {
            const std::vector<std::string> parts = Rules::Split(entry, '/');
            EXPECT_EQ(parts.size(), 3u) << entry;
            // The EXPECT above does not stop the loop, so a malformed entry must be skipped before
            // its parts are read by index.
            if (parts.size() != 3) continue;
            base.turrets.push_back({type, std::stoi(parts[0]), {std::stof(parts[1]), std::stof(parts[2])}});
        }
    }
    const std::vector<std::string> chicken = Rules::Split(slots[50], '/');
    EXPECT_EQ(chicken.size(), 2u);
    if (chicken.size() == 2) base.chicken = {std::stof(chicken[0]), std::stof(chicken[1])};
    base.buttresses = slots[49];
    return base;
}

std::map<std::pair<int, int>, int> Count(const PracticeBase& base) {
    std::map<std::pair<int, int>, int> counts;  // by type and level
    // A missing key starts at 0, so the first turret of a type and level counts as 1. Positions
    // are dropped: only the numbers are compared.
    for (const Placed& turret : base.turrets) ++counts[{turret.type, turret.level}];
    return counts;
}

TEST(PracticeBases, HoldWhatEachIsKnownFor) {
    using Counts = std::map<std::pair<int, int>, int>;
    const struct {
        std::string head;
        int wall;
        std::array<int, 4> defences;
        std::string layout;
        Counts turrets;
    } expected[] = {
        {"113/", 0, {2, 2, 1, 1}, "nnnn", {{{MACHINEGUN, 0}, 3}, {{SNIPER, 0}, 2}}},
        {"116/",
         1,
         {2, 2, 1, 1},
         "0nnn",
         {{{MACHINEGUN, 0}, 4}, {{SNIPER, 0}, 4}, {{TAR, 0}, 14}, {{LOGTHROWER, 1}, 3}, {{LOGTHROWER, 2}, 2}}},
        {"113/",
         4,
         {6, 3, 1, 1},
         "031n",
         {{{MACHINEGUN, 1}, 5}, {{SNIPER, 0}, 8}, {{CANNON, 0}, 4}, {{TAR, 0}, 3}, {{LOGTHROWER, 2}, 3}}},
        {"97/",
         2,
         {2, 2, 1, 1},
         "nnn0",
         {{{MACHINEGUN, 0}, 4},
          {{SAM, 0}, 1},
          {{SNIPER, 0}, 5},
          {{CANNON, 0}, 4},
          {{TAR, 0}, 5},
          {{LOGTHROWER, 1}, 1},
          {{LOGTHROWER, 2}, 1}}},
        {"113/", 0, {6, 3, 1, 1}, "nnnn", {{{MACHINEGUN, 0}, 2}, {{SNIPER, 0}, 1}, {{LOGTHROWER, 0}, 1}}},
    };
    for (int reject = 1; reject <= NUMREJECTS; ++reject) {
        const PracticeBase base = Read(rejectData[reject]);
        // Practice bases are numbered from 1 and the rows of `expected` from 0. NUMREJECTS must
        // not exceed the number of rows, or this reads past the array.
        const auto& want = expected[reject - 1];
        EXPECT_EQ(base.head, want.head) << reject;
        EXPECT_EQ(base.wallLevel, want.wall) << reject;
        EXPECT_EQ(base.defenceLevels, want.defences) << reject;
        EXPECT_EQ(base.layout, want.layout) << reject;
        EXPECT_EQ(Count(base), want.turrets) << reject;
        EXPECT_EQ(base.buttresses, "") << reject;
    }
    EXPECT_EQ(rejectData[0], "");
}

/// Everything stands inside the wall, clear of the chicken and of each other.
void ExpectRoomForEverything(const std::string& base, Rules::GroundPoint chicken, const std::vector<Placed>& turrets) {
    // The wall runs 36 from the centre in x and 40 in z.
    const auto inside = [](Rules::GroundPoint p, float margin) {
        // The comparison is strict, so touching the limit is already outside: at x 33 a margin of
        // 3 gives 36 and fails.
        return std::fabs(p.x) + margin < 36 && std::fabs(p.z) + margin < 40;
    };
    EXPECT_TRUE(inside(chicken, 2)) << base;
    for (size_t i = 0; i < turrets.size(); ++i) {
        const Placed& a = turrets[i];
        const float radius = Passive::buyables[a.type].radius;
        EXPECT_TRUE(inside(a.at, radius + 2)) << base << ": " << a.at.x << ", " << a.at.z;
        EXPECT_GT(std::hypot(a.at.x - chicken.x, a.at.z - chicken.z), radius) << base;
        // Starting at i + 1 measures each pair once and never a turret against itself.
        for (size_t j = i + 1; j < turrets.size(); ++j) {
            const Placed& b = turrets[j];
            // Two turrets may touch: with radii 2 and 3, a distance of exactly 5 passes. The
            // chicken, by contrast, must be strictly beyond a turret's radius.
            EXPECT_GE(std::hypot(a.at.x - b.at.x, a.at.z - b.at.z), radius + Passive::buyables[b.type].radius)
                << base << ": " << a.at.x << ", " << a.at.z << " and " << b.at.x << ", " << b.at.z;
        }
    }
}

TEST(PracticeBases, StandInsideTheWallWithRoomForEverything) {
    for (int reject = 1; reject <= NUMREJECTS; ++reject) {
        const PracticeBase base = Read(rejectData[reject]);
        ExpectRoomForEverything("reject" + std::to_string(reject), base.chicken, base.turrets);
    }
}

// The server's stand-ins for players, on an empty server, are built as legal bases too.
TEST(StockOpponents, StandInsideTheWallWithRoomForEverything) {
    for (int rank = 1; rank <= Backend::STOCKRANKS; ++rank) {
        for (int index = 0; index < Backend::STOCKPERRANK; ++index) {
            const Backend::Account stock = Backend::MakeStockOpponent(rank, index);
            std::vector<Placed> turrets;
            for (const int type : {MACHINEGUN, SAM, SNIPER, CANNON, TAR, LOGTHROWER}) {
                for (const Rules::PlacedObject& placed : stock.base.objects[static_cast<size_t>(type)]) {
                    turrets.push_back({type, placed.version, placed.position});
                }
            }
            // With no turrets, the spacing loop would have nothing to measure and the base would
            // pass unexamined.
            ASSERT_FALSE(turrets.empty()) << stock.name;
            ExpectRoomForEverything(stock.name, stock.base.chickenPos, turrets);
        }
    }
}

}  // namespace
