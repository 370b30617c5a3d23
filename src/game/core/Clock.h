#pragma once

#include "engine/Time.h"
#include "rules/None.h"

// The game has two clocks. Interface timers read Time::Now(). Whatever must also run while the player is away reads
// Passive::SimTime(), which a catch-up or a replay takes over and steps by hand.

namespace SaveLoad {

inline bool fixedFrameRate = false;          ///< A catch-up or replay drives the simulation clock.
inline float fakeTime = 0.0f;                ///< That clock's time,
inline float deltaTime = 0.0f;               ///< and its step.
inline float secondsOfflineUnpaused = 0.0f;  ///< Seconds already caught up, so that timers set then stay valid.
inline bool fastForwarding = false;          ///< A catch-up is running: nothing is shown and the live frame idles.

}  // namespace SaveLoad

namespace Passive {

inline float SimTime() {
    return SaveLoad::fixedFrameRate ? SaveLoad::fakeTime : Time::Now() + SaveLoad::secondsOfflineUnpaused;
}

inline float SimDelta() { return SaveLoad::fixedFrameRate ? SaveLoad::deltaTime : Time::Delta(); }

inline bool paused = false;
inline float timePaused = NONE;    ///< When the pause began.
inline float sessionStart = 0.0f;  ///< When play last resumed.
inline int playTime = 0;           ///< Whole seconds since then; NONE while paused.

/// The player's pause. Pausing forfeits the play-time bonus; resuming moves the difficulty clock, the presents and
/// the waves on by the whole seconds paused.
void Pause(bool pause);

/// Counts the play time and raises the play-time bonus, by one level a frame at most.
void PlayTimeUpdate();

void ResetClock();

}  // namespace Passive
