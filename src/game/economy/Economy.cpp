#include "game/economy/Economy.h"

#include <algorithm>

#include "game/core/Balances.h"
#include "game/economy/Earnings.h"
#include "game/economy/HotPot.h"
#include "game/economy/Pickups.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"

namespace Passive {

void SendPurchase(const Purchase& purchase) { ApplyPurchase(purchase); }

void ApplyPurchase(const Purchase& purchase) {
    gems = std::max<int64_t>(gems - purchase.gems, 0);
    switch (purchase.kind) {
        case BUYBOOST:
            if (HotPot* pot = purchase.pot.Get()) pot->BoostHotPot();
            break;
        case BUYRESEARCH: Researcher::Research(purchase.row); break;
        case BUYFINISHSEARCH: Researcher::FinishNow(purchase.row); break;
    }
}

void ResetEconomy() {
    ResetQuests();
    currentQuest = 0;
    questTitle.clear();
    Researcher::ResetResearches();
    Researcher::researchIndex = NONE;
    Researcher::finishedResearching = false;
    Researcher::animatedTurret = NONE;
    canOpenAll = canAutoMint = canAutoSpring = false;
    ClearEnergies();
    ClearGolds();
    presentTally = {};
    questTally = {};
    productionTally = {};
    moneyChanged = manaChanged = gemsChanged = timeChanged = potionsChanged = offerTaken = false;
    boostHotPot = {};
}

}  // namespace Passive
