#pragma once

#include <array>
#include <string_view>

#include "rules/Ids.h"

// The defences that can line a side of the wall. Their prices are the server's, in the price table.
namespace Passive {

/// Not a kind: the second grind-wheel model, which stands in slots 1 and 3 in place of the wheel's own.
inline constexpr int DEFENCE_GRINDSIDES = 4;

struct WallDefence {
    std::string_view name;
    std::string_view icon;
    int baseEffect = 0;   ///< at level 0
    int upgradeMult = 0;  ///< per level, in percent of the base effect
    std::string_view description;
    std::string_view upgradeText;  ///< before the effect values in the upgrade offer
    std::string_view infoText;     ///< over the placed defence; "@" stands for the effect
};

/// By DefenceKind.
extern const std::array<WallDefence, NUMDEFENCES> defences;

/// The strength of a defence at a level, rounded half to even: damage for most, the re-arm time in seconds for the
/// explosives, which shrinks by a tenth a level.
int DefenceEffect(int kind, int level);

/// Between two charges of the explosives as they go off along the wall.
inline constexpr float EXPLODEINTERVAL = 0.5f;

// The grind wheel spins at GRINDWHEELBASESPEED x (level x GRINDWHEELSPEEDMULT + 1), up to GRINDWHEELMAXSPEED.
inline constexpr float GRINDWHEELBASESPEED = 300;
inline constexpr float GRINDWHEELSPEEDMULT = 0.15f;
inline constexpr float GRINDWHEELMAXSPEED = 2000;

}  // namespace Passive
