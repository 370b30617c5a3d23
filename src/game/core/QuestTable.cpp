/*
 * Builds the quest table at compile time from formulas and short reward lists. The step number
 * passed to a family function sets both the target and the rewards, so changing a formula changes
 * every quest of that family at once, wherever it stands in the table. The array's declared size
 * has to match the number of entries, or the build fails. Where a function leaves out trailing
 * fields, they take the defaults of Quest.
 */
#include "game/core/QuestTable.h"

#include <algorithm>
#include <initializer_list>

#include "rules/Ids.h"
#include "rules/None.h"

// Quests come in families. Each function below makes the k-th quest of one family, counting from 1, and the line at
// the bottom deals them out. A quest reads {type, object, needed, gold, gems, energy, speed-up minutes}.

namespace Passive {
namespace {

// Counts from 1, so k = 1 gives the first value. There is no range check at run time, but the
// table is constinit: its calls are evaluated by the compiler, and a k outside the list stops the
// build. Lengthen the lists before adding a further step to a family that uses them.
constexpr int Nth(int k, std::initializer_list<int> values) { return values.begin()[k - 1]; }

// The target is usually k itself, but SNIPER stops at 6 and CANNON at 5 while their gold and gems
// go on rising. SNIPER at k = 9 needs 6 and pays 100 gold, 8 gems and 60 energy.
constexpr Quest Build(ObjectType type, int k) {
    switch (type) {
        case RESEARCHER: return {QBUILD, type, k, 20, 0, 35};
        case ARENA: return {QBUILD, type, k, 30, 0, 35};
        case MINTER: return {QBUILD, type, k, k == 1 ? 20 : 150, k == 1 ? 0 : 4, 35};
        case LOGTHROWER: return {QBUILD, type, k, 40 * k, k + 1, 10 * k};
        // The gems are k - 3, so this family starts at 3, with 30 gold, no gems and 6 energy; a
        // smaller k would make them negative. Gold jumps from 100 at k = 10 to 320 at k = 11.
        case MACHINEGUN: return {QBUILD, type, k, k <= 10 ? 10 * k : 100 + 20 * k, k - 3, k + 3};
        // The gold list ends at k = 4, which pays 150 gold, 3 gems and 37 energy.
        case SAM: return {QBUILD, type, k, Nth(k, {25, 100, 120, 150}), k - 1, 10 * k - 3};
        case SNIPER: return {QBUILD, type, std::min(k, 6), 10 + 10 * k, k - 1, 10 * std::min(k, 6)};
        case CANNON: return {QBUILD, type, std::min(k, 5), 30 + 10 * k, k - 1, 10 * k - 1};
        case HOTPOT: return {QBUILD, type, k, 10 * k, k - 1, 10 * k - 2};
        // Whatever type was passed, the quest made here is for SPRING, so another buildable type
        // needs a case of its own.
        default: return {QBUILD, SPRING, k, 30 + 10 * k, k, 10 * k};
    }
}

// Here k is the target as well as the scale of the rewards: k = 3 pays 40 gold, 3 gems and 30
// energy.
constexpr Quest Upgrade(ObjectType type, int k) { return {QUPGRADE, type, k, 10 + 10 * k, k, 10 * k}; }

constexpr Quest UpgradeThree(ObjectType type, int k) {
    // CANNON and HOTPOT pay the same as in Upgrade, the other types 10 gold more: at k = 2 that is
    // 30 gold against 40.
    const int baseGold = type == CANNON || type == HOTPOT ? 10 : 20;
    return {QUPGRADE3, type, k, baseGold + 10 * k, k, 10 * k};
}

// Shares QWALL with Defence; the object tells them apart, NONE here and a defence kind there. The
// first step pays only 10 energy, the second 10 gold, 3 gems and 10 energy.
constexpr Quest Wall(int k) { return {QWALL, NONE, k, 10 * (k - 1), k == 1 ? 0 : 3, 10}; }

constexpr Quest Defence(DefenceKind kind, int k) {
    // The formula alone would give 60 for the first step, which pays 50 instead; k = 2 gives 80
    // and k = 10 gives 240. Spikes do not use this value.
    const int gold = k == 1 ? 50 : 40 + 20 * k;
    switch (kind) {
        case DEFENCE_ELECTRICITY: return {QWALL, kind, k, gold, 9, 13};
        case DEFENCE_GRINDWHEEL: return {QWALL, kind, k, gold, 10, 15};
        case DEFENCE_EXPLOSIVES: return {QWALL, kind, k, gold, 11, 7};
        // Spikes have their own scale, from 40 gold, no gems and 9 energy at k = 1. A kind without
        // a case would also come out as spikes.
        default: return {QWALL, DEFENCE_SPIKES, k, 30 + 10 * k, k - 1, 8 + k};
    }
}

// Gold goes from 100 straight to 120 at the second step, then up by 10 a step. The gems equal k.
constexpr Quest Tube(int k) { return {QTUBE, NONE, k, k == 1 ? 100 : 100 + 10 * k, k}; }

/// The exception: this family goes by the row of the research table, from 0.
constexpr Quest Research(int row) {
    // The bands are tested in rising order, so each test only has to name its upper end. The row
    // goes into the object field and the target stays 0. Row 1 pays 20 gold and 12 energy, row 4
    // in the next band 40 gold and 16 energy.
    if (row <= 2) return {QRESEARCH, row, 0, 10 + 10 * row, 0, 10 + 2 * row};
    if (row <= 15) return {QRESEARCH, row, 0, 20 + 5 * row, 0, 12 + row};
    // Energy reaches its cap of 30 at row 18 and stays there for the later rows.
    if (row <= 20) return {QRESEARCH, row, 0, 80 + row, 0, std::min(12 + row, 30)};
    // These two rows have to be picked out before the last line, which would give them 100 gold
    // and a gem.
    if (row == 57 || row == 58) return {QRESEARCH, row, 0, row == 57 ? 50 : 60, 0, 30};
    return {QRESEARCH, row, 0, 100, row == 21 ? 0 : 1, 30};
}

constexpr Quest Learn(SkillId skill, int k) {
    // Fills in what the skills share: the target k, and speed-up minutes that differ between
    // skills only at the first step. Both lists hold six values, so k runs from 1 to 6. SKILL_DOGS
    // at k = 2 pays 50 gold, no gems, 20 energy and 30 minutes.
    const auto pays = [&](std::initializer_list<int> gold, int gems, int energy, int firstTime) {
        return Quest{QLEARN, skill, k, Nth(k, gold), gems, energy, Nth(k, {firstTime, 30, 30, 60, 60, 60})};
    };
    switch (skill) {
        case SKILL_ZOMBIES: return pays({10, 50, 100, 120, 150, 200}, 0, 10 * k, 0);
        case SKILL_DOGS: return pays({30, 50, 100, 120, 150, 200}, 0, 10 * k, 15);
        case SKILL_GIANT: return pays({20, 50, 100, 120, 150, 200}, 0, 10 * k, 0);
        case SKILL_HORDE: return pays({20, 50, 100, 150, 200, 250}, 0, 10 * k - 5, 0);
        case SKILL_SPEED: return pays({20, 30, 100, 120, 150, 200}, k - 1, 10 * k, 0);
        case SKILL_ARMOUR: return pays({30, 70, 100, 120, 150, 200}, k - 1, 10 * k + 5, 0);
        // Serves SKILL_STONE, SKILL_JUMP and SKILL_CLONE. Unlike the default in Build, it keeps
        // the skill that was passed in. At k = 4 it pays 250 gold, 3 gems, 40 energy and 60
        // minutes.
        default: return pays({50, 100, 200, 250, 300, 350}, k - 1, 10 * k, 15);
    }
}

/// The extra-slot skill's quests start at its third level.
constexpr Quest ExtraSlot(int level) {
    // Levels 3 to 5 become steps 1 to 3 for the rewards, while the target stays the level itself.
    // Level 4 pays 100 gold, 2 gems, 35 energy and 180 minutes.
    const int k = level - 2;
    return {QLEARN, SKILL_EXTRASLOT, level, Nth(k, {50, 100, 200}), k, 15 + 10 * k, Nth(k, {60, 180, 180})};
}

// The fields are named because the gems are left out; by position, the energy would land in their
// place. From the fourth step on the energy is 0 and the speed-up grows instead, from 60 to 360
// minutes.
constexpr Quest Beat(int k) {
    return {.type = QBEAT,
            .object = NONE,
            .needed = Nth(k, {1, 3, 5, 20, 50, 100}),
            .gold = Nth(k, {30, 40, 50, 100, 100, 100}),
            .energy = Nth(k, {2, 4, 10, 0, 0, 0}),
            .time = Nth(k, {0, 0, 30, 60, 180, 360})};
}

// The target is in seconds, from five minutes to two days. Energy is 10 and 20 for the first two
// steps, then a flat 100; the tenth step adds 120 gold and 10 gems to that.
constexpr Quest StayUnpaused(int k) {
    const int seconds = Nth(k, {300, 900, 1800, 3600, 7200, 10800, 21600, 43200, 86400, 172800});
    return {QPAUSE, NONE, seconds, 20 + 10 * k, k, k <= 2 ? 10 * k : 100};
}

// The list counts in thousands: k = 2 needs 10,000 and pays 40 gold, 10 gems and 100 energy. The
// last step, k = 11, needs 10,000,000, which still fits an int.
constexpr Quest Kill(int k) {
    return {.type = QKILL,
            .object = NONE,
            .needed = 1000 * Nth(k, {1, 10, 100, 500, 1000, 2000, 3000, 4000, 5000, 8000, 10000}),
            .gold = 20 + 10 * k,
            .gems = Nth(k, {1, 10, 12, 14, 16, 18, 20, 22, 24, 26, 30}),
            .energy = Nth(k, {10, 100, 200, 300, 400, 500, 1000, 2000, 4000, 5000, 10000}),
            .time = Nth(k, {0, 0, 30, 30, 60, 60, 60, 180, 180, 180, 360})};
}

// Pays gems and speed-up minutes but no gold or energy. The tenth step needs 100 and pays 100 gems
// and 720 minutes.
constexpr Quest Difficulty(int k) {
    return {QDIFFICULTY, NONE, 10 * k, 0, 10 * k, 0, Nth(k, {15, 30, 60, 60, 60, 180, 180, 360, 360, 720})};
}

}  // namespace

// clang-format off
constinit std::array<Quest, NUMQUESTS> quests = std::to_array({
    Build(MINTER, 1), Build(RESEARCHER, 1), Research(0), Build(SAM, 1), Research(1),
    Build(SNIPER, 1), Research(4), Build(MACHINEGUN, 3), Build(SNIPER, 2), Research(6),
    Build(ARENA, 1), Learn(SKILL_HORDE, 1), Learn(SKILL_SPEED, 1), Learn(SKILL_ZOMBIES, 1), Beat(1),
    Research(5), Research(2), Wall(1), Research(3), Build(HOTPOT, 1),
    Build(MACHINEGUN, 4), Upgrade(MINTER, 1), Build(SNIPER, 3), Research(57), Build(LOGTHROWER, 1),
    Beat(2), Learn(SKILL_GIANT, 1), Research(7), Build(MACHINEGUN, 5), Build(LOGTHROWER, 2),
    Upgrade(MACHINEGUN, 1), UpgradeThree(MACHINEGUN, 1), Tube(1), Upgrade(SNIPER, 1), Build(MACHINEGUN, 6),
    Beat(3), Learn(SKILL_ARMOUR, 1), Wall(2), Defence(DEFENCE_SPIKES, 1), Research(12),
    ExtraSlot(3), Defence(DEFENCE_EXPLOSIVES, 1), Learn(SKILL_HORDE, 2), Research(9), Upgrade(MINTER, 2),
    Build(SNIPER, 4), UpgradeThree(SNIPER, 1), Research(10), Build(SPRING, 1), Defence(DEFENCE_ELECTRICITY, 1),
    Upgrade(MACHINEGUN, 2), Upgrade(SNIPER, 2), Research(11), Build(MACHINEGUN, 7), Defence(DEFENCE_GRINDWHEEL, 1),
    Research(8), Build(SAM, 2), UpgradeThree(MACHINEGUN, 2), Defence(DEFENCE_SPIKES, 2), Learn(SKILL_DOGS, 1),
    UpgradeThree(SNIPER, 2), Upgrade(SPRING, 1), Research(13), Build(SPRING, 2), ExtraSlot(4),
    Defence(DEFENCE_EXPLOSIVES, 2), Tube(2), Research(14), Upgrade(MINTER, 3), Learn(SKILL_STONE, 1),
    Build(SNIPER, 5), Upgrade(SAM, 1), Defence(DEFENCE_ELECTRICITY, 2), Research(15), Build(CANNON, 1),
    Upgrade(SNIPER, 3), Learn(SKILL_JUMP, 1), Upgrade(SAM, 2), Defence(DEFENCE_GRINDWHEEL, 2), Research(16),
    Build(HOTPOT, 2), Upgrade(HOTPOT, 1), Upgrade(MACHINEGUN, 3), Build(MACHINEGUN, 8), Research(17),
    Learn(SKILL_CLONE, 1), Research(18), UpgradeThree(SNIPER, 3), Build(SPRING, 3), UpgradeThree(SPRING, 1),
    UpgradeThree(MACHINEGUN, 3), Research(19), Build(CANNON, 2), Upgrade(CANNON, 1), Build(CANNON, 3),
    Upgrade(SPRING, 2), Upgrade(MINTER, 4), Defence(DEFENCE_ELECTRICITY, 3), Research(20), UpgradeThree(CANNON, 1),
    Wall(3), Research(21), Build(SNIPER, 6), Learn(SKILL_GIANT, 2), Tube(3),
    Research(22), Build(HOTPOT, 3), Upgrade(SNIPER, 4), Defence(DEFENCE_GRINDWHEEL, 3), Upgrade(CANNON, 2),
    Defence(DEFENCE_SPIKES, 3), Upgrade(HOTPOT, 2), Research(23), Defence(DEFENCE_EXPLOSIVES, 3), Build(SAM, 3),
    UpgradeThree(SAM, 1), Wall(4), UpgradeThree(HOTPOT, 1), Research(24), Upgrade(SAM, 3),
    Build(MINTER, 3), Defence(DEFENCE_ELECTRICITY, 4), UpgradeThree(MINTER, 1),
    UpgradeThree(MINTER, 2), Upgrade(SPRING, 3),
    Defence(DEFENCE_SPIKES, 4), UpgradeThree(MINTER, 3), Research(25), Upgrade(HOTPOT, 3), UpgradeThree(SAM, 2),
    Upgrade(CANNON, 3), ExtraSlot(5), Upgrade(MINTER, 5), Defence(DEFENCE_GRINDWHEEL, 4), UpgradeThree(HOTPOT, 2),
    Research(26), Defence(DEFENCE_EXPLOSIVES, 4), Research(27), Build(CANNON, 4), Defence(DEFENCE_ELECTRICITY, 5),
    Tube(4), Research(28), Build(MACHINEGUN, 9), Defence(DEFENCE_SPIKES, 5), Wall(5),
    Research(29), Wall(6), UpgradeThree(SPRING, 2), Research(30), Defence(DEFENCE_EXPLOSIVES, 5),
    Research(31), Learn(SKILL_ZOMBIES, 2), Wall(7), Upgrade(SPRING, 4), Defence(DEFENCE_GRINDWHEEL, 5),
    Defence(DEFENCE_SPIKES, 6), Upgrade(HOTPOT, 4), UpgradeThree(MINTER, 4), Research(32), Build(HOTPOT, 4),
    Upgrade(MACHINEGUN, 4), Wall(8), UpgradeThree(SAM, 3), Research(33), Build(SNIPER, 7),
    UpgradeThree(MACHINEGUN, 4), Upgrade(CANNON, 4), UpgradeThree(CANNON, 2), Defence(DEFENCE_ELECTRICITY, 6), Wall(9),
    Research(34), Build(CANNON, 5), Defence(DEFENCE_SPIKES, 7), Wall(10), Research(35),
    Defence(DEFENCE_GRINDWHEEL, 6), Research(36), UpgradeThree(SPRING, 3), Defence(DEFENCE_EXPLOSIVES, 6), Research(37),
    UpgradeThree(SNIPER, 4), Defence(DEFENCE_ELECTRICITY, 7), Upgrade(SAM, 4), Research(38), UpgradeThree(HOTPOT, 3),
    Research(39), Defence(DEFENCE_SPIKES, 8), Research(40), Defence(DEFENCE_GRINDWHEEL, 7), Research(41),
    Build(HOTPOT, 5), Defence(DEFENCE_EXPLOSIVES, 7), Research(42), Defence(DEFENCE_ELECTRICITY, 8), Tube(5),
    Research(43), Build(SPRING, 4), Defence(DEFENCE_SPIKES, 9), Research(44), Defence(DEFENCE_GRINDWHEEL, 8),
    Research(45), Learn(SKILL_JUMP, 2), UpgradeThree(MINTER, 5), Upgrade(MACHINEGUN, 5), UpgradeThree(CANNON, 3),
    Build(SNIPER, 8), Research(46), Defence(DEFENCE_EXPLOSIVES, 8), Research(47), UpgradeThree(HOTPOT, 4),
    Upgrade(SNIPER, 5), Defence(DEFENCE_ELECTRICITY, 9), Research(48), Build(SAM, 4), Research(49),
    Defence(DEFENCE_GRINDWHEEL, 9), Research(50), Upgrade(HOTPOT, 5),
    UpgradeThree(SPRING, 4), Defence(DEFENCE_EXPLOSIVES, 9),
    Research(51), UpgradeThree(SAM, 4), Upgrade(SAM, 5), Upgrade(CANNON, 5), Defence(DEFENCE_SPIKES, 10),
    UpgradeThree(CANNON, 4), Research(52), Learn(SKILL_JUMP, 3), UpgradeThree(MACHINEGUN, 5), Upgrade(SPRING, 5),
    Defence(DEFENCE_ELECTRICITY, 10), Research(53), Learn(SKILL_ZOMBIES, 3),
    UpgradeThree(SNIPER, 5), Defence(DEFENCE_EXPLOSIVES, 10),
    UpgradeThree(CANNON, 5), Research(54), Learn(SKILL_HORDE, 3), UpgradeThree(SAM, 5), UpgradeThree(HOTPOT, 5),
    Research(55), Defence(DEFENCE_GRINDWHEEL, 10), UpgradeThree(SPRING, 5), Research(56), Research(58),
    Research(59), Upgrade(LOGTHROWER, 1), Upgrade(LOGTHROWER, 2), Upgrade(LOGTHROWER, 3), Upgrade(LOGTHROWER, 4),
    Upgrade(LOGTHROWER, 5), Build(MACHINEGUN, 10), Build(CANNON, 6), Build(MACHINEGUN, 11), Build(MACHINEGUN, 12),
    Build(SNIPER, 9), Build(SNIPER, 10), Learn(SKILL_ZOMBIES, 4), Learn(SKILL_ZOMBIES, 5), Learn(SKILL_ZOMBIES, 6),
    Learn(SKILL_DOGS, 2), Learn(SKILL_DOGS, 3), Learn(SKILL_DOGS, 4), Learn(SKILL_DOGS, 5), Learn(SKILL_DOGS, 6),
    Learn(SKILL_GIANT, 3), Learn(SKILL_GIANT, 4), Learn(SKILL_GIANT, 5), Learn(SKILL_GIANT, 6), Learn(SKILL_HORDE, 4),
    Learn(SKILL_HORDE, 5), Learn(SKILL_HORDE, 6), Learn(SKILL_SPEED, 2), Learn(SKILL_SPEED, 3), Learn(SKILL_SPEED, 4),
    Learn(SKILL_SPEED, 5), Learn(SKILL_SPEED, 6), Learn(SKILL_STONE, 2), Learn(SKILL_STONE, 3), Learn(SKILL_STONE, 4),
    Learn(SKILL_STONE, 5), Learn(SKILL_STONE, 6), Learn(SKILL_JUMP, 4), Learn(SKILL_JUMP, 5), Learn(SKILL_JUMP, 6),
    Learn(SKILL_ARMOUR, 2), Learn(SKILL_ARMOUR, 3), Learn(SKILL_ARMOUR, 4),
    Learn(SKILL_ARMOUR, 5), Learn(SKILL_ARMOUR, 6),
    Learn(SKILL_CLONE, 2), Learn(SKILL_CLONE, 3), Learn(SKILL_CLONE, 4), Learn(SKILL_CLONE, 5), Learn(SKILL_CLONE, 6),
    Beat(4), Beat(5), Beat(6), Tube(6), Tube(7),
    Tube(8), Tube(9), Tube(10), StayUnpaused(1), StayUnpaused(2),
    StayUnpaused(3), StayUnpaused(4), StayUnpaused(5), StayUnpaused(6), StayUnpaused(7),
    StayUnpaused(8), StayUnpaused(9), StayUnpaused(10), Kill(1), Kill(2),
    Kill(3), Kill(4), Kill(5), Kill(6), Kill(7),
    Kill(8), Kill(9), Kill(10), Kill(11), Difficulty(1),
    Difficulty(2), Difficulty(3), Difficulty(4), Difficulty(5), Difficulty(6),
    Difficulty(7), Difficulty(8), Difficulty(9), Difficulty(10),
});
// clang-format on

}  // namespace Passive
