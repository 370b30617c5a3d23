#pragma once

#include "rules/PriceTable.h"

namespace Passive {

/// The server's tuning in force: the last price table applied, or the defaults until the first arrives.
inline Rules::PriceTable prices;

}  // namespace Passive
