/*
 * Recolours the materials of placed models by renderer and material index, and takes the tint off
 * again. SaveBuyableColours has to run before the first revert, because Restore copies its notes
 * back and does nothing where there are none. ChangeTurretColour fetches the object's renderers
 * once and hands them to Apply or Revert, which hold the slots to touch for each object type.
 */
#include "game/core/Tint.h"

#include <initializer_list>
#include <utility>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/defences/Placement.h"

namespace Passive {
namespace {

// Each placed model has its own materials, so tinting one object never tints another.
using Slot = std::pair<size_t, size_t>;  // renderer, material

// A renderer or material index past the end gives nullptr, which the callers skip, so a slot list
// may name parts that a model lacks.
Material* Find(const std::vector<Renderer*>& renderers, Slot slot) {
    if (slot.first >= renderers.size()) return nullptr;
    std::vector<Material>& materials = renderers[slot.first]->materials;
    return slot.second < materials.size() ? &materials[slot.second] : nullptr;
}

/// Switches to the tintable shader and tints.
void Tint(const std::vector<Renderer*>& renderers, std::initializer_list<Slot> slots, Color colour) {
    for (const Slot& slot : slots) {
        if (Material* material = Find(renderers, slot)) {
            material->shader = Shader::Tinted;
            material->color = colour;
        }
    }
}

/// Tints only if the shader takes a tint already.
void Colour(const std::vector<Renderer*>& renderers, std::initializer_list<Slot> slots, Color colour) {
    for (const Slot& slot : slots) {
        if (Material* material = Find(renderers, slot)) material->color = colour;
    }
}

// Only the shader goes back to Lit; the material keeps the last tint in its colour field.
void Untint(const std::vector<Renderer*>& renderers, std::initializer_list<Slot> slots) {
    for (const Slot& slot : slots) {
        if (Material* material = Find(renderers, slot)) material->shader = Shader::Lit;
    }
}

/// Puts back the materials that renderer `index` of the type's model was built with.
void Restore(const std::vector<Renderer*>& renderers, int type, size_t index) {
    // The whole material list is replaced, shaders and colours together. A type without a template
    // has an empty list here, so nothing is copied.
    const auto& saved = buyableColours[type];
    if (index < renderers.size() && index < saved.size()) renderers[index]->materials = saved[index];
}

// The colour matters only to the cannon and the minter, which are left holding it; Position passes
// GREY. The other types ignore it.
void Revert(const std::vector<Renderer*>& r, Color colour, int type) {
    switch (type) {
        case MACHINEGUN: Untint(r, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}); break;
        case SNIPER:
            Untint(r, {{0, 0}, {0, 1}});
            Restore(r, type, 2);
            break;
        case SAM: Untint(r, {{0, 0}, {1, 0}}); break;
        case CANNON:
            Untint(r, {{0, 0}});
            Colour(r, {{1, 0}}, colour);
            break;
        case MINTER:
            Untint(r, {{0, 0}, {0, 1}, {1, 0}, {2, 0}});
            Colour(r, {{0, 0}, {0, 1}, {1, 0}, {2, 0}}, colour);
            break;
        case LOGTHROWER:
            Restore(r, type, 0);
            Restore(r, type, 1);
            break;
        case SPRING:
        case HOTPOT:
        case ARENA:
        case RESEARCHER:
        case BUTTRESS: Restore(r, type, 0); break;
        default:  // tar never changes
            break;
    }
}

void Apply(const std::vector<Renderer*>& r, Color colour, int type) {
    switch (type) {
        case MACHINEGUN: Tint(r, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}, colour); break;
        case SNIPER: Tint(r, {{0, 0}, {0, 1}, {2, 0}}, colour); break;
        case SAM: Tint(r, {{0, 0}, {1, 0}}, colour); break;
        case CANNON:
            Tint(r, {{0, 0}}, colour);
            Colour(r, {{1, 0}}, colour);
            break;
        case SPRING: Colour(r, {{0, 0}, {1, 0}}, colour); break;
        case HOTPOT: Colour(r, {{0, 0}}, colour); break;
        case MINTER: Tint(r, {{0, 0}, {0, 1}, {1, 0}, {2, 0}}, colour); break;
        case ARENA:
            // Slots 0, 2 and 3 keep their shader, while slot 1 changes to the tintable one. All
            // four belong to renderer 0, so the single Restore in Revert undoes them together.
            Colour(r, {{0, 0}, {0, 2}, {0, 3}}, colour);
            Tint(r, {{0, 1}}, colour);
            break;
        case RESEARCHER: Tint(r, {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, colour); break;
        case BUTTRESS: Tint(r, {{0, 0}}, colour); break;
        case LOGTHROWER: Tint(r, {{0, 0}, {1, 0}}, colour); break;
        default:  // tar never changes
            break;
    }
}

}  // namespace

void SaveBuyableColours() {
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        // Emptied first, so a second call replaces the notes instead of adding to them. The
        // entries follow the order of Renderers(), which Restore relies on when it pairs by index.
        buyableColours[type].clear();
        if (!buyableObjects[type]) continue;
        for (const Renderer* renderer : buyableObjects[type].Specimen().Renderers()) {
            buyableColours[type].push_back(renderer->materials);
        }
    }
}

void ChangeTurretColour(Object& object, Color colour, bool revert, int type) {
    const std::vector<Renderer*> renderers = object.Renderers();
    if (revert) {
        Revert(renderers, colour, type);
    } else {
        Apply(renderers, colour, type);
    }
}

}  // namespace Passive
