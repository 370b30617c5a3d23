// Every model that the content makes, by name: for the gallery and for checks that sweep them all.
#pragma once

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Material.h"
#include "engine/Mesh.h"

namespace Content {

struct Model {
    std::string name;
    MeshRef mesh;
    ClipSet clips;  ///< Null for a model that does not move.
    Material material;
    bool zUp = false;   ///< Modelled with +z up, as decals and effects are.
    bool solid = true;  ///< Closed and facing outward; the ground and decals are open sheets.
};

std::vector<Model> Models();

}  // namespace Content
