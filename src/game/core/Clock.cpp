#include "game/core/Clock.h"

#include <cmath>

#include "game/core/Difficulty.h"
#include "game/core/QuestTable.h"
#include "game/core/WindowState.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/server/Sync.h"
#include "game/zombies/Waves.h"

namespace Passive {
namespace {

constexpr float RESUMESYNCDELAY = 5.0f;
// A resume lets the next blood wave start small again.
constexpr int RESUMEBLOODZOMBIES = 2;

void StartPause() {
    const float now = Time::Now();
    playTimeBonus = 1;
    // The quest for unpaused play looks at the stretch that this pause ends.
    if (windowState == NONE || windowState == GOTYOU) CheckQuestComplete(QPAUSE);
    playTime = 0;
    if (nextRewardTime != NONE) nextRewardTimeDiff = nextRewardTime - now;
    paused = true;
    timePaused = now;
}

void EndPause() {
    const float now = Time::Now();
    paused = false;
    sessionStart = now;
    syncTimer = now + RESUMESYNCDELAY;
    if (nextDifficultyTime == NONE) return;

    ZombieSpawner::numBloodZombies = RESUMEBLOODZOMBIES;
    // Whole seconds only: the timers were saved and compared as such long before this.
    const float away = std::trunc(now - timePaused);
    for (float* timer : {&nextDifficultyTime, &presentStartTime, &presentFlipTime}) *timer += away;
    ZombieSpawner::DelaySpawnTimes(away);
    timePaused = NONE;
}

}  // namespace

void Pause(bool pause) {
    if (pause) {
        StartPause();
    } else {
        EndPause();
    }
}

void ResetClock() {
    paused = false;
    timePaused = NONE;
    sessionStart = Time::Now();
    playTime = 0;
}

}  // namespace Passive
