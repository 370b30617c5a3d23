// The six zombie figures: chunky rigid limbs, each with its own outline and accent colour from above.
#pragma once

#include "engine/Animator.h"
#include "engine/Math.h"
#include "engine/Mesh.h"

namespace Content {

/// The colours of one skin of a figure: its own, wounded, or turned to stone.
struct ZombieSkin {
    Color skin;
    Color skinShade;  ///< hands, jaw, the underside
    Color shirt;      ///< the accent, which tells one kind from another from above
    Color trousers;
    Color eyes;
    Color extra;  ///< spots, spines, feathers, the collar
};

enum class SkinLook { OWN, WOUNDED, STONE };

/// The figures are drawn at a person's size and then made this much larger, to read from the camera high above.
inline constexpr float FIGURESCALE = 1.4f;

// Every figure stands on its origin facing +z, raised by `lift` so that it can hang below the zombie's reference
// point and still put its feet on the ground. The humanoids' limbs are body, head, armL, armR, legL, legR; the
// hounds' are body, head, tail, legFL, legFR, legBL, legBR.
MeshRef ShamblerMesh(SkinLook look, float lift);  ///< the ordinary figure, which gold and ladder zombies share
MeshRef BloodMesh(SkinLook look, float lift);
MeshRef GiantMesh(SkinLook look, float lift);
MeshRef DogMesh(SkinLook look, float lift);
MeshRef CheetahMesh(SkinLook look, float lift);
MeshRef ShamanMesh(SkinLook look, float lift);

/// ZombieWalk1 to 4, ZombieRun, ZombieHit and ZombieStuck.
ClipSet ShamblerClips();
/// GiantWalk1 to 3, GiantHit and GiantStuck.
ClipSet GiantClips();
/// Dog_RunLeg and Dog_JumpLeg.
ClipSet HoundClips();
/// ShamanWalk, Cast and ShamanIdle.
ClipSet ShamanClips();

}  // namespace Content
