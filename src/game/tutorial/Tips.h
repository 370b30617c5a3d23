#pragma once

#include "rules/None.h"

// Short hints that outlast the tutorial. One runs at a time.
namespace Objectives {

enum Tip : int {
    TIP_DEATH,           ///< The chicken was caught early in the game.
    TIP_MINTER,          ///< The minter stands idle.
    TIP_BONUS = 3,       ///< Eggs are piling up.
    TIP_DIFFICULTY = 4,  ///< The player asked why an upgrade is locked.
};

inline int currentTip = NONE;
inline int tipState = 0;  ///< How far the running tip has got, from 0.
/// The running tip's deadline, or when the last tip ended.
inline float tipTime = NONE;
/// When to look again for an idle minter or a pile of eggs.
inline float tipCheckTime = NONE;
/// NONE, or when the egg tip may start.
inline float bonusCheckTime = NONE;
/// Death tips started so far: only the first two catches get one.
inline int deathTipShown = 0;

/// Runs a tip from its start, as the "help" buttons do with the difficulty tip.
void StartTip(Tip tip);

/// Runs the current tip for a frame, or looks for a reason to start one.
void CheckTips();

/// Whether the player is too busy for a reminder.
bool BadMoment();

}  // namespace Objectives
