/*
 * Turns each frame's touches into list scrolling, camera zoom, and the placing or selecting of
 * objects. PointerUpdate handles the touches first, because the two-finger flag set there helps
 * decide whether a selection may go on. It then takes one branch: placement while an object is
 * being positioned, otherwise a press claimed by the interface, otherwise selection. The
 * over-button flags are cleared once they have been honoured, so the interface must set them again
 * for each frame they should cover.
 */
#include "game/core/Pointer.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Numbers.h"
#include "game/core/Selection.h"
#include "game/core/SmoothFollow.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Layout.h"
#include "game/ui/ScrollList.h"
#include "game/zombies/InsideWalls.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

// Each pixel of a pinch changes the zoom by this much.
constexpr float PINCHSTEP = 0.1f;
// Bigger objects are kept further from the wall while being placed.
constexpr float PLACEWALLMARGIN = 0.02f;

// When and where the present touch began. ScrollInertia still needs the time after the finger has
// lifted.
float swipeStartTime = 0.0f;
float swipeStartY = 0.0f;

/// Swipes and pinches cover more pixels on a wider screen.
float ScreenFactor() { return std::pow(2.0f, static_cast<float>(screenWidth) / 1024.0f); }

void Swipe(const Touch& touch, float k) {
    const float now = Time::Now();
    switch (touch.phase) {
        case Touch::Phase::Began:
            scrollVelocity = 0;
            swipeStartTime = now;
            swipeStartY = touch.position.y;
            touchMoved = false;
            break;
        case Touch::Phase::Moved:
            MoveScrollPositions(k * (horizontalScroll ? touch.delta.x : touch.delta.y));
            touchMoved = true;
            break;
        case Touch::Phase::Ended: {
            // Time may stand still, and then a swipe has no speed.
            const float elapsed = now - swipeStartTime;
            const float dist = std::abs(touch.position.y - swipeStartY);
            if (elapsed > 0 && elapsed < MAXSWIPETIME && dist > k * MINSWIPEDIST) {
                // On a 1024-wide screen k is 2, so a flick of 100 pixels in 0.2 s gives 2 * (100 *
                // 4 / 0.2) * 0.004 = 16.
                scrollVelocity = k * (dist * 4 / elapsed) * SWIPESPEED;
                if (touch.position.y < swipeStartY) scrollVelocity = -scrollVelocity;
            }
            break;
        }
        case Touch::Phase::Stationary: break;
    }
}

void Pinch(const Touch& a, const Touch& b, float k) {
    // Taking off each delta gives the fingers' distance before this move. Fingers that close by 30
    // pixels at k = 2 raise the zoom value by 6, within its limits.
    const float before = Length((a.position - a.delta) - (b.position - b.delta));
    const float after = Length(a.position - b.position);
    const float step = Rules::Round(k * (before - after) * PINCHSTEP);
    SmoothFollow::currentZoom =
        std::clamp(SmoothFollow::currentZoom + step, SmoothFollow::MINZOOM, SmoothFollow::MAXZOOMTEMP);
}

void TouchesUpdate() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) return;
    const float k = ScreenFactor();
    Swipe(touches[0], k);
    twoFingers = touches.size() == 2;
    if (twoFingers) Pinch(touches[0], touches[1], k);
}

void ScrollInertia() {
    if (scrollVelocity == 0) return;
    const float span = Time::Now() - swipeStartTime;
    if (span <= 0) return;
    // Dividing by a power of the time since the touch began makes the steps shrink, until one
    // smaller than 1 ends the glide.
    const float step = scrollVelocity * Time::Delta() / std::pow(span, SWIPEDAMPER);
    MoveScrollPositions(step);
    if (step > -1 && step < 1) scrollVelocity = 0;
}

void PlacementCursor() {
    CanPlace();
    const Vec3 pointed = PointedGround();
    // The press belongs to a control, so the object stays where it is for this frame.
    if (overButton2 || overButton) {
        overButton = overButton2 = false;
    } else if (!Input::Held() || draggingCamera || waitingForServer) {
        if (Time::Now() > clickedTime && Input::Released()) confirmWindow = true;
    } else if (Object* object = positioning.Get()) {
        confirmWindow = false;
        // A negative type has no entry to read, so its radius counts as 0. A radius of 3 gives a
        // factor of 1 - 0.06 = 0.94 below.
        const float radius = positioningType >= 0 ? buyables[positioningType].radius : 0.0f;
        const Vec3 inside = InsideWalls(pointed, 1 - PLACEWALLMARGIN * radius);
        object->SetPosition({inside.x, 0.0f, inside.z});
    }
}

bool SelectionAllowed() {
    switch (windowState) {
        case NONE:
        case OBSERVING:
        case PICKING:
        case MOVECHICKEN:
        case ACCOUNTMAKER: return Objectives::canSelect && !interacting && !upgraderGUI && !twoFingers;
        default: return false;
    }
}

}  // namespace

void PointerUpdate() {
    TouchesUpdate();
    ScrollInertia();
    if (Input::Released()) clicking = draggingCamera = false;

    if (isPositioning) {
        PlacementCursor();
    } else if (overButton2 || overButton) {
        overButton = overButton2 = false;
        InterruptHold();
    } else if (SelectionAllowed()) {
        SelectionUpdate();
    } else {
        // A second finger or an opened window cuts a hold short; the object must not stay shrunken.
        InterruptHold();
    }
}

// Clearing `clicking` also makes the next CleverClickHold begin a fresh hold.
void ResetPointer() {
    overButton = overButton2 = false;
    touchMoved = horizontalScroll = draggingCamera = clicking = twoFingers = false;
    scrollVelocity = 0;
    swipeStartTime = swipeStartY = 0;
    clickedTime = 0;
}

}  // namespace Passive
