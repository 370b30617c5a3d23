// The soft dark blob that sits under every figure instead of a cast shadow.
#pragma once

#include <string>

#include "engine/Mesh.h"
#include "engine/Template.h"

namespace Kit {

/// A disc in the xy plane, facing +z, dark in the middle and fading to nothing at `radius`. Place it with the
/// rotation that turns +z up.
MeshRef BlobShadowMesh(float radius = 1, float darkness = 0.5f);

/// A shadow object of that size, drawn see-through and unlit.
Template BlobShadow(std::string name, float radius = 1, float darkness = 0.5f);

}  // namespace Kit
