// The look that all turrets share: six levels of material from wood to crystal, and the plinths they stand on.
#pragma once

#include <array>

#include "content/kit/MeshBuilder.h"
#include "engine/Math.h"

namespace Content::TurretParts {

inline constexpr int LEVELS = 6;

/// What a level is made of: its body, its trim and the dark of its joints.
struct LevelLook {
    Color body;
    Color trim;
    Color dark;
};

/// Wood, stone, iron, steel, gold, crystal.
const LevelLook& Look(int level);

inline constexpr Color OUTLINE = Rgb(0x23201C);
inline constexpr Color GLOW_GEM = Rgb(0xB65CF2);

/// A round plinth of `sides` that grows grander with the level: a trim band from stone up, studs from iron, corner
/// spikes from gold and gems on crystal. `height` is its top.
void Plinth(Kit::MeshBuilder& b, int level, float radius, float height, int sides);

/// A ring of studs round a circle at a height.
void Studs(Kit::MeshBuilder& b, Color color, float radius, float y, int count, float size);

/// A faceted gem standing at a point.
void Gem(Kit::MeshBuilder& b, Vec3 at, float size);

/// A mesh for each level, made by `make(level)`.
template <class Make>
std::array<MeshRef, LEVELS> ByLevel(Make make) {
    std::array<MeshRef, LEVELS> meshes;
    for (int v = 0; v < LEVELS; ++v) meshes[static_cast<size_t>(v)] = make(v);
    return meshes;
}

/// What each upgrade brings, by the level it starts from: all but the first of a list by level.
template <class T>
std::array<T, LEVELS - 1> Upgrades(const std::array<T, LEVELS>& byLevel) {
    std::array<T, LEVELS - 1> upgrades;
    for (int v = 1; v < LEVELS; ++v) upgrades[static_cast<size_t>(v - 1)] = byLevel[static_cast<size_t>(v)];
    return upgrades;
}

/// Builds a mesh that stands y-up for a part placed z-up: the whole builder's frame is turned so.
void BeginZUp(Kit::MeshBuilder& b);

/// Where a point of a y-up design lies in the frame of a z-up part.
constexpr Vec3 ZUp(Vec3 p) { return {p.x, -p.z, p.y}; }

}  // namespace Content::TurretParts
