#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/defences/Walls.h"
#include "game/economy/HotPot.h"
#include "rules/Numbers.h"

namespace Passive {

void RecalcMetal() {
    float sum = 0;
    for (const Ref<Object>& placed : placedObjects[HOTPOT]) {
        if (const Object* pot = placed.Get()) {
            // Every component that a pot's object carries as a building is its HotPot.
            if (const auto* building = pot->Get<ProductionBuilding>()) {
                sum += static_cast<float>(static_cast<const HotPot*>(building)->production);
            }
        }
    }
    metalPerHour = METALINTERVAL * (sum / 60 / 60);
}

void MetalUpdate() {
    const float now = SimTime();
    // A step is never due more than an interval ahead: a timer beyond that was set on a clock that has since gone
    // back, as a load's does, and would stop the metal for as long.
    if (metalTimer > now + METALINTERVAL) metalTimer = 0;
    if (now <= metalTimer) return;
    metal += metalPerHour;
    if (metal > static_cast<float>(maxMetal)) metal = static_cast<float>(maxMetal);
    metalTimer = now + METALINTERVAL;
}

void CalcMaxMetal() {
    if (wallLevel <= 0) {
        maxMetal = INITMAXMETAL;
        return;
    }
    const float full = static_cast<float>(GetMaxWallHealth(wallLevel));
    int64_t cap = 0;
    for (int i = 0; i < NUMWALLS; ++i) {
        const int health = Rules::ToInt(full * ButtressHealthMult(buttressLevels[i]));
        cap = Rules::ToInt64(static_cast<float>(cap) + static_cast<float>(health) * REPAIRMULT);
    }
    maxMetal = static_cast<int>(cap);
}

}  // namespace Passive
