/*
 * Counts the play time of an unpaused session and raises the playtime bonus by at most one level a
 * call, with a banner only while no window is open.
 */
#include <string>

#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Clock.h"
#include "game/core/WindowState.h"
#include "game/economy/Presents.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Objectives.h"
#include "rules/Numbers.h"

namespace Passive {

void PlayTimeUpdate() {
    if (!Objectives::canSeePlayTime) return;
    if (paused) {
        playTime = NONE;
        return;
    }
    playTime = Rules::RoundToInt(Time::Now() - sessionStart);
    // The top level stops here, before another threshold is looked up.
    if (playTimeBonus >= NUMBONUSLEVELS - 1 || loadedOtherPlayer || SaveLoad::fastForwarding) return;
    if (playTime < bonusLevels[playTimeBonus]) return;
    ++playTimeBonus;
    if (windowState == NONE) SetBroadcast("Playtime Bonus level " + std::to_string(playTimeBonus) + "!");
}

}  // namespace Passive
