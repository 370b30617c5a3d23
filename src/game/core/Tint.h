#pragma once

#include <array>
#include <vector>

#include "engine/Material.h"
#include "engine/Math.h"
#include "rules/Ids.h"

class Object;

namespace Passive {

// Grey leaves a model as it is; components above 1 make it glow.
inline constexpr Color GREY{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color GREEN{0.5f, 0.8f, 0.5f, 1.0f};  ///< Selected, or fits where it is held.
inline constexpr Color RED{0.8f, 0.5f, 0.5f, 1.0f};    ///< Does not fit.
inline constexpr Color YELL{1.9f, 1.9f, 1.3f, 1.0f};   ///< Inside the area of an attack skill.
inline constexpr Color ELECTRICWALLCOLOUR{0.8f, 0.8f, 55.0f, 1.0f};

/// For each object type, the materials of each renderer of its model as built, which reverting puts back.
inline std::array<std::vector<std::vector<Material>>, NUMOBJECTTYPES> buyableColours;

/// Notes the look of every object type from the shop's templates.
void SaveBuyableColours();

/// Tints a placed object of the given type, or with `revert` gives it its own look back. Tar never changes.
void ChangeTurretColour(Object& object, Color colour, bool revert, int type);

/// Tints everything under an object.

}  // namespace Passive
