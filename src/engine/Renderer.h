#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Mesh.h"

/// Draws a mesh at its object while `enabled`.
class Renderer : public Component {
  public:
    /// Gives every slot of the mesh the same material.
    explicit Renderer(MeshRef shape, const Material& material = {});
    Renderer(MeshRef shape, std::vector<Material> slotMaterials);

    MeshRef mesh;
    std::vector<Material> materials;  ///< By slot; the last one also serves any further slots.
};
