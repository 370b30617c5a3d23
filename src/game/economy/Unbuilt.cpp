// What the rest of the game already calls of the economy, until it is built.
#include "engine/Unbuilt.h"

#include "engine/Time.h"
#include "game/core/Rotations.h"
#include "game/economy/Economy.h"
#include "game/economy/HotPot.h"
#include "game/economy/Minter.h"
#include "game/economy/Pickups.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/economy/Spring.h"

void Passive::ResetEconomy() { Unbuilt(); }

void Passive::QuestAnimUpdate() { Unbuilt(); }

void Passive::CheckQuestComplete(int /*qType*/) { Unbuilt(); }

void Passive::ResetQuests() { Unbuilt(); }

void Minter::Start() { Unbuilt(); }

void Minter::Update() { Unbuilt(); }

void Minter::DrawGui() { Unbuilt(); }

void Minter::Interact(bool /*interact*/) { Unbuilt(); }

void Minter::ApplyUpgrade() { Unbuilt(); }

bool Researcher::IsInWindowHack(int /*unlockedResearch*/) {
    Unbuilt();
    return false;
}

void Researcher::Start() { Unbuilt(); }

void Researcher::Update() { Unbuilt(); }

void Researcher::DrawGui() { Unbuilt(); }

void Researcher::Interact(bool /*interact*/) { Unbuilt(); }

void ProductionBuilding::Upgrade() { Unbuilt(); }

void Researcher::Brighten() { Unbuilt(); }

void Energy::Pick() { Unbuilt(); }

void Gold::Pick() { Unbuilt(); }

void Energy::Start() { Unbuilt(); }

void Energy::Update() { Unbuilt(); }

void Gold::Start() { Unbuilt(); }

void Gold::Update() { Unbuilt(); }

void Gold::DrawGui() { Unbuilt(); }

Energy& Passive::SpawnEnergy(Vec3 position) {
    Unbuilt();
    Energy& energy = Object::Create("Energy", position, MAXROT).Add<Energy>();
    spawnedEnergies.emplace_back(&energy);
    return energy;
}

void Passive::ClearEnergies() {
    Unbuilt();
    for (const Ref<Energy>& energy : spawnedEnergies) {
        if (Energy* pickup = energy.Get()) Destroy(&pickup->Owner());
    }
    spawnedEnergies.clear();
}

// What the offers use of the buildings, until those are built.

void HotPot::Start() { Unbuilt(); }

void HotPot::Update() { Unbuilt(); }

void HotPot::DrawGui() { Unbuilt(); }

void HotPot::ApplyUpgrade() { Unbuilt(); }

void HotPot::BoostUntil(float end) {
    Unbuilt();
    if (boostEnd == NONE || boostEnd < Time::Now()) production *= 2;
    boostEnd = end;
}

void ProductionBuilding::InteractGreen(bool /*interact*/) { Unbuilt(); }

void Spring::Update() { Unbuilt(); }

void Spring::DrawGui() { Unbuilt(); }

void Spring::Interact(bool /*interact*/) { Unbuilt(); }
