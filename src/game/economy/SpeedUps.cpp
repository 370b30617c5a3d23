#include "game/economy/SpeedUps.h"

#include <algorithm>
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

void UseSpeedUps(int speedIndex, int stack) {
    if (speedIndex < 0 || speedIndex >= Rules::NUMSPEEDUPS) return;
    int& stock = SpeedUpStock(speedIndex);
    stock = std::max(0, stock - stack);
    selectedSpeed = NONE;
    // The window fades out over this second, and then the skip begins.
    loadSpinnerEnds = Time::Now() + 1;
    Launch(FadeScreen("FadeBlack", true, 0.9f));
}

void ResetSpeedUps() {
    for (int* stock : Stocks()) *stock = 0;
    selectedSpeed = NONE;
    totalFFSeconds = 0;
    loadSpinnerEnds = NONE;
}

}  // namespace Passive
