#pragma once

// The read-outs of a battle on the battle-road screens.
namespace Passive {

inline int draggingSkill = -1;  ///< The slot being dragged to another while the skills are edited; -1 for none.
inline float clickStart = 0;    ///< When a slot was last tapped: the picker grows from then.
inline float dragStart = 0;     ///< When the pointer last went down.

/// The row of skill slots at the bottom of the screen: edited before an attack, tapped to pick the skill to aim
/// during one, and only a cancel zone while a skill is being placed.
void BattleSkillsGUI();

/// The seconds left of the attack, blinking red in the last ten. A replay shows it `yOffset` lower.
void ShowBattleTime(int yOffset);

}  // namespace Passive
