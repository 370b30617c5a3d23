#pragma once

#include <array>
#include <limits>

#include "engine/Routine.h"
#include "rules/None.h"

// Re-running the base on a fixed clock: the time the player was away, the run-up to a defeat that is to be shown
// again, and the check of an attack on the base.
namespace SaveLoad {

inline constexpr int OFFLINEFRAMERATE = 20;                ///< steps to a simulated second of a catch-up
inline constexpr float FFDELTA = 1.0f / OFFLINEFRAMERATE;  ///< its step
inline constexpr int PROGRESSINTERVALS = 20000;            ///< the run lets a frame through at every such step
inline constexpr int MAXSHOWNPROGRESS = 18 * 3600 * OFFLINEFRAMERATE;  ///< the loading bar's range stops here
inline constexpr int MINREPLAY = 15;                                   ///< seconds of an offline defeat shown again
inline constexpr int MAXLOADINGZOMBIES = 30;

inline int battleFramerate = 30;  ///< steps to a second of an attack being checked or replayed
inline int fframeCounter = 0;     ///< the step of the run in progress, from 0
inline int killedFrame = NONE;    ///< the step of this run at which the chicken was caught
inline int ffBonuses = 0;         ///< eggs laid during the run
inline int numFastForwards = 0;
inline bool killReplay = false;  ///< the player asked to skip: the run ends after its current step

// The loading screen's bar and the zombies that walk along it.
inline int loadProgress = 0;
inline int maxProgress = 1;
inline int numLoadingZombies = 0;
inline std::array<float, MAXLOADINGZOMBIES> loadingZombies{};

// The live replays, one step a frame on the fixed clock.
inline int frameCounter = 0;
inline bool skipFrame = false;  ///< the next frame of an offline-defeat replay leaves the clock where it is
inline float loggedOnTime = 0;  ///< when the own base was loaded: time zero of that replay's clock

/// The steps that make up a time away. Nothing for a clock put back, and never more than a run can count, however far
/// the clock was put forward.
int CatchUpFrames(double secondsAway, float theTime);

/// Runs the world for `numFrames` fixed steps from `theTime`, with nothing drawn. It lets a frame through now and
/// then, while `fastForwarding` stays set; a run that never does is over when the call returns.
Routine FastForward(int numFrames, float theTime);

/// The same run in pieces, for whoever must drive it by hand: set-up, one step (false once the run is over), end.
void StartFastForward(int numFrames, float theTime);
bool FastForwardStep();
void EndFastForward();

/// Once a frame, after the update: moves the clock of a live replay on by a step.
void AdvanceReplayClock();

}  // namespace SaveLoad
