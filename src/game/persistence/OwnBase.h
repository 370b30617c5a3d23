#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "rules/SaveRecord.h"
#include "rules/SecureRecord.h"

// Coming back to the own base: it is rebuilt, the time away is caught up, and a defeat while away is shown again.
namespace SaveLoad {

inline std::string endData;          ///< The base as at an offline defeat, for the end of its replay.
inline float presentSeconds = 0;     ///< Left on the egg's timer when the catch-up ended,
inline float difficultySeconds = 0;  ///< and on the difficulty's.
/// The colour of each egg laid during a catch-up that ended in a defeat, for the loading screen.
inline std::vector<std::string> offlineBonusIcons;

/// Rebuilds the own base from its records and catches up `savedSecondsOffline`. A defeat more than MINREPLAY seconds
/// into it is replayed live for its last seconds.
Routine LoadOwnBase(Rules::SaveRecord record, Rules::SecureRecord secure);

/// Plays the last seconds of the offline defeat again.
Routine RestartReplay();

/// Leaves the replay of an offline defeat for the summary, with the base as at the defeat.
void EndReplay();

/// Gives what a catch-up left without a model its model back: the turrets' shots, the zombies and the smoke.
void EfficientToReal();

/// A moment after a catch-up, armoured zombies get their armour back.
Routine CheckArmour();

/// Moves the replays' clock on once a frame, after the update.
class ReplayClock : public Component {
  public:
    void LateUpdate() override;
};

}  // namespace SaveLoad

namespace Passive {

// What the summary of the time away shows.
inline int offlineBattleTime = 0;  ///< seconds held, rounded up after a defeat
inline int offlineZombiesKilled = 0;
inline int offlineDifficultyStart = 0;
inline int offlineDifficultyEnd = 0;
inline int offlineBonusStart = 0;
inline int offlineBonusEnd = 0;
inline int offlineBonuses = 0;
inline bool offlineDefeat = false;
inline bool fastPaused = false;  ///< the base was saved paused, so nothing was caught up

}  // namespace Passive
