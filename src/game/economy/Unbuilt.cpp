// What the rest of the game already calls of the economy, until it is built.
#include "engine/Unbuilt.h"

#include "game/core/Balances.h"
#include "game/defences/EnergyTube.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/economy/Gifts.h"
#include "game/economy/Offers.h"
#include "game/economy/Pickups.h"
#include "game/economy/Presents.h"
#include "game/economy/SpeedUps.h"

void Passive::OffersUpdate() { Unbuilt(); }

void Passive::BattleResetUpdate() { Unbuilt(); }

void Passive::PresentsUpdate() { Unbuilt(); }

bool Passive::OfferVisible(int /*offer*/) {
    Unbuilt();
    return false;
}

// Until the flying icons exist, deliveries are booked at once.

void Passive::BigPay(int amount) {
    Unbuilt();
    money += amount;
}

void Passive::DeliverGems(int amount) {
    Unbuilt();
    gems += amount;
}

void Passive::GiveMana(int amount) {
    Unbuilt();
    mana += amount;
}

Routine Passive::DeliverEnergy(int amount) {
    Unbuilt();
    GiveEnergy(amount);
    co_return;
}

void Passive::GiveGold(int val, bool zombieDrop) {
    Unbuilt();
    money += val;
    if (zombieDrop) {
        productionTally.goldCollected += val;
        ++productionTally.goldChests;
    }
}

void Passive::SettleDeliveries() {
    Unbuilt();
    SettleCoins();
}

void Passive::GiveSpeedUp(int type, int num) {
    Unbuilt();
    int* const stocks[] = {&num15MSpeeds, &num30MSpeeds, &num1HSpeeds, &num3HSpeeds,
                           &num6HSpeeds,  &num12HSpeeds, &num24HSpeeds};
    if (const int index = Rules::SpeedUpIndex(type); index != NONE) *stocks[index] += num;
}

// What loading a base and the catch-up call of the presents and offers.
Passive::Present Passive::CreateReward(int level) {
    Unbuilt();
    Present present;
    present.level = level;
    return present;
}

void Passive::CalcOfferTimers() { Unbuilt(); }

void Passive::GiveReward() { Unbuilt(); }

int Passive::SetNextRewardTime() {
    Unbuilt();
    return 0;
}

// What the return to the own base calls.
void Passive::LoadPresent() { Unbuilt(); }

void Passive::DeleteGifts() { Unbuilt(); }
