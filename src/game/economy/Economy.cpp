/*
 * Carries purchases through two stages: sending one asks the server, and the effect handed along
 * applies it when the answer comes. The same file puts the economy's shared state back for a new
 * game.
 */
#include "game/economy/Economy.h"

#include <algorithm>
#include <string>

#include "game/core/Balances.h"
#include "game/economy/Earnings.h"
#include "game/economy/HotPot.h"
#include "game/economy/Pickups.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/server/Spending.h"
#include "rules/Ids.h"

namespace Passive {

void SendPurchase(const Purchase& purchase) {
    // The server's answer has set the gem balance already: the purchase only takes effect.
    Purchase agreed = purchase;
    agreed.gems = 0;
    // Captures the copy by value, since the caller's purchase may be a temporary that is gone
    // before the answer arrives.
    const auto effect = [agreed](int /*purpose*/) { ApplyPurchase(agreed); };
    switch (purchase.kind) {
        case BUYBOOST: Launch(SpendGems(GEMS_HOTPOT, purchase.gems, effect)); break;
        case BUYRESEARCH: Launch(StartRoutine(ROUTINE_RESEARCH, std::to_string(purchase.row), effect)); break;
        case BUYFINISHSEARCH: Launch(SpendGems(GEMS_RESEARCH, purchase.gems, effect)); break;
    }
}

void ApplyPurchase(const Purchase& purchase) {
    // Stops at zero: a price of 50 against 30 gems leaves 0. A purchase that went through
    // SendPurchase arrives here with a price of 0.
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
    // Tallies and change flags are cleared together, so that no earnings of the old game count as
    // unsynced in the new one.
    presentTally = {};
    questTally = {};
    productionTally = {};
    moneyChanged = manaChanged = gemsChanged = timeChanged = potionsChanged = false;
    offerCredit = {};
    boostHotPot = {};
}

}  // namespace Passive
