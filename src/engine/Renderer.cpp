/*
 * Builds renderers whose material list starts with at least one entry, even from an empty list.
 */
#include "engine/Renderer.h"

Renderer::Renderer(MeshRef shape, const Material& material) : mesh(std::move(shape)), materials{material} {}

Renderer::Renderer(MeshRef shape, std::vector<Material> slotMaterials)
    : mesh(std::move(shape)), materials(std::move(slotMaterials)) {
    if (materials.empty()) materials.emplace_back();
}
