// Space is left-handed with y up, and angles are degrees: yaw a faces (sin a, 0, cos a).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Vectors start as zero, rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;
using Quat = glm::quat;  ///< Its constructor takes w first: prefer QuatXYZW.

inline constexpr float PI = 3.14159265f;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 57.29578f;

inline constexpr Vec3 X_AXIS{1, 0, 0};
inline constexpr Vec3 Y_AXIS{0, 1, 0};
inline constexpr Vec3 Z_AXIS{0, 0, 1};

/// Components may exceed 1; nothing clamps them before drawing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Lighter above 1, darker below; the opacity stays.
    constexpr Color Shade(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An opaque colour from 0xRRGGBB.
constexpr Color Rgb(uint32_t hex) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    constexpr Rect Moved(float dx, float dy) const { return {x + dx, y + dy, width, height}; }
    /// Larger by the margin on every side; smaller when it is negative.
    constexpr Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    bool operator==(const Rect&) const = default;
};

/// The part that both cover; empty when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

constexpr float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Every interpolation clamps t to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(Color a, Color b, float t);
Quat Slerp(Quat a, Quat b, float t);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
float SmoothStep(float a, float b, float t);
/// Rises from 0 to the length and falls back as t runs on.
float PingPong(float t, float length);

inline float SqrLength(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float SqrLength(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }

/// A zero vector stays zero.
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec3{};
}
/// A zero quaternion becomes the identity.
Quat Normalized(Quat q);
/// The part of the vector that lies along the direction.
Vec3 Along(Vec3 vector, Vec3 direction);

constexpr Quat QuatXYZW(float x, float y, float z, float w) { return {w, x, y, z}; }
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
/// Turns +z to the direction; the identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = Y_AXIS);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * glm::vec4(point, 1)); }
