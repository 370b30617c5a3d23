// The farm's ground and the forest round it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Mesh.h"

namespace Content {

/// Where the world ends, in x and z either way: beyond what any camera of the base can see.
inline constexpr float GROUND_REACH = 128;
/// The square tiles the ground is cut into, so that what is out of view is not drawn.
inline constexpr float GROUND_TILE = 32;
/// Zombies come out of the trees here.
inline constexpr float FOREST_EDGE = 64;

/// The colour of the bare ground at a point: grass, earth worn along the walls and in the yard, the forest floor.
Color GroundColour(float x, float z);

/// One tile of ground, whose near corner is at (x, z), with its stones, flowers and tufts. It lies at y = 0.
MeshRef GroundTile(float x, float z);

/// The trees on one tile; empty inside the forest's edge.
MeshRef ForestTile(float x, float z);

/// A line of trees from one point to another, a tree every few units: the backdrop of close views.
MeshRef TreeRow(Vec2 from, Vec2 to, uint32_t seed);

/// The near corner of every tile, covering the whole reach.
std::vector<Vec2> GroundTiles();

}  // namespace Content
