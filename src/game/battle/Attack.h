#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "rules/BattleRules.h"
#include "rules/BattleVideo.h"
#include "rules/None.h"

// The attack on another player's base: its count-down, its clock, aiming and placing skills, and the log of every
// skill placed, from which the defender's game plays the attack again.
namespace Passive {

inline constexpr int BATTLEDURATION = Rules::BATTLEDURATION;

inline bool selectingArea = false;     ///< The skill being aimed shows a target circle.
inline bool placingSkill = false;      ///< The pointer is held while a skill is selected.
inline float placingSkillTime = 0;     ///< When the pointer last went down with a skill selected.
inline bool overCancelButton = false;  ///< The pointer was over the skills bar's cancel zone in the last pass.
inline float buttonFlash = 0;          ///< 0 to 1 and back every two seconds while the pointer is held.
inline Vec3 skillLoc;                  ///< The last point of the ground under the held pointer.

inline bool attackInitialized = false;  ///< The start of the attack under way has run.
inline float battleStart = NONE;        ///< Engine time of "GO!"; `NONE` before it and after the end.
inline std::string countDown;           ///< "Get Ready!", "3", "2", "1", "GO!", or "" when nothing shows.
inline float countDownSetTime = 0;      ///< When `countDown` last changed.

inline float battleEndTime = 0.0f;  ///< On the engine's clock.
inline bool iWon = false;           ///< The attacking side won.
inline bool surrendered = false;    ///< A lost attack was given up rather than timed out.
inline bool confirmSurrender = false;

/// The attack log: each skill placed, in order. Its text form is the battle video's.
inline std::vector<Rules::SkillUse> battleSkills;

/// What the attack has put on the map that must go when it ends: guide lines, markers, decals, clouds, chips.
inline std::vector<Ref<Object>> attackObjects;

/// The start of an attack once the fight is granted: the slots are stored, the random streams start afresh, the log
/// is emptied and the count-down begins.
void StartAttack();

/// "Get Ready!", "3", "2", "1", "GO!": starts the battle clock at "GO!".
Routine CountDown();

/// The attack mode and its time limit, once a frame after the simulation tick.
void AttackUpdate();

/// Appends one placed skill to the attack log.
void SaveSkill(int skillType, Vec2 coords, float time, int skillLevel);

/// Ends the player's attack on another base with that result.
void EndBattle(bool win);
/// Takes away everything that an attack has put on the map, and ends its streams, clouds, chip and boosts.
void ClearAttackObjects();

/// Leaves a visited or attacked base for the own one, and reopens the list that the visit started from.
void BackToArena(bool choosing, bool deliverRewards, bool watchedReplay);

/// Plays a recorded attack on the own base back on the replay clock.
void BattleReplayUpdate();

}  // namespace Passive

namespace Arena {

inline bool interacting = false;  ///< The battle hall's window is open.
inline float readyTime = 0.0f;    ///< When the skill being learnt is ready.

inline bool canFight = false;      ///< The server has granted the fight, or none was needed.
inline float saveRequestTime = 0;  ///< Engine time of the next fight request; `NONE` for none.
inline int saveCalls = 0;          ///< Fight requests since the last grant.

}  // namespace Arena
