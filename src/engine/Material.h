#pragma once

#include <memory>

#include "engine/Math.h"

struct Image;

enum class Shader {
    Lit,               ///< The models' usual shader. It ignores the material's colour.
    Tinted,            ///< Lit, and tinted by the colour: mid grey leaves it as it is, more brightens it.
    LitTransparent,    ///< Lit, times the colour and its opacity.
    Unlit,             ///< Full brightness, times the colour.
    UnlitTransparent,  ///< Full brightness, times the colour and its opacity; seen from both sides. For decals.
    Glow,              ///< As UnlitTransparent, but adds light. For flashes, sparks and fire.
};

/// The colour at which Shader::Tinted changes nothing.
inline constexpr Color NEUTRAL_TINT{0.5f, 0.5f, 0.5f, 1};

/// How one slot of a mesh is drawn. A plain value: changing one renderer's never changes another's.
struct Material {
    Shader shader = Shader::Lit;
    Color color;  ///< The tint that the game changes.
    Color paint;  ///< Multiplies the vertex colours under every shader: what tells two skins of one mesh apart.

    /// Laid over the mesh from above, centred on its origin and `textureSpan` units across.
    std::shared_ptr<const Image> texture;
    float textureSpan = 1;

    bool operator==(const Material&) const = default;
};

constexpr bool IsTransparent(Shader shader) {
    return shader == Shader::LitTransparent || shader == Shader::UnlitTransparent || shader == Shader::Glow;
}
