#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Shadows.h"
#include "game/persistence/LoadState.h"

namespace Passive {
namespace {

// Smoothing the scene's edges is most of the cost of a frame on a machine without a graphics card: one that cannot
// hold the frame rate gives it up for the rest of the run, as it gives up the zombies' shadows.
void GiveUpMultisamplingIfSlow() {
    if (myFramerate >= SLOWFRAMERATE || !Scene::multisampling) return;
    Scene::multisampling = false;
    Log("{:.1f} frames a second: the scene's edges are no longer smoothed", myFramerate);
}

}  // namespace

// The game's clock moves a thirtieth of a second every step, drawn or not, so it cannot tell a slow machine from a
// fast one: the meter counts the frames that were drawn, by the wall clock.
void CalcFrameRate() {
    GiveUpMultisamplingIfSlow();
    const double now = Time::WallClock();
    if (!SaveLoad::fastForwarding && !SaveLoad::fixedFrameRate && SaveLoad::loadState == SaveLoad::LOADED) {
        if (!Time::IsFrameRendered()) return;
        if (++framesCounted != FRAMEWINDOW) return;
        // A wall clock that stands still, as a driven game's may, says nothing of the rate.
        if (const double span = now - lastCountTime; span > 0) {
            myFramerate = 0.99f * myFramerate + 0.01f * static_cast<float>(FRAMEWINDOW / span);
        }
    }
    framesCounted = 0;
    lastCountTime = now;
}

void RestartFrameWindow() {
    framesCounted = 0;
    lastCountTime = Time::WallClock();
}

}  // namespace Passive
