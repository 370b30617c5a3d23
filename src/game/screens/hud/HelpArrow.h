#pragma once

#include "rules/None.h"

// The guide behind the quest bar's "Help" button: arrows lead the player to the quest's goal, step by step.
namespace Passive {

enum HelpState : int {
    HELP_SHOP,
    HELP_SHOPITEM,
    HELP_TURRET,
    HELP_UPGRADE,
    HELP_RESEARCH,
    HELP_WALL,
    HELP_ARENA,
    HELP_TUBE,
};

inline int helpState = NONE;    ///< What the guide points at now.
inline int researchTip = NONE;  ///< The object type whose research a tip leads to, in place of the quest's goal.

/// Starts the guide for the current quest.
void StartQuestHelp();

/// Ends the guide and switches the tutorial's arrow off.
void EndHelp();

/// Moves the guide on and draws its arrow. False when the rest of this pass must not be drawn.
bool UpdateHelpArrow();

}  // namespace Passive
