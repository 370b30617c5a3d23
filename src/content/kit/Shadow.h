// Soft marks on the ground: the dark blob that sits under every figure instead of a cast shadow, and glowing rings.
#pragma once

#include <span>
#include <string>

#include "engine/Mesh.h"
#include "engine/Template.h"

namespace Kit {

/// A disc in the xy plane, facing +z, dark in the middle and fading to nothing at `radius`. Place it with the
/// rotation that turns +z up.
MeshRef BlobShadowMesh(float radius = 1, float darkness = 0.5f);

/// A circle across a glowing ring, from the middle out, and how opaque the ring is there.
struct Band {
    float radius = 0;
    float opacity = 0;
};

/// A flat ring whose opacity runs smoothly from band to band, lying in the xz plane and facing +y, for marks laid on
/// the ground with no turn of their own.
MeshRef GlowRing(std::span<const Band> bands, Color colour);

/// A shadow object of that size, drawn see-through and unlit, modelled z-up as BlobShadowMesh is. It is the blob that
/// FlatBlobShadow lays down, on a child that turns it back.
Template BlobShadow(std::string name, float radius = 1, float darkness = 0.5f);

/// The same blob lying in the xz plane with no turn of its own: one square faded by a picture, two triangles where
/// the disc has eighty, for what comes in crowds.
Template FlatBlobShadow(std::string name, float radius = 1, float darkness = 0.5f);

}  // namespace Kit
