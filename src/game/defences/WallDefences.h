#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "rules/Ids.h"
#include "rules/None.h"
#include "rules/SecureRecord.h"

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

/// The defence in the slot of each map side, or NONE.
inline std::array<int, Rules::NUMDEFENCESLOTS> defenceIndeces{NONE, NONE, NONE, NONE};
inline std::array<int, NUMDEFENCES> defenceEffects{};  ///< the strength of each kind, shared by its slots

// One entry per spike piece: where it stands at a zombie's height, its turn, and whether it holds a zombie.
inline std::vector<Vec3> spikePosns;
inline std::vector<Quat> spikeRotations;
inline std::vector<bool> spikedZombies;

inline std::vector<Vec3> explosivePosns;  ///< one charge per segment of the explosives' side
inline bool explosivesArmed = false;

/// Sets off charge `charge`, disarms them all, and lets the neighbours follow one by one.
void DetonateExplosives(int charge);

/// Between two charges of the explosives as they go off along the wall.
inline constexpr float EXPLODEINTERVAL = 0.5f;

// The grind wheel spins at GRINDWHEELBASESPEED x (level x GRINDWHEELSPEEDMULT + 1), up to GRINDWHEELMAXSPEED.
inline constexpr float GRINDWHEELBASESPEED = 300;
inline constexpr float GRINDWHEELSPEEDMULT = 0.15f;
inline constexpr float GRINDWHEELMAXSPEED = 2000;

}  // namespace Passive
