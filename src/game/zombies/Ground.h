#pragma once

#include <cmath>

#include "engine/Math.h"

// Distances along the ground, which take no notice of height.

inline float SqrGroundDistance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

inline float GroundDistance(Vec3 a, Vec3 b) { return std::sqrt(SqrGroundDistance(a, b)); }

/// The point above or below `point` at that height.
constexpr Vec3 AtHeight(Vec3 point, float y) { return {point.x, y, point.z}; }
