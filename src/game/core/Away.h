#pragma once

namespace Passive {

inline constexpr float SHORTABSENCE = 10.0f;  ///< Seconds away below which the base is caught up on the spot.
inline constexpr int MAXRELOADS = 20;         ///< Short absences caught up so in one run; later ones reload.

inline int offlineResearchTime = 0;  ///< Seconds of research that the last skip counted, for the summary.

/// The game is being minimised (true) or brought back (false). A short absence is made up for on the spot; after a
/// longer one the base is fetched from the server again.
void OnApplicationPause(bool pausing);

/// Forgets the absences of an earlier controller: a new one starts with its full count of quick catch-ups.
void ResetAbsences();

/// Skips time on the own base by saving it, loading it again and catching up `secs` seconds.
void FastForwardEverything(int secs);

}  // namespace Passive
