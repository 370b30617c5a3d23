#pragma once

#include "engine/Routine.h"

// The energy tube at the right edge, and the panel that sells its next level.
namespace Passive {

/// The height of one level of the tube, in canvas units: the tube stands TUBESECTION x (level + 1) high.
inline constexpr int TUBESECTION = 32;

inline bool energyGUI = false;  ///< The panel is out.
inline float slidePos = 0;      ///< The panel's left edge, in canvas units.
inline float slidePos2 = 0;     ///< The top of the price drawer under it.

/// Slides the panel from `start` to `end` in `steps` equal moves over `speed` seconds, the first at once.
Routine SlideGUI(int start, int end, float speed, int steps);
/// The same for the price drawer.
Routine SlideGUI2(int start, int end, float speed, int steps);

void ShowEnergyBar();

}  // namespace Passive
