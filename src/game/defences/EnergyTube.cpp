#include "game/defences/EnergyTube.h"

#include <algorithm>

#include "game/core/Prices.h"

namespace Passive {

void InitTube() {
    tubeState = std::clamp(tubeState, 0, NUMTUBELEVELS - 1);
    energyMax = prices.tubeDefn[tubeState].holds;
}

std::optional<int> NextTubeCost() {
    if (tubeState < 0 || tubeState + 1 >= NUMTUBELEVELS) return std::nullopt;
    return prices.tubeDefn[tubeState + 1].cost;
}

}  // namespace Passive
