#pragma once

#include "rules/None.h"

// The wall window's pages beyond its overview.
namespace Passive {

inline int selectedDefence = NONE;  ///< the defence that the defence page shows; NONE for the list of free ones
inline int draggingDefence = NONE;  ///< the slot whose defence is being dragged to another

/// The four defence slots on the health map, which open the defence pages and swap defences by dragging.
void DrawDefenceSlots();

/// The list of defences that stand in no slot, or the page that builds or upgrades one.
void DrawDefencePages();

}  // namespace Passive
