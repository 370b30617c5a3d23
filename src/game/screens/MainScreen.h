#pragma once

namespace Passive {

inline bool appJustOpened = true;  ///< The first interface pass since the game opened is still to come.

/// The controller's GUI pass: the HUD or the open window, between the layers that are always on.
void DrawMainScreen();

/// Called by a window that stops the pass where it is: nothing more, not even the bottom layers, is drawn in it.
void EndPass();

}  // namespace Passive
