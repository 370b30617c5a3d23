#pragma once

namespace Passive {

// The hint that pulses while an object waits to be dropped and the finger is off the screen.
inline bool positioningText = false;
inline float positioningTrans = 1.0f;  ///< Its opacity.

/// Keeps syncs back while placing, and pulses the hint once the finger has been lifted for a moment.
void PositioningUpdate();

}  // namespace Passive
