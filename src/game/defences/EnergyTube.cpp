/*
 * Keeps the tube's level, height and capacity in step with the price table, and limits the energy
 * to that capacity.
 */
#include "game/defences/EnergyTube.h"

#include <algorithm>

#include "game/core/Balances.h"
#include "game/core/Prices.h"
#include "game/core/QuestTable.h"
#include "game/economy/Quests.h"
#include "game/ui/EnergyBar.h"
#include "rules/Numbers.h"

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

void Passive::UpgradeTube() {
    if (tubeState + 1 >= NUMTUBELEVELS) return;
    ++tubeState;
    tubeHeight = static_cast<float>(TUBESECTION * (tubeState + 1));
    energyMax = prices.tubeDefn[tubeState].holds;
    // Nothing is added, but the bar is drawn anew for the greater height and capacity.
    GiveEnergy(0);
    CheckQuestComplete(QTUBE);
}

void Passive::GiveEnergy(int64_t num) {
    // Negative when the stock is above the cap: 130 held of 100 gives -30, which min picks over 0.
    const int64_t room = energyMax - energy;
    energy += std::min(room, num);
    energyBar =
        energyMax == 0 ? 0 : Rules::ToInt(static_cast<float>(energy) / static_cast<float>(energyMax) * tubeHeight);
}
