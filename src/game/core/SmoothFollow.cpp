#include "game/core/SmoothFollow.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/core/Camera.h"
#include "game/core/Clock.h"
#include "game/core/Pointer.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/tutorial/Objectives.h"

namespace {

// The box that the camera keeps to, at zoom 0; it narrows as the camera rises.
constexpr float XMIN = -60.0f;
constexpr float XMAX = 60.0f;
constexpr float ZMIN = -70.0f;
constexpr float ZMAX = 66.0f;
constexpr float LIGHTHEIGHT = 4.0f;

constexpr float ZOOMINTIME = 0.4f;  // from the player's zoom to the placing one
constexpr float RELAXSPEED = 5.0f;  // zoom units a second back down to MAXZOOM

/// Pans are slower close to the ground, and no faster than at this zoom.
float PanScale() { return std::min(SmoothFollow::currentZoom, 7.0f); }

bool Blocked() {
    using namespace Passive;
    return SaveLoad::fastForwarding || !Objectives::canDragCamera || camFlying || selectingArea ||
           windowState == SHOP || windowState == REWARDS || windowState == OFFERS || placingSkill || interacting;
}

}  // namespace

void SmoothFollow::StartPositioningZoom() { oldZoom_ = currentZoom; }

void SmoothFollow::Start() { currentZoom = INITZOOM; }

Vec3 SmoothFollow::DragCamera(Vec3 position) {
    Passive::draggingCamera = false;
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() == 1 && touches[0].phase == Touch::Phase::Moved) {
        // The ground follows the finger.
        const float s = PanScale() * Time::Delta();
        position.x -= touches[0].delta.x * s * 0.24f;
        position.z -= touches[0].delta.y * s * 0.2f;
        Passive::draggingCamera = true;
    }
    if (currentZoom > MAXZOOM) currentZoom = std::max(currentZoom - RELAXSPEED * Time::Delta(), MAXZOOM);
    return position;
}

Vec3 SmoothFollow::FollowPlacement(Vec3 position) {
    const float since = Time::Now() - Passive::positioningTimer;
    // Once there the zoom stays at the last value reached, and relaxes only after the object is put down.
    if (since < ZOOMINTIME) currentZoom = oldZoom_ + (POSITIONINGZOOM - oldZoom_) * since / ZOOMINTIME;
    const float s = PanScale();
    switch (Passive::edgeState) {
        case Passive::EDGE_TOP: position.z += 0.1f * s; break;
        case Passive::EDGE_LEFT: position.x -= 0.12f * s; break;
        case Passive::EDGE_RIGHT: position.x += 0.12f * s; break;
        case Passive::EDGE_BOTTOM: position.z -= 0.1f * s; break;
        default: break;
    }
    return position;
}

void SmoothFollow::LateUpdate() {
    if (Blocked()) return;
    Object& camera = Owner();
    Vec3 position = Passive::isPositioning ? FollowPlacement(camera.Position()) : DragCamera(camera.Position());

    const float f = currentZoom / MAXZOOM;
    position.x = std::clamp(position.x, XMIN + 33 * f, XMAX - 30 * f);
    position.z = std::clamp(position.z, ZMIN + 20 * f, ZMAX - 23 * f);
    // While the camera climbs back from a building, the height is the climb's.
    if (Passive::originalHeight == NONE) position.y = GetY(currentZoom);
    camera.SetPosition(position);

    if (Object* light = childLight.Get()) {
        Vec3 lamp = light->Position();
        lamp.y = LIGHTHEIGHT;
        light->SetPosition(lamp);
    }
}
