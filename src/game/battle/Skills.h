#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"
#include "rules/None.h"

// Aiming and placing the attack skills.
namespace Passive {

/// Slots for attack skills that a new account has.
inline constexpr int INITSLOTS = 3;
inline int numSlots = INITSLOTS;
inline std::vector<int> attackSkills(INITSLOTS, NONE);       ///< The skill in each slot; kept on the device.
inline std::vector<float> attackCooldowns(INITSLOTS, NONE);  ///< When each slot may be used again.
inline int selectedSkill = NONE;                             ///< The slot being aimed.

/// The most zombies that one skill can take at once.
inline constexpr int MAXAFFECTED = 100;
/// The most turrets that one skill can take at once, and that an EMP chip can jam.
inline constexpr int MAXSELECTEDTURRETS = 99;

// Canvas units.
inline constexpr int STEP = 90;  ///< between two skill slots

}  // namespace Passive

// The player's skills: their levels, and learning the next one. What never changes about a skill is in
// `Rules::GetSkillInfo`; the prices come with the server's price table.
namespace Arena {

/// Each skill's level, by SkillId: 0 for an attack skill not learnt yet, 1 for a passive skill that is not raised.
inline std::array<int, NUMSKILLS> skillLevels{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};

// The skill being learnt. Only one at a time.
inline int upgradingSkill = NONE;
inline int upgradeTime = 0;  ///< Seconds that the whole learning takes; 0 for an instant one.
// When it is ready (`readyTime`, on the engine's clock) is declared with the attack mode.

/// Radius of the EMP's target circle for the skill's own level; the other skills' circles never change.
inline float empArea = 5;

/// A raise above this many seconds is announced by a reminder for when it is done.
inline constexpr int NOTIFYLEARNING = 54000;

constexpr bool IsSkill(int skill) { return skill >= 0 && skill < NUMSKILLS; }
/// Whether the skill is one of the two that are never placed.
bool IsPassive(int skill);
/// The top level of a skill: 6 for an attack skill, 15 and 5 for the passive ones.
int TopLevel(int skill);
/// Below its top level.
bool CanBeRaised(int skill);
/// The base's difficulty is high enough for the skill's next level.
bool RequirementMet(int skill);
/// The difficulty that the next level needs.
int Requirement(int skill);
/// The mana that the next level costs, or nothing before the price table has been applied.
std::optional<int> NextPrice(int skill);
/// The EMP's radius at a level of the attacker, as a recorded attack must use it.
float EMPArea(int level);

/// Starts the raise that the server has charged for: the clock runs by its price, and the hall shows it.
void StartUpgrading(int skill);
/// The raise under way in a loaded base: `secondsLeft` from `theTime`.
void RestoreLearning(int skill, int secondsLeft, float theTime);
/// Ends the raise under way: one level up, and the news of it, once per skill and level.
void UpgradeSkill();
/// Ends the raise under way at once, for the gems the server has taken. Nothing when it has already ended.
void QuickFinish();

/// The gems that a title fight's wait costs at the player's rank.
int GetRefreshGems();
/// How far to move a price text left for its number of digits: `amount` per digit past the first, five at most.
int GetOffset(int num, int amount);

/// Applies the passive skills before an attack: the zombies' wall damage, the number of slots, and slots that are
/// all ready. A slot that holds a skill not learnt empties them all.
void ValidateSavedSkills();
/// Sizes the EMP's circle for its level.
void SetEMPArea();

}  // namespace Arena
