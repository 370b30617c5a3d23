#pragma once

#include "rules/None.h"

/// The tutorial: one step number, advanced by watching the game, and the gates that unlock the interface as it goes.
namespace Objectives {

/// The first step that survives a reload. Up to it nothing is synced, and a reload replays the intro.
inline constexpr int MINSAVEOBJECTIVE = 13;

inline int objective = NONE;     ///< The step; below 0 during the intro. Kept in the save record.
inline bool complete = false;    ///< Set by the first load that finds the tutorial finished.
inline float changeTime = 0.0f;  ///< A moment noted by one step for a later one to wait on.
inline bool popupGuard = false;  ///< A tap outside the wall window must not close it.

// The gates.
inline bool canSelect = false;
inline bool canDragCamera = false;
inline bool canSeeShop = false;
inline bool canSeeGems = false;
inline bool canSeeMoney = false;
inline bool canPause = false;
inline bool forceShowPause = false;  ///< The pause button shows although the game is paused; pressing it clears this.
inline bool canSeePlayTime = false;
inline bool canSeeDifficulty = false;
inline bool canSpawnZombies = false;
inline bool canSeeInfo = false;
inline bool canSeeBonus = false;
inline bool canCompleteQuests = false;
inline bool canCheckTips = false;
inline bool canBuyWall = false;
inline bool canSeeSpeeds = false;
inline bool canSeePotions = false;

/// Resets the whole game to a fresh base, with the gates closed.
void ResetVariables();

/// Starts the intro, which hands over to the first step.
void NewGame();

/// Resumes at the checkpoint that the loaded base has reached, and opens the gates that come before it.
void LoadObjective();

void CompleteObjectives();

}  // namespace Objectives
