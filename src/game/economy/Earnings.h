#pragma once

#include <cstdint>

#include "rules/Tallies.h"

// Earnings show on the device at once and reach the server with the next sync.
namespace Passive {

inline Rules::PresentTally presentTally;
inline Rules::QuestTally questTally;
inline Rules::ProductionTally productionTally;

/// Set while a balance or stock holds something that the server has not heard of yet.
inline bool moneyChanged = false;
inline bool manaChanged = false;
inline bool gemsChanged = false;
inline bool timeChanged = false;  ///< the speed-up items
inline bool potionsChanged = false;

/// What taken offers have credited that the server has not heard of yet: it learns of them only from the next save.
struct OfferCredit {
    int taken = 0;
    int64_t money = 0;
    int64_t gems = 0;
    int64_t mana = 0;
    bool operator==(const OfferCredit&) const = default;
};
inline OfferCredit offerCredit;

}  // namespace Passive
