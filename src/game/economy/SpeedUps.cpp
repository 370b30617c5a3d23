#include "game/economy/SpeedUps.h"

#include <array>

#include "engine/Time.h"
#include "game/server/Sync.h"
#include "game/ui/Animations.h"

namespace Passive {
namespace {

constexpr float GIVESYNCDELAY = 1;

std::array<int*, Rules::NUMSPEEDUPS> Stocks() {
    return {&num15MSpeeds, &num30MSpeeds, &num1HSpeeds, &num3HSpeeds, &num6HSpeeds, &num12HSpeeds, &num24HSpeeds};
}

}  // namespace

int& SpeedUpStock(int speedIndex) { return *Stocks().at(static_cast<size_t>(speedIndex)); }

void GiveSpeedUp(int type, int num) {
    // A length that no item has adds nothing, but still brings the sync forward.
    if (const int index = Rules::SpeedUpIndex(type); index != NONE) SpeedUpStock(index) += num;
    syncTimer = Time::Now() + GIVESYNCDELAY;
    speedsUpdated = true;
}

void ResetSpeedUps() {
    for (int* stock : Stocks()) *stock = 0;
    selectedSpeed = NONE;
    totalFFSeconds = 0;
    loadSpinnerEnds = NONE;
}

}  // namespace Passive
