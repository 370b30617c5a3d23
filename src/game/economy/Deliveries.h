#pragma once

#include <cstdint>

#include "engine/Routine.h"
#include "engine/Template.h"
#include "rules/Ids.h"

class Gold;

// How rewards reach the balances. Money, gems and mana fly to their bar as icons and are booked as each arrives; while
// one such delivery is flying, any other is booked at once.
namespace Passive {

/// The most icons that one delivery sends flying.
inline constexpr int MAXDOLLARS = 100;
// A delivery of this much money, gems or mana sends the most icons; smaller ones send fewer.
inline constexpr float MAXDOLLARMONEY = 10000;
inline constexpr float MAXGEMMONEY = 1000;
inline constexpr float MAXMANAMONEY = 400;
inline constexpr float MAXSPEED = 0.01f;  ///< of an icon on its way to its bar

inline Template aDollar;
inline Template aGem;
inline Template aMana;

inline int revivalPotions = 0;

void BigPay(int amount);
void DeliverGems(int amount);
void GiveMana(int amount);

/// How many icons carry a delivery: 5 for a small one, MAXDOLLARS from its kind's cap up.
int IconCount(int64_t amount, Currency kind);

/// The two halves of a delivery in flight: one makes its icons one by one, the other moves them and books each that
/// arrives, and the rest once the last is in.
Routine RewardSpawner(int flightId);
Routine RewardMover(int flightId);

/// Sends `amount` pickups from the middle of the screen into the energy tube.
Routine DeliverEnergy(int amount);

void GivePotions(int num);

/// Books a coin that has reached the money bar.
void GiveGold(int val, bool zombieDrop);

/// Notes a minted coin that is on its way, for SettleDeliveries.
void ExpectCoin(Gold& coin);

/// Books at once whatever icons and minted coins are still carrying; they fly on, empty. Called before the own base is
/// kept as a record while another player's base is on the map, whose balances the icons would land on.
void SettleDeliveries();

/// What is still in the air books nothing more; the icons and coins fly on, empty. For balances that come from the
/// server, which hold whatever of it the server knows of.
void EmptyDeliveries();

/// What the deliveries of a kind still have to book, minted coins on their way included.
int64_t AmountInFlight(Currency kind);

/// Drops the deliveries in flight, unbooked, for a new game.
void ResetDeliveries();

}  // namespace Passive
