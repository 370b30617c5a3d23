// The player's chicken: the star of the farm.
#pragma once

#include "engine/Animator.h"
#include "engine/Mesh.h"
#include "engine/Template.h"

namespace Content {

/// She stands on her origin facing +z, about 2.4 tall to the top of her comb. Her limbs are the bones body, head,
/// wingL, wingR, legL, legR.
MeshRef ChickenMesh();

/// Hi-Idle, Hi-Walk, Hi-Run (loops), Hi-Peck and Hi-Flap (once each).
ClipSet ChickenClips();

/// The chicken with her clips, playing Hi-Idle. Under her is "weird holder" with "Bone014" at her head, where the
/// stars of a knock-out hang.
Template ChickenTemplate();

/// The glowing ring at her feet while she is picked to be sent somewhere; it breathes in and out.
MeshRef ChickenHaloMesh();
Template ChickenHaloTemplate();

/// The stars that circle her head while she is knocked out; modelled z-up.
MeshRef DizzyStarsMesh();
Template DizzyStarsTemplate();

}  // namespace Content
