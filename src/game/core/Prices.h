#pragma once

#include "rules/PriceTable.h"

namespace Passive {

<<<<<<< HEAD
/// The tuning in force. It holds the start-up values until the first table from the server has been applied, and
/// only `SaveLoad::LoadGamePrices` and `SaveLoad::ApplyGamePrices` replace it, with a table checked whole.
=======
/// The server's tuning in force: the last price table applied, or the defaults until the first arrives.
>>>>>>> main
inline Rules::PriceTable prices;

}  // namespace Passive
