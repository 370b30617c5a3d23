#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"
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
inline constexpr int STEP = 90;                         ///< between two skill slots
inline constexpr Rect cancelButton{260, 520, 500, 70};  ///< while a skill is being aimed

}  // namespace Passive

namespace Arena {

/// Each skill's level, by SkillId: 0 for an attack skill not learnt yet, 1 for a passive skill that is not raised.
inline std::array<int, NUMSKILLS> skillLevels{};

}  // namespace Arena
