// The four wall defences, their decals, and the range ring of placing.
#pragma once

#include "engine/Mesh.h"
#include "engine/Template.h"

namespace Content {

struct DefenceMeshes {
    MeshRef spikePiece, generator, charge, sawWheel, wheelFrame, sideFrame, mud, scorch, ring;
};

DefenceMeshes MakeDefenceMeshes();

/// As the game builds them on their slots: a slot model stands on the wall line with x outward and z along it.
struct DefenceTemplates {
    Template spikes;      ///< rows of spike pieces, each with its "mud" marker
    Template fence;       ///< the generator that charges the wall
    Template charge;      ///< one charge, z-up
    Template grindWheel;  ///< "GrindWheelA" and "GrindWheelB" turning along a wall that runs along x
    Template grindSides;  ///< the same for a wall that runs along z
    Template mud, scorch, ring;
};

DefenceTemplates MakeDefenceTemplates(const DefenceMeshes& meshes);

}  // namespace Content
