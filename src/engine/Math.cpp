/*
 * Does the angle, interpolation and rotation work behind Math.h on top of glm. Degrees turn into
 * radians on the way into glm and come back as 0..360 on the way out. Inputs without a direction,
 * such as a zero axis or a zero quaternion, get a defined fallback instead of a division by zero.
 */
#include "engine/Math.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

// 0..360, with -0 and rounding just under 360 both shown as 0.
float Degrees0To360(float radians) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next line makes it 270.
    float degrees = std::fmod(radians * RAD_TO_DEG, 360.0f);
    if (degrees < 0) degrees += 360;
    return degrees >= 360 || degrees == 0 ? 0.0f : degrees;
}

// Any unit vector at right angles to v, which is not zero.
Vec3 Perpendicular(Vec3 v) {
    // An axis nearly parallel to v would give a cross product close to zero, so x serves only
    // while v leans away from it.
    const Vec3 other = std::abs(v.x) < 0.9f ? X_AXIS : Y_AXIS;
    return Normalized(glm::cross(v, other));
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right());
    const float bottom = std::min(a.Bottom(), b.Bottom());
    // Rectangles that merely share an edge count as apart, and the empty result lies at the
    // origin.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Slerp(Quat a, Quat b, float t) { return glm::slerp(Normalized(a), Normalized(b), Clamp01(t)); }

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    t = Clamp01(t);
    const float lengthA = Length(a);
    const float lengthB = Length(b);
    if (lengthA < 1e-6f || lengthB < 1e-6f) return Lerp(a, b, t);
    const Vec3 from = a / lengthA;
    const Vec3 to = b / lengthB;
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    Vec3 axis = glm::cross(from, to);
    // The cross product vanishes for parallel and for opposite directions. Parallel ones turn by
    // almost nothing, so any axis will do; a half turn needs one at right angles to the start.
    if (SqrLength(axis) < 1e-12f) axis = cosine > 0 ? X_AXIS : Perpendicular(from);
    const float angle = std::acos(cosine) * t;
    const Vec3 direction = glm::angleAxis(angle, Normalized(axis)) * from;
    return direction * Lerp(lengthA, lengthB, t);
}

float SmoothStep(float a, float b, float t) {
    t = Clamp01(t);
    t = t * t * (3 - 2 * t);
    return a + (b - a) * t;
}

float PingPong(float t, float length) {
    if (length <= 0) return 0;
    const float cycle = 2 * length;
    float along = std::fmod(t, cycle);
    if (along < 0) along += cycle;
    // With length 3, t = 4 gives 3 - |4 - 3| = 2, on the way back down; t = -1 wraps to 5 and
    // gives 1.
    return length - std::abs(along - length);
}

Quat Normalized(Quat q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Put as a negation so that a NaN length also yields the identity.
    if (!(length > 1e-6f)) return {};
    return QuatXYZW(q.x / length, q.y / length, q.z / length, q.w / length);
}

Vec3 Along(Vec3 vector, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * glm::dot(vector, unit);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    if (unit == Vec3{}) return {};
    return glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Y_AXIS) * AngleAxis(degrees.x, X_AXIS) * AngleAxis(degrees.z, Z_AXIS);
}

// The matrix of Euler(x, y, z) is Ry Rx Rz; its entries give the angles back.
Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(Normalized(rotation));  // m[column][row]
    // Rounding can push the entry just past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    if (std::abs(sinX) > 0.99999f) {
        // Looking straight up or down: only y + z or y - z is known, so z is taken as 0.
        return {Degrees0To360(x), Degrees0To360(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {Degrees0To360(x), Degrees0To360(std::atan2(m[2][0], m[2][2])), Degrees0To360(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Along the up direction itself: keep the world's x as the side, as a pitch of ±90 degrees would.
    if (x == Vec3{}) x = Normalized(glm::cross(Y_AXIS, z));
    // Reached when forward is straight up or down and the given up is parallel to it: both cross
    // products are then zero.
    if (x == Vec3{}) x = X_AXIS;
    const Vec3 y = glm::cross(z, x);
    return Normalized(glm::quat_cast(glm::mat3(x, y, z)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = glm::vec4(position, 1);
    return matrix;
}
