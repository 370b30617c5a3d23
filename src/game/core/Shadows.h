#pragma once

#include "engine/Template.h"

namespace Passive {

inline Template aShadow;  ///< A blob on the ground, modelled z-up.

inline bool showingZombieShadows = true;
inline bool manualOverride = false;  ///< The player switched shadows on, so a low frame rate leaves them alone.
inline float myFramerate = 30.0f;    ///< Frames shown a second, heavily smoothed.

/// Measures uninterrupted live frames of a loaded base.
void CalcFrameRate();

/// Keeps a shadow under each of the first hundred zombies, and gives shadows up if the game runs slowly.
void ZombieShadows();

void ResetShadows();

}  // namespace Passive
