/*
 * Pays one day of the flying start and sets when the next falls due.
 */
#include "game/economy/FlyingStart.h"

#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/economy/Deliveries.h"

namespace Passive {
namespace {

constexpr float DAYSECONDS = 86400;

}  // namespace

int SecondsToCollection() { return static_cast<int>(nextCollection - Time::Now()); }

void PayFlyingStart() {
    if (flyingStart == 0) SetBroadcast("Activated Flying Start!");
    BigPay(flyingStartMoney);
    gems += flyingStartGems;
    ++flyingStart;
    // Counted from this payment, so collecting late shifts the following days too.
    nextCollection = Time::Now() + DAYSECONDS;
}

}  // namespace Passive
