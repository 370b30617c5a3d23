#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "rules/None.h"

namespace Passive {

inline constexpr float MAXDIFFICULTY = 100.0f;

// The difficulty at which each kind of zombie starts to come.
inline constexpr int UNLOCK_GIANT = 3;
inline constexpr int UNLOCK_GOLD = 5;
inline constexpr int UNLOCK_DOG = 9;
inline constexpr int UNLOCK_KNIGHTS = 12;
inline constexpr int UNLOCK_BLOOD = 15;
inline constexpr int UNLOCK_LADDERS = 20;
inline constexpr int UNLOCK_SHAMAN = 25;
inline constexpr int UNLOCK_CHEETAH = 30;

inline int difficulty = 1;
inline float nextDifficultyTime = NONE;  ///< On the engine's clock, or the fixed one while that runs; NONE if stopped.

/// A level whose new-enemy window waits for the player to finish placing, upgrading or looking at a building.
inline int pendingEnemy = NONE;

inline int unlockedResearch = NONE;  ///< A research row that a step has unlocked and that is yet to be announced.

inline std::vector<Vec3> upgradableTurrets;  ///< Where the objects stand that became upgradable at this level.
inline bool upgradesShown = false;           ///< There are none, or the player has looked.

/// One reading of the difficulty clock, live or in a catch-up. It takes one step at most.
void DifficultyUpdate();

/// How long the level above `level` lasts, in seconds: the wait from the step up from `level` to the next step.
int DifficultyInterval(int level);

// The count-down on the difficulty meter before a step, and the new level after it.
inline std::string difficultyText;
inline float difficultySetTime = 0.0f;  ///< When the text last changed.
inline bool animEnding = false;         ///< The new level is on show, in red.

/// Lists and announces the objects whose next upgrade needs exactly the present difficulty.
void SetUpgradableTurrets();

/// Sets `unlockedResearch` and keeps it on the device.
void SetUnlockedResearch(int row);

void ResetDifficulty();

}  // namespace Passive
