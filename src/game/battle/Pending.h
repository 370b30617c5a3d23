#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "game/battle/Skills.h"
#include "rules/BattleVideo.h"
#include "rules/None.h"

class Turret;
class Zombie;

// What the end of a battle and its replay use of the attack mode and the hall's windows, declared here until those
// are built beside them.
namespace Passive {

inline float battleStart = NONE;                   ///< Engine time of "GO!"; `NONE` before it and after the end.
inline bool surrendered = false;                   ///< A lost attack was given up rather than timed out.
inline std::vector<Rules::SkillUse> battleSkills;  ///< The attack log: each skill placed, in order.
inline std::vector<Ref<Object>> attackObjects;     ///< What the attack has put on the map that must go when it ends.

inline std::array<Zombie*, MAXAFFECTED> affectedZombies{};
inline int affected = 0;
inline std::array<Turret*, MAXSELECTEDTURRETS> selectedTurrets{};
inline std::array<int, MAXSELECTEDTURRETS> selectedTurretTypes{};
inline int numSelectedTurrets = 0;

inline Template empDecal;  ///< Hovers over a turret that an EMP jams.
inline std::array<Ref<Object>, MAXSELECTEDTURRETS> empDecals;
inline int numEmpDecals = 0;

/// The radius of a skill's target circle at a level, or `NONE`.
float SkillArea(int skill, int level);
/// Fills `affectedZombies` or, for an EMP, `selectedTurrets` with what lies inside the skill's area.
void GatherSkillTargets(int skill, Vec2 point, int level);
/// Puts a skill into effect at a ground point on the targets gathered for it.
bool DeploySkill(int skillType, Vec2 coords, int skillLevel);
/// The guide lines of the skills on their way.
void FloorLines();
/// The battle clock, `yOffset` canvas units down.
void ShowBattleTime(int yOffset);

}  // namespace Passive

namespace Arena {

inline bool canFight = false;      ///< The server has granted the fight, or none was needed.
inline float saveRequestTime = 0;  ///< Engine time of the next fight request; `NONE` for none.
inline int saveCalls = 0;          ///< Fight requests since the last grant.
inline float rankAnimStart = 0;    ///< When the hall's rank-up flourish began.

}  // namespace Arena
