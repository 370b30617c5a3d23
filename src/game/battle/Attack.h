#pragma once

#include "rules/None.h"

namespace Passive {

inline bool selectingArea = false;  ///< An attack skill is being aimed.
inline bool placingSkill = false;   ///< An attack skill follows the finger.

/// The attack mode and its time limit.
void AttackUpdate();
inline float battleEndTime = 0.0f;  ///< On the engine's clock.
inline bool iWon = false;           ///< The attacking side won.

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

inline bool interacting = false;   ///< The battle hall's window is open.
inline float readyTime = 0.0f;     ///< When the skill being learnt is ready.
inline int upgradingSkill = NONE;  ///< The skill being learnt, or NONE.

void Interact(bool open);

}  // namespace Arena
