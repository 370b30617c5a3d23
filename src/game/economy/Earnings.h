#pragma once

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

/// An offer was taken, which the server learns only from the next save.
inline bool offerTaken = false;

}  // namespace Passive
