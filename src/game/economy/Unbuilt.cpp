// What the rest of the game already calls of the economy, until it is built.
#include "engine/Unbuilt.h"

#include "game/economy/BattleRefill.h"
#include "game/economy/Economy.h"
#include "game/economy/HotPot.h"
#include "game/economy/Minter.h"
#include "game/economy/Offers.h"
#include "game/economy/Pickups.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"

void Passive::ResetEconomy() { Unbuilt(); }

void Passive::QuestAnimUpdate() { Unbuilt(); }

void Passive::OffersUpdate() { Unbuilt(); }

void Passive::BattleResetUpdate() { Unbuilt(); }

void Passive::PresentsUpdate() { Unbuilt(); }

void Passive::CheckQuestComplete(int /*qType*/) { Unbuilt(); }

void Passive::ResetQuests() { Unbuilt(); }

void Minter::Start() { Unbuilt(); }

void Minter::Update() { Unbuilt(); }

void Minter::DrawGui() { Unbuilt(); }

void Minter::Interact(bool /*interact*/) { Unbuilt(); }

void Minter::ApplyUpgrade() { Unbuilt(); }

bool Passive::OfferVisible(int /*offer*/) {
    Unbuilt();
    return false;
}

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
    // Gone at the end of the frame: nothing lies on the ground until pickups are built.
    Object& pickup = Object::Create("Energy", position);
    Destroy(pickup);
    return pickup.Add<Energy>();
}

std::string Passive::GetQuestTitle(int /*quest*/) {
    Unbuilt();
    return "";
}

void Researcher::SetVisibleList() { Unbuilt(); }

std::vector<int> Researcher::SortResearches(std::vector<int> researches) {
    Unbuilt();
    return researches;
}

int Passive::HotPotProduction() {
    Unbuilt();
    return 0;
}
