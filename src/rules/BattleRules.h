#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "rules/Ids.h"

// What the game and the server must agree on about skills, ranks and the spoils of a battle.
namespace Rules {

inline constexpr int BATTLEDURATION = 120;     ///< Seconds from "GO!" to the time-out.
inline constexpr int MAXTITLE = 20;            ///< The top rank. Rank 0 belongs to the practice bases.
inline constexpr int MAXNAME = 12;             ///< The longest arena name, in characters.
inline constexpr int PRACTICEWINS = 4;         ///< Wins that end the practice phase.
inline constexpr int NAMECHANGEPRICE = 500;    ///< Gems. The first name is free.
inline constexpr int TITLEFIGHTRESET = 86400;  ///< Seconds from the start of one title fight to the next.

/// Seconds of the count-down, from the start of an attack to "GO!".
inline constexpr int COUNTDOWNSECONDS = 5;

/// The wait for the next title fight, counted from the end of the last.
inline constexpr int TITLEFIGHTWAIT = TITLEFIGHTRESET - BATTLEDURATION;

/// The practice bases are this, followed by 1 to 5.
inline constexpr std::string_view REJECTNAME = "reject";
/// A base that the player has picked to stand in for the first practice base.
inline constexpr std::string_view DUMMYREJECT = "Dummy Reject";

/// The cooldown of a skill that is never placed.
inline constexpr int PASSIVE = -2;

/// What never changes about a skill. An attack skill runs from level 0 (not learned) to 6, and level L has effect
/// L - 1. A passive skill starts at level 1, and level L has effect L.
struct SkillInfo {
    std::string_view name;                  ///< Also the style of its icon.
    int cooldown;                           ///< Seconds; `NONE` when the effect is the cooldown; or `PASSIVE`.
    float area;                             ///< Radius of the target circle, or `NONE`.
    std::vector<int> difficultyReq;         ///< Entry L is the difficulty needed to leave level L.
    std::vector<std::string_view> effects;  ///< As shown to the player: "4s", "25", "60%".
    std::string_view effectText;            ///< The word shown after the effect.
    std::string_view description;

    bool IsPassive() const { return cooldown == PASSIVE; }
    int StartLevel() const { return IsPassive() ? 1 : 0; }
    int TopLevel() const { return static_cast<int>(effects.size()) - StartLevel(); }
    /// The difficulty needed to raise the skill from `level`.
    int Requirement(int level) const {
        const auto at = static_cast<size_t>(std::max(level, 0));
        return at < difficultyReq.size() ? difficultyReq[at] : difficultyReq.back();
    }

    /// The number in the effect of a level from 1 to the top: 4 for "4s".
    float Effect(int level) const;
    /// Seconds that a battle slot waits after this skill was placed at that level.
    int Cooldown(int level) const;
};

const SkillInfo& GetSkillInfo(int skill);

/// The mana that takes a skill from `level` to the next, out of the skill's row of the price table.
int SkillCost(int skill, int level, std::span<const int> costs);

/// Seconds that a raise of that price takes. Cheap ones take none.
int LearningTime(int cost);

/// The gems that bring the next title fight forward, out of the price table's row.
int RefreshTitleCost(int title, std::span<const int> prices);

/// One side of a battle's stakes, as they stood before it was fought.
struct Stakes {
    int opponentTitle;
    int ownTitle;
    int rejectWins;
};

/// The spoils of a win. `perTitle` comes from the price table, `mult` is drawn when the opponent is listed.
int64_t MoneyReward(Stakes stakes, int perTitle, float mult);
int ManaReward(Stakes stakes, int perTitle, float mult);

/// Whether a win over that opponent takes the practice phase a step on: only the next base in order does.
bool IsNextReject(std::string_view name, int rejectWins);

}  // namespace Rules
