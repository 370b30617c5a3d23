#pragma once

#include "engine/Math.h"
#include "rules/None.h"

// Aiming and placing the attack skills.
namespace Passive {

/// Slots for attack skills that a new account has.
inline constexpr int INITSLOTS = 3;
inline int numSlots = INITSLOTS;
inline int selectedSkill = NONE;  ///< The slot being aimed.

/// The most zombies that one skill can take at once.
inline constexpr int MAXAFFECTED = 100;
/// The most turrets that one skill can take at once, and that an EMP chip can jam.
inline constexpr int MAXSELECTEDTURRETS = 99;

// Canvas units.
inline constexpr int STEP = 90;                         ///< between two skill slots
inline constexpr Rect cancelButton{260, 520, 500, 70};  ///< while a skill is being aimed

}  // namespace Passive
