// The wall ring's segments at every level, broken, its buttresses and its shadows.
#pragma once

#include <array>
#include <vector>

#include "engine/Mesh.h"

namespace Content {

/// A segment at each wall level from 0, where stakes mark where the wall will stand: wood, stone, iron, steel, gold
/// and crystal. Each stands on its origin, runs along x for a 14.4-long segment and faces +z. Its first material
/// slot is the cap along its top, the second its body.
std::vector<MeshRef> WallMeshes();
/// The breach: stumps and rubble.
MeshRef BrokenWallMesh();

/// By level, modelled z-up, leaning toward +y.
std::array<MeshRef, 6> ButtressMeshes();
MeshRef BrokenButtressMesh();

/// The band of shade that a segment throws inward, z-up.
MeshRef WallShadowMesh();

}  // namespace Content
