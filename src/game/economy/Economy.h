#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "rules/None.h"

class HotPot;

namespace Passive {

/// Puts offers, presents, quest progress, stocks and pickup lists back to those of a new game. Safe to repeat.
void ResetEconomy();

enum PurchaseKind : int {
    BUYBOOST,         ///< a hot pot's boost, for gems
    BUYRESEARCH,      ///< the start of a research, for energy
    BUYFINISHSEARCH,  ///< the early end of the running research, for gems
};

/// What a purchase is for, fixed when it is sent: the answer acts on this target, whatever the player has tapped
/// since.
struct Purchase {
    PurchaseKind kind = BUYBOOST;
    int64_t gems = 0;  ///< the price in gems, if it is paid in gems
    Ref<HotPot> pot;   ///< the pot to boost
    int row = NONE;    ///< the research row to start or finish
};

/// Asks the server for the purchase; its answer carries it out.
void SendPurchase(const Purchase& purchase);
/// Carries out a purchase that has been accepted. One whose target has gone changes nothing.
void ApplyPurchase(const Purchase& purchase);

}  // namespace Passive
