/*
 * Holds the fixed skill table and the formulas for skill prices, learning times and battle
 * rewards. GetSkillInfo hands out rows of one shared table, whose cooldown field decides how
 * levels map to effects and costs. Money and mana share the Reward formula, after IsSpentReject
 * has sorted out practice bases that no longer pay.
 */
#include "rules/BattleRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "rules/None.h"
#include "rules/Numbers.h"

namespace Rules {
namespace {

constexpr int INSTANTBELOW = 25;  // mana
// The exponent applied to the mana cost. A cost of 24 is learned at once, while 25 already takes
// about 502 seconds: 25 to the power 1.65 is about 202, plus the base of 300.
constexpr float TIMEMULT = 1.65f;
constexpr float BASELEARNINGTIME = 300;
constexpr float TITLEFIGHTBONUS = 1.3f;

// GetSkillInfo indexes the rows by skill id, so their order has to follow the ids. The length of a
// row's effects sets its top level: six entries give an attack skill levels up to 6, but a passive
// one only up to 5, as its entry 0 is no level of its own.
std::array<SkillInfo, NUMSKILLS> MakeSkillTable() {
    // clang-format off
    return {{
        {"Zombies", 30, NONE, {0, 0, 0, 0, 0, 49}, {"6s", "5s", "4s", "3s", "2s", "1s"}, "intervals",
         "Deploy a constant stream of Zombies from the chosen map edge."},
        {"Horde", 30, NONE, {0, 0, 0, 0, 0, 50}, {"18", "20", "25", "30", "40", "50"}, "zombies",
         "Sends a Zombie Horde from the chosen map edge."},
        {"Accelerate", 30, 8, {0, 0, 0, 0, 0, 52}, {"2.2", "2.4", "2.6", "2.8", "3.0", "3.2"}, "secs",
         "Causes the Target Zombie to run fast for a period of time."},
        {"Giant", NONE, NONE, {1, 5, 5, 5, 5, 51}, {"30s", "25s", "20s", "18s", "15s", "10s"}, "cooldown",
         "Sends a Zombie Giant from the chosen map edge."},
        {"Wall-Jump", NONE, 4, {7, 7, 7, 7, 7, 58}, {"30s", "25s", "20s", "18s", "15s", "10s"}, "cooldown",
         "Lets the Zombies in the Target Area jump the wall."},
        {"Armour", 30, 5, {8, 8, 8, 8, 8, 59}, {"20%", "30%", "40%", "50%", "60%", "70%"}, "speed",
         "Gives Armour Plating to Zombies in the Target Area."},
        {"Clone", 30, 7, {9, 9, 9, 9, 9, 57}, {"2", "4", "6", "8", "9", "10"}, "zombies",
         "Clones up to a given number of Zombies from within the Target Area."},
        {"Dogs", 30, NONE, {10, 10, 10, 10, 10, 53}, {"3", "4", "6", "8", "9", "10"}, "dogs",
         "Sends a Zombie Dog pack from the chosen map edge."},
        {"Petrify", 30, NONE, {15, 15, 15, 15, 15, 54}, {"50x", "80x", "100x", "150x", "200x", "300x"}, "stronger",
         "Turns the Target Zombie to stone, soaking huge damage!"},
        {"Smokescreen", 30, 4.5f, {25, 25, 25, 25, 25, 55}, {"50%", "60%", "70%", "80%", "90%", "100%"}, "cover",
         "Covers Zombies with a cloud of smoke, causing most bullets to miss."},
        {"EMP", 30, 5, {35, 35, 35, 35, 35, 56}, {"5m", "6m", "7m", "8m", "9m", "10m"}, "range",
         "Attracts Zombies to disable turrets with an electromagnetic pulse."},
        {"Big-Biceps", PASSIVE, NONE, {0, 10, 12, 14, 18, 20, 22, 24, 28, 30, 33, 36, 40, 45, 50, 55},
         {"0", "10", "12", "14", "16", "18", "20", "22", "25", "30", "35", "40", "45", "50", "55", "60"}, "damage",
         "Permanently increases your Attack Zombies' Wall Damage."},
        {"Extra-Slot", PASSIVE, NONE, {0, 12, 12, 20, 35}, {"0", "3", "4", "5", "6", "7"}, "slots",
         "Take more skills into battle with an Extra Slot."},
    }};
    // clang-format on
}

/// Once the practice is over its bases stay on the list, but are not worth farming.
bool IsSpentReject(Stakes stakes) { return stakes.opponentTitle == 0 && stakes.rejectWins >= PRACTICEWINS; }

float Reward(Stakes stakes, int perTitle, float mult) {
    float reward = static_cast<float>((stakes.opponentTitle + 1) * perTitle) * mult;
    if (stakes.ownTitle < stakes.opponentTitle) reward *= TITLEFIGHTBONUS;
    return std::ceil(reward);
}

}  // namespace

float SkillInfo::Effect(int level) const {
    const std::string_view text = effects[IsPassive() ? level : level - 1];
    float value = 0;
    // Parsing stops at the first character that is not part of the number, so "100x" gives 100 and
    // the unit needs no stripping. An attack skill must not be asked for level 0, which would
    // index entry -1.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Giant has `NONE` here, so at level 2 its effect "25s" becomes a wait of 25 seconds.
int SkillInfo::Cooldown(int level) const { return cooldown == NONE ? static_cast<int>(Effect(level)) : cooldown; }

const SkillInfo& GetSkillInfo(int skill) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The index is not checked: `skill` must be a valid id.
    static const std::array<SkillInfo, NUMSKILLS> table = MakeSkillTable();
    return table[skill];
}

int SkillCost(int skill, int level, std::span<const int> costs) {
    // An attack skill's row is indexed by the level it leaves, a passive one's by the level it
    // reaches: going from 1 to 2 reads entry 1 for the former and entry 2 for the latter.
    return costs[GetSkillInfo(skill).IsPassive() ? level + 1 : level];
}

int LearningTime(int cost) {
    if (cost < INSTANTBELOW) return 0;
    return ToInt(std::pow(static_cast<float>(cost), TIMEMULT) + BASELEARNINGTIME);
}

int RefreshTitleCost(int title, std::span<const int> prices) {
    // Ranks beyond the row pay its last price. The row must not be empty, or size() - 1 would wrap
    // round.
    return prices[std::min(static_cast<size_t>(title), prices.size() - 1)];
}

int64_t MoneyReward(Stakes stakes, int perTitle, float mult) {
    return IsSpentReject(stakes) ? 1 : ToInt64(Reward(stakes, perTitle, mult));
}

int ManaReward(Stakes stakes, int perTitle, float mult) {
    return IsSpentReject(stakes) ? 0 : ToInt(Reward(stakes, perTitle, mult));
}

bool IsNextReject(std::string_view name, int rejectWins) {
    if (name == DUMMYREJECT) return rejectWins == 0;
    // With 2 wins only "reject3" counts, so beating an earlier base again does not advance the
    // phase.
    return name == fmt::format("{}{}", REJECTNAME, rejectWins + 1);
}

}  // namespace Rules
