// Rectangles over points of the world: marks and labels above objects.
#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Camera.h"
#include "game/ui/Layout.h"

namespace Passive {
namespace {

/// Whether the object is `ancestor` or lies under it.
bool Under(const Object& object, const Object* ancestor) {
    for (const Object* at = &object; at != nullptr && ancestor != nullptr; at = at->Parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

}  // namespace

Rect RectOnWorldTarget(bool offset, Vec3 worldCoords, int width, int height) {
    const Camera* camera = mainCam.Get();
    const Vec3 screenPoint = camera ? camera->WorldToScreen(worldCoords) : Vec3{};
    const auto w = static_cast<float>(screenWidth);
    const auto h = static_cast<float>(screenHeight);
    // The corner keeps the unscaled half-size offset from the point; only the size follows the screen.
    float x = screenPoint.x - static_cast<float>(width / 2);
    float y = h - screenPoint.y - static_cast<float>(height / 2);
    if (offset) {
        x = std::max(0.1f * w, std::min(x - 130.0f, 0.9f * w));
        y = std::min(0.8f * h, std::max(y + 10.0f, 0.04f * h));
    }
    const float d = h / BASESCREENHEIGHT;
    return {x, y, static_cast<float>(width) * d, static_cast<float>(height) * d};
}

Rect RectBesideWorldObject(const Object& object, const Object* leaveOut, int width, int height, float margin) {
    const Camera* camera = mainCam.Get();
    if (camera == nullptr) return RectOnWorldTarget(false, object.Position(), width, height);
    const auto w = static_cast<float>(screenWidth);
    const auto h = static_cast<float>(screenHeight);
    const float d = HeightScale();
    const Vec2 size{static_cast<float>(width) * d, static_cast<float>(height) * d};
    const Vec3 point = camera->WorldToScreen(object.Position());
    // Where the thing is drawn, its tall parts leaning as the camera sees them; at the least, its point.
    float left = point.x;
    float right = point.x;
    for (const Renderer* renderer : object.Renderers()) {
        if (!renderer->enabled || !renderer->mesh || Under(renderer->Owner(), leaveOut)) continue;
        const Mat4 world = renderer->Owner().WorldMatrix();
        const float scale =
            std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
        const Vec3 centre = TransformPoint(world, renderer->mesh->center);
        const Vec3 middle = camera->WorldToScreen(centre);
        const Vec3 edge = camera->WorldToScreen(centre + camera->Owner().Right() * (renderer->mesh->radius * scale));
        const float across = std::abs(edge.x - middle.x);
        left = std::min(left, middle.x - across);
        right = std::max(right, middle.x + across);
    }
    // The bands along the screen's sides scroll the view: the rectangle keeps out of them.
    const float leftmost = 0.1f * w;
    const float rightmost = 0.9f * w - size.x;
    float x = left - margin - size.x;
    if (x < leftmost) x = right + margin;
    x = std::max(leftmost, std::min(x, rightmost));
    const float y = std::min(0.8f * h, std::max(h - point.y - size.y / 2 + 10 * d, 0.04f * h));
    return {x, y, size.x, size.y};
}

}  // namespace Passive
