#include "game/core/PlacementHint.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"
#include "game/defences/Placement.h"
#include "game/server/Sync.h"

namespace Passive {
namespace {

constexpr float SYNCHOLD = 3.0f;   // no sync while the player places, nor this long after
constexpr float HINTDELAY = 0.5f;  // after the finger is lifted

float clickHeldTime = 0.0f;
bool positioningAnim = false;  // the hint is fading in

}  // namespace

void PositioningUpdate() {
    if (!isPositioning) return;
    const float now = Time::Now();
    syncTimer = now + SYNCHOLD;
    if (Input::Held()) {
        clickHeldTime = now;
        positioningText = false;
    }
    if (now <= clickHeldTime + HINTDELAY) return;
    positioningText = true;
    if (positioningAnim) {
        positioningTrans += Time::Delta();
        if (positioningTrans > 0.99f) positioningAnim = false;
    } else {
        positioningTrans -= Time::Delta();
        if (positioningTrans < 0.2f) positioningAnim = true;
    }
    positioningTrans = std::clamp(positioningTrans, 0.0f, 1.0f);
}

}  // namespace Passive
