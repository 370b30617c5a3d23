#pragma once

#include <cmath>

namespace Passive {

inline constexpr float BLOODFALLSPEED = 3;  ///< Seconds that the blood takes to run down the screen.

inline float bloodEndTime = 0;  ///< When it has, on the engine's clock.
inline float gotYouAlpha = 1;   ///< Opacity of the capture screen, which the tutorial fades out.

/// Seconds for which a caught chicken stays knocked out.
inline float CalcReviveTime(int theDifficulty) { return std::pow(static_cast<float>(theDifficulty), 1.6f); }

}  // namespace Passive
