#pragma once

// The balances at the top left of the screen.
namespace Passive {

// The amounts at which the money and mana bars are full.
inline constexpr int MAXMONEY = 10000;
inline constexpr int MAXMANA = 100;

/// With the "+" that opens the gold menu, once a practice battle has been won.
void ShowMoneyBar();
/// Stands in the money bar's place while a mana building is open.
void ShowManaBar();
/// With the "+" that opens the offers.
void ShowGemBar();

}  // namespace Passive
