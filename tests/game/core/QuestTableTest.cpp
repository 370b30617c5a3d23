/*
 * Checks the quest table as plain data, with no game running. One test holds each row to the
 * ranges of its quest type, one counts repeated goals, one compares chosen rows field by field,
 * and the last looks at whole families of quests. They only read the table, so their order does
 * not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "game/core/QuestTable.h"
#include "rules/Ids.h"
#include "rules/None.h"

namespace {

using namespace Passive;

// Turns a quest into a tuple that can be compared and printed as a whole. doneState is left out;
// the first test checks it.
auto Fields(const Quest& q) { return std::tuple(q.type, q.object, q.needed, q.gold, q.gems, q.energy, q.time); }

// TAR and BUTTRESS are object ids too, but no quest may ask for them.
bool IsObjectType(int id) { return id >= 0 && id < NUMOBJECTTYPES && id != TAR && id != BUTTRESS; }

TEST(QuestTable, EveryQuestNamesSomethingThatExists) {
    // A quest's time must be exactly one of these; 45 would fail although it lies within the
    // range.
    constexpr std::array SPEEDUPS{0, 15, 30, 60, 180, 360, 720};
    for (size_t i = 0; i < quests.size(); ++i) {
        const Quest& q = quests[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(q.doneState, QNOTDONE);
        EXPECT_NE(std::ranges::find(SPEEDUPS, q.time), SPEEDUPS.end());
        EXPECT_GE(q.gold, 0);
        EXPECT_GE(q.gems, 0);
        EXPECT_GE(q.energy, 0);
        switch (q.type) {
            case QBUILD:
                EXPECT_TRUE(IsObjectType(q.object));
                EXPECT_GE(q.needed, 1);
                break;
            case QUPGRADE:
            case QUPGRADE3:
                EXPECT_TRUE(IsObjectType(q.object) && q.object != ARENA && q.object != RESEARCHER);
                EXPECT_TRUE(q.needed >= 1 && q.needed <= 5);
                break;
            case QRESEARCH:
                // Here object is a research row, 0 to 59. It names the goal alone, so needed stays
                // 0.
                EXPECT_TRUE(q.object >= 0 && q.object < 60);
                EXPECT_EQ(q.needed, 0);
                break;
            case QWALL:
                // NONE is allowed as well as the defences: it stands for the wall itself.
                EXPECT_TRUE(q.object >= NONE && q.object < NUMDEFENCES);
                EXPECT_TRUE(q.needed >= 1 && q.needed <= 10);
                break;
            case QLEARN:
                EXPECT_TRUE((q.object >= 0 && q.object <= SKILL_STONE) || q.object == SKILL_EXTRASLOT);
                EXPECT_TRUE(q.needed >= 1 && q.needed <= 6);
                break;
            case QKILL:
            case QPAUSE:
            case QTUBE:
            case QBEAT:
            case QDIFFICULTY:
                // These goals are a bare number, with no object to go with it.
                EXPECT_EQ(q.object, NONE);
                EXPECT_GT(q.needed, 0);
                break;
            default: ADD_FAILURE() << "no such quest type " << q.type;
        }
    }
}

TEST(QuestTable, HoldsEachGoalOnce) {
    std::set<std::tuple<int, int, int>> goals;
    // Rewards stay out of the key. Rows 102 and 256 both ask for six snipers and pay differently,
    // yet they count as one goal. Each repeat makes the set one smaller than the table, five in
    // all.
    for (const Quest& q : quests) goals.insert({q.type, q.object, q.needed});
    // Only the last sniper and cannon quests repeat a count; their rewards still rise.
    EXPECT_EQ(goals.size(), quests.size() - 4 - 1);

    std::set<int> research;
    for (const Quest& q : quests) {
        if (q.type == QRESEARCH) research.insert(q.object);
    }
    // The first test keeps these rows within 0 to 59, so 60 different ones mean that no research
    // is left out.
    EXPECT_EQ(research.size(), 60u);
}

TEST(QuestTable, KnownRows) {
    struct Row {
        size_t position;
        Quest quest;
    };
    // After the goal come gold, gems, energy and time. A row with six values leaves the time at
    // its default.
    const Row rows[] = {
        {0, {QBUILD, MINTER, 1, 20, 0, 35}},                // the first minter
        {1, {QBUILD, RESEARCHER, 1, 20, 0, 35}},            // the lab
        {23, {QRESEARCH, 57, 0, 50, 0, 30}},                // research out of order
        {40, {QLEARN, SKILL_EXTRASLOT, 3, 50, 1, 25, 60}},  // the first extra slot asks for level 3
        {94, {QBUILD, CANNON, 3, 60, 2, 29}},               // three cannons
        {102, {QBUILD, SNIPER, 6, 70, 5, 60}},              // six snipers
        {256, {QBUILD, SNIPER, 6, 110, 9, 60}},             // six snipers again, for more
        {252, {QBUILD, CANNON, 5, 90, 5, 59}},              // five cannons again
        {253, {QBUILD, MACHINEGUN, 11, 320, 8, 14}},        // guns past ten pay more
        {251, {QBUILD, MACHINEGUN, 10, 100, 7, 13}},
        {17, {QWALL, NONE, 1, 0, 0, 10}},  // the first wall pays energy alone
        {32, {QTUBE, NONE, 1, 100, 1, 0}},
        {66, {QTUBE, NONE, 2, 120, 2, 0}},
        {49, {QWALL, DEFENCE_ELECTRICITY, 1, 50, 9, 13}},
        {244, {QRESEARCH, 58, 0, 60, 0, 30}},
        {245, {QRESEARCH, 59, 0, 100, 1, 30}},
        {303, {QPAUSE, NONE, 300, 30, 1, 10}},
        {323, {QKILL, NONE, 10000000, 130, 30, 10000, 360}},
        {333, {QDIFFICULTY, NONE, 100, 0, 100, 0, 720}},
    };
    for (const auto& [position, quest] : rows) EXPECT_EQ(Fields(quests[position]), Fields(quest)) << position;
}

TEST(QuestTable, FamiliesFollowTheirRules) {
    // Per family, the goals that exist: minters 1 and 3, throwers up to 2, guns from 3.
    std::set<int> minters, throwers, guns;
    // Only build quests count here, so upgrade quests for the same objects do not blur the sets.
    for (const Quest& q : quests) {
        if (q.type != QBUILD) continue;
        if (q.object == MINTER) minters.insert(q.needed);
        if (q.object == LOGTHROWER) throwers.insert(q.needed);
        if (q.object == MACHINEGUN) guns.insert(q.needed);
    }
    EXPECT_EQ(minters, (std::set{1, 3}));
    EXPECT_EQ(throwers, (std::set{1, 2}));
    // A std::set is sorted, so its ends are the smallest and the largest count.
    EXPECT_EQ(*guns.begin(), 3);
    EXPECT_EQ(*guns.rbegin(), 12);

    for (const Quest& q : quests) {
        if (q.type != QDIFFICULTY) continue;
        // Difficulty quests pay in gems alone, as many as the level: level 100 pays 100.
        EXPECT_TRUE(q.gold == 0 && q.energy == 0 && q.gems == q.needed);
    }
}

}  // namespace
