#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/Template.h"

namespace Passive {

inline Template aShadow;  ///< A blob on the ground, modelled z-up.

inline bool showingZombieShadows = true;
inline bool manualOverride = false;  ///< The player switched shadows on, so a low frame rate leaves them alone.
inline float myFramerate = 30.0f;    ///< Frames drawn a second of the wall clock, heavily smoothed.
inline int framesCounted = 0;        ///< Frames drawn in the present window of FRAMEWINDOW.
inline double lastCountTime = 0.0;   ///< When that window began, by the wall clock.
inline constexpr int FRAMEWINDOW = 50;
inline constexpr float SLOWFRAMERATE = 25.0f;  ///< Below it, shadows go for good.

inline constexpr int MAXSHADOWS = 100;  ///< The first zombies in the live list get one each.
inline std::array<Ref<Object>, MAXSHADOWS> zombieShadows;
inline int numShadows = 0;

/// Measures uninterrupted live frames of a loaded base. Below SLOWFRAMERATE the renderer draws the scene with one
/// sample a pixel from then on.
void CalcFrameRate();
/// Starts a new window: the time that the application spends paused is no part of one.
void RestartFrameWindow();

/// Keeps a shadow under each of the first hundred zombies, and gives shadows up if the game runs slowly.
void ZombieShadows();

void ResetShadows();

}  // namespace Passive
