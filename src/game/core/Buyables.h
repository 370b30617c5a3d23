#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "rules/Ids.h"
#include "rules/PriceTable.h"

namespace Passive {

using Rules::NUMUPGRADES;

// How many of each may stand on a new base before any research.
inline constexpr int INITGUNS = 2;
inline constexpr int INITMINTERS = 1;

/// What the shop knows of an object type. The prices are the server's, in the price table.
struct Buyable {
    std::string_view name;
    std::string_view icon;  ///< the style of its picture
    int maxOwned = 0;       ///< how many may stand on the base; research raises it
    bool upgradable = true;
    float radius = 0;        ///< nothing may stand closer to it than the sum of their radii
    float range = 0;         ///< of its range ring; 0 for none
    bool offensive = false;  ///< listed with the turrets, before the buildings
    std::string_view description;
    /// The difficulty that upgrade v + 1 needs, and what it does. Unused where there are no upgrades.
    std::array<int, NUMUPGRADES> upgradeReqs{};
    std::array<std::string_view, NUMUPGRADES> upgradeDescriptions{};
};

/// By ObjectType.
extern std::array<Buyable, NUMOBJECTTYPES> buyables;

/// Whether an object of that type and version has an upgrade left.
bool HasNextUpgrade(int type, int version);

/// Back to the limits of a new game.
void ResetBuyables();

/// What stands on the base, by type, each list in the order of placing. The save record pairs entries by index.
inline std::array<std::vector<Ref<Object>>, NUMOBJECTTYPES> placedObjects;

/// The upgrades that a placed object has had, 0 to NUMUPGRADES.
int PlacedVersion(const Object& placed);

}  // namespace Passive
