#pragma once

namespace Passive {

inline bool appJustOpened = true;  ///< The first interface pass since the game opened is still to come.

/// The controller's GUI pass: the HUD or the open window, between the layers that are always on.
void DrawMainScreen();

}  // namespace Passive
