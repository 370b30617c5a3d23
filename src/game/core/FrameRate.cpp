#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Shadows.h"
#include "game/persistence/LoadState.h"

namespace Passive {

void CalcFrameRate() {
    const float now = Time::Now();
    if (!SaveLoad::fastForwarding && !SaveLoad::fixedFrameRate && SaveLoad::loadState == SaveLoad::LOADED) {
        if (++framesCounted != FRAMEWINDOW) return;
        // While time stands still a window takes no time at all, and says nothing of the rate.
        if (const float span = now - lastCountTime; span > 0) {
            myFramerate = 0.99f * myFramerate + 0.01f * (static_cast<float>(FRAMEWINDOW) / span);
        }
    }
    framesCounted = 0;
    lastCountTime = now;
}

}  // namespace Passive
