#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "rules/BattleVideo.h"
#include "rules/None.h"

class Zombie;

namespace Passive {

inline bool selectingArea = false;  ///< An attack skill is being aimed.
inline bool placingSkill = false;   ///< An attack skill follows the finger.

/// The attack mode and its time limit.
void AttackUpdate();
inline float battleEndTime = 0.0f;  ///< On the engine's clock.
inline bool iWon = false;           ///< The attacking side won.
inline bool surrendered = false;    ///< The attacker gave up before the time ran out.
inline float battleStart = NONE;    ///< When "GO!" was shown, on the engine's clock; NONE while no battle runs.
inline std::vector<Rules::SkillUse> battleSkills;  ///< The attack log: every skill deployed, in order.

// What the skill being deployed acts on: the zombies and the turrets inside its area.
inline std::vector<Zombie*> affectedZombies;
inline std::vector<Object*> selectedTurrets;
inline std::vector<int> selectedTurretTypes;

/// Everything that an attack or its replay has put on the map, for `ClearAttackObjects` to take away.
inline std::vector<Ref<Object>> attackObjects;
inline Template empDecal;  ///< The marker over a turret that an EMP jams.

/// Puts a skill to work at a ground point (x, z), at a level.
void DeploySkill(int skill, Vec2 point, int level);
/// The guide lines of the skills that are aimed or still on their way.
void FloorLines();
/// The battle clock, `yOffset` canvas units down.
void ShowBattleTime(int yOffset);

/// Ends the player's attack on another base with that result.
void EndBattle(bool win);
/// Takes away everything that an attack has put on the map.
void ClearAttackObjects();

/// Leaves a visited or attacked base for the own one, and reopens the list that the visit started from.
void BackToArena(bool choosing, bool deliverRewards, bool watchedReplay);

/// Plays a recorded attack on the own base back on the replay clock.
void BattleReplayUpdate();

}  // namespace Passive

namespace Arena {

inline bool interacting = false;  ///< The battle hall's window is open.
inline float readyTime = 0.0f;    ///< When the skill being learnt is ready.

void Interact(bool open);

}  // namespace Arena
