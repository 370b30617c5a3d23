#pragma once

#include <string>

#include "rules/None.h"

// What the player pays money for on the base: a wall level, a defence, an upgrade, the tube or an object's drop.
namespace Passive {

/// The defence slot that the wall window has chosen for the next defence purchase.
inline int selectedWall = NONE;

/// Asks for a money spend of a purpose (MoneySpend) with its info text. Until the base speaks to the server every
/// spend is agreed at once, free, and applied here; the server client will route the answer instead.
void SpendMoney(int purpose, std::string info);

/// What an agreed spend does to the base.
void ApplyMoneySpend(int purpose);

}  // namespace Passive
