#pragma once

#include "rules/PriceTable.h"

namespace Passive {

/// The tuning in force. It holds the start-up values until the first table from the server has been applied, and
/// only `SaveLoad::LoadGamePrices` and `SaveLoad::ApplyGamePrices` replace it, with a table checked whole.
inline Rules::PriceTable prices;

}  // namespace Passive
