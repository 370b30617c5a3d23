#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

/// Coloured triangles, in one or more material slots, optionally moved by rigid bones.
struct Mesh {
    static constexpr int MAX_BONES = 16;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        std::array<uint8_t, 4> color{};
        uint32_t bone = 0;
    };

    /// The vertices that one material draws.
    struct Slot {
        int first = 0;
        int count = 0;
    };

    /// Bone 0 is the root. A parent comes before its children.
    struct Bone {
        std::string name;
        Vec3 pivot;  // in the mesh's space
        int parent = 0;
    };

    std::vector<Vertex> vertices;  // three to a triangle, clockwise from the front
    std::vector<Slot> slots;
    std::vector<Bone> bones;
    Vec3 center;  // of the bounding sphere
    float radius = 0;
};

using MeshRef = std::shared_ptr<const Mesh>;
