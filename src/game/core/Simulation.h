#pragma once

namespace Passive {

inline bool caughtPlayer = false;  ///< The chicken was caught in a replay, and the frame counter has stopped.
inline float caughtTime = 0.0f;

/// One live tick of the battlefield. The order of its pieces decides every outcome.
void MasterUpdate();

void ZombiesCaughtYou();

}  // namespace Passive
