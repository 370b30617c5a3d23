/*
 * Refills the battle count when the reset time has passed; a time of NONE means no refill.
 */
#include "game/economy/BattleRefill.h"

#include "engine/Time.h"
#include "game/server/Sync.h"

namespace Passive {

void BattleResetUpdate() {
    if (battlesResetTime == NONE) return;
    const float now = Time::Now();
    if (now <= battlesResetTime) return;
    // Counted from now, so a late update brings one refill.
    battlesResetTime = now + BATTLERESETSECONDS;
    battlesLeft = DAILYBATTLES;
    SyncWithServer();
}

void ResetBattleRefill() {
    battlesLeft = INITBATTLES;
    battlesResetTime = NONE;
}

}  // namespace Passive
