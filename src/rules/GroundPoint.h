#pragma once

#include <cmath>

namespace Rules {

/// A place on the ground, as the records hold it.
struct GroundPoint {
    float x = 0.0f;
    float z = 0.0f;

    /// Nothing that is stored lies beyond the ground's edge.
    bool OnGround() const { return std::fabs(x) <= EDGE && std::fabs(z) <= EDGE; }

    bool operator==(const GroundPoint&) const = default;

    static constexpr float EDGE = 128.0f;
};

}  // namespace Rules
