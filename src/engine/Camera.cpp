/*
 * Converts between world points, screen pixels and the ground plane for a perspective view.
 * WorldToScreen and ScreenToWorld share PixelViewport and HalfExtent, so one undoes the other in
 * front of the camera. Both follow the current screen size, which is read again at each call.
 */
#include "engine/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/Input.h"
#include "engine/Object.h"

namespace {

// The camera's place and turn, without its scale.
Mat4 CameraToWorld(const Object& object) { return Compose(object.Position(), object.Rotation(), {1, 1, 1}); }

}  // namespace

Rect Camera::PixelViewport() const {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    return {viewport.x * width, viewport.y * height, viewport.width * width, viewport.height * height};
}

Mat4 Camera::ViewMatrix() const { return glm::inverse(CameraToWorld(Owner())); }

// Left-handed: +z runs into the screen, and depth goes to the usual -1..1.
Mat4 Camera::ProjectionMatrix() const {
    const Rect pixels = PixelViewport();
    // A viewport without height, as in an empty window, gets a square aspect rather than a
    // division by zero.
    const float aspect = pixels.height > 0 ? pixels.width / pixels.height : 1;
    return glm::perspectiveLH_NO(fieldOfView * DEG_TO_RAD, aspect, NEAR_PLANE, FAR_PLANE);
}

Vec2 Camera::HalfExtent() const {
    const Rect pixels = PixelViewport();
    const float aspect = pixels.height > 0 ? pixels.width / pixels.height : 1;
    // For a 60 degree view this is tan 30, about 0.577; at 16:9 the half width is about 1.026.
    const float halfHeight = std::tan(fieldOfView * DEG_TO_RAD / 2);
    return {halfHeight * aspect, halfHeight};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = TransformPoint(ViewMatrix(), point);
    const Vec2 half = HalfExtent();
    const Rect pixels = PixelViewport();
    // At the camera's own depth, every point is at infinity; keep the centre rather than divide by zero.
    const float depth = seen.z != 0 ? seen.z : 1e-6f;
    // A point at depth * half.x to the right gives fraction 1, the viewport's right edge.
    const Vec2 fraction{(seen.x / (depth * half.x) + 1) / 2, (seen.y / (depth * half.y) + 1) / 2};
    return {pixels.x + fraction.x * pixels.width, pixels.y + fraction.y * pixels.height, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
    const Rect pixels = PixelViewport();
    const Vec2 half = HalfExtent();
    const float fx = pixels.width > 0 ? (point.x - pixels.x) / pixels.width : 0.5f;
    const float fy = pixels.height > 0 ? (point.y - pixels.y) / pixels.height : 0.5f;
    const Vec3 seen{(fx * 2 - 1) * half.x * depth, (fy * 2 - 1) * half.y * depth, depth};
    return TransformPoint(CameraToWorld(Owner()), seen);
}

Vec3 Camera::GroundPoint(Vec2 point) const {
    const Vec3 origin = Owner().Position();
    // Not a unit vector: it reaches one unit of depth, and `distance` counts in its lengths. From
    // height 10 with y = -0.5, distance is 20.
    const Vec3 direction = ScreenToWorld(point, 1) - origin;
    if (std::abs(direction.y) < 1e-6f) return {};
    const float distance = -origin.y / direction.y;
    // The ground lies behind the camera, or the camera stands on it.
    if (distance <= 0) return {};
    Vec3 hit = origin + direction * distance;
    if (std::abs(hit.x) > GROUND_REACH || std::abs(hit.z) > GROUND_REACH) return {};
    // Clears the rounding error left by the multiplication.
    hit.y = 0;
    return hit;
}
