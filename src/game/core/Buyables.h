#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "rules/Ids.h"

namespace Passive {

inline constexpr int INITGUNS = 2;
inline constexpr int INITMINTERS = 1;

/// What the shop and the base know of one object type.
struct Buyable {
    std::string_view name;
    int maxOwned = 0;  ///< How many may stand on the base.
    float radius = 0;  ///< Footprint: two objects stand at least the sum of their radii apart.
    float range = 0;   ///< 0 shows no range ring.
};

inline std::array<Buyable, NUMOBJECTTYPES> buyables{};

/// The placed objects of each type, in the order they were placed.
inline std::array<std::vector<Ref<Object>>, NUMOBJECTTYPES> placedObjects;

/// Back to the limits of a new game: two machine guns, one minter and nothing else.
void ResetBuyables();

}  // namespace Passive
