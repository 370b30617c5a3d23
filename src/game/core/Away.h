#pragma once

namespace Passive {

/// The game is being minimised (true) or brought back (false). A short absence is made up for on the spot; after a
/// longer one the base is fetched from the server again.
void OnApplicationPause(bool pausing);

/// Skips time on the own base by saving it, loading it again and catching up `secs` seconds.
void FastForwardEverything(int secs);

}  // namespace Passive
