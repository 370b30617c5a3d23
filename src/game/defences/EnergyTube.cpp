#include "game/defences/EnergyTube.h"

#include "game/core/Prices.h"
#include "game/ui/EnergyBar.h"

void Passive::InitTube() {
    energyCapY = 0;
    tubeState = 0;
    tubeHeight = static_cast<float>(TUBESECTION * (tubeState + 1));
    energyMax = prices.tubeDefn[0].holds;
}

std::optional<int> Passive::NextTubeCost() {
    if (tubeState < 0 || tubeState + 1 >= NUMTUBELEVELS) return std::nullopt;
    return prices.tubeDefn[tubeState + 1].cost;
}
