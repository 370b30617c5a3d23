#pragma once

#include <cstdint>
#include <string>

#include "rules/None.h"

// What the player pays money for on the base: a wall level, a defence, an upgrade, the tube or an object's drop.
namespace Passive {

/// The defence slot that the wall window has chosen for the next defence purchase.
inline int selectedWall = NONE;

/// Asks the server for a money spend of a purpose (MoneySpend) with its info text and its price; the answer applies
/// it. A refused purchase of an object takes the object off the finger.
void SpendMoney(int purpose, std::string info, int64_t cost = 0);

/// What an agreed spend does to the base. A new defence goes into `slot`, the one that its purchase chose.
void ApplyMoneySpend(int purpose, int slot = selectedWall);

}  // namespace Passive
