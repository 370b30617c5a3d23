/*
 * Holds the fixed data of the wall defences and works out their effect at a given level.
 */
#include <cmath>

#include "game/defences/WallDefences.h"
#include "rules/Numbers.h"

namespace Passive {

const std::array<WallDefence, NUMDEFENCES> defences{{
    {"Spikes", "SpikesIcon", 10, 40, "Spikes do heavy damage to single zombies", "Upgrade Spike damage from",
     "@ damage per second"},
    {"Electricity", "ElectricityIcon", 20, 30, "Electricity slowly damages all nearby zombies",
     "Upgrade Electricity damage from", "@ damage per second"},
    {"Explosives", "ExplosivesIcon", 200, 10, "Rigs the wall to break with a BANG", "Reduce re-arm time from",
     "rearms every @ seconds"},
    {"Grind-Wheel", "GrindWheelIcon", 360, 30, "Causes huge damage to anything that climbs",
     "Upgrade Grind-Wheel damage from", "@ damage per hit"},
}};

// Explosives compound and the others add up. A base of 200 at level 2 gives 200 * 0.9 * 0.9 = 162
// for explosives; a base of 10 with a multiplier of 40 gives 10 * 1.8 = 18. Level 0 or below gives
// the plain base.
int DefenceEffect(int kind, int level) {
    const WallDefence& defence = defences[kind];
    float factor = 1;
    for (int i = 0; i < level; ++i) {
        if (kind == DEFENCE_EXPLOSIVES) {
            factor *= 0.9f;
        } else {
            factor += static_cast<float>(defence.upgradeMult) / 100.0f;
        }
    }
    return Rules::RoundToInt(static_cast<float>(defence.baseEffect) * factor);
}

}  // namespace Passive
