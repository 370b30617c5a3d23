#pragma once

// The balances at the top left of the screen.
namespace Passive {

/// With the "+" that opens the gold menu, once a practice battle has been won.
void ShowMoneyBar();
/// Stands in the money bar's place while a mana building is open.
void ShowManaBar();
/// With the "+" that opens the offers.
void ShowGemBar();

}  // namespace Passive
