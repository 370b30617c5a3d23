#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "rules/BattleRules.h"
#include "rules/Ids.h"
#include "rules/SecureRecord.h"

// Three bases of known strength, from a new player's to a veteran's, for playing the defence through from a fixed
// start.
namespace Passive {

struct BasePiece {
    int type = MACHINEGUN;
    float x = 0;
    float z = 0;
    int version = 0;
};

struct BaseButtress {
    int wall = 0;
    int level = 0;
};

struct ReferenceBase {
    std::string_view name;
    int difficulty = 1;
    int wallLevel = 0;
    std::array<int, Rules::NUMDEFENCESLOTS> defences{NONE, NONE, NONE, NONE};  ///< the defence in each slot
    std::array<int, NUMDEFENCES> defenceVersions{};                            ///< purchases of each
    std::span<const BasePiece> pieces;
    std::span<const BasePiece> buildings;  ///< the minter, research lab and battle hall
    std::span<const BaseButtress> buttresses;
    int64_t money = 0;                       ///< what the player has saved by then; 0 keeps a new game's
    bool chickenInMiddle = false;            ///< the player has walked her from the gate to the middle of the ring
    int64_t energy = 0;                      ///< what the player has picked up and not yet spent on research
    std::span<const int> researched;         ///< object types whose first research has been claimed
    int practiceWins = Rules::PRACTICEWINS;  ///< the practice bases of the battle hall beaten
};

/// "early", "mid" or "late".
std::optional<ReferenceBase> FindReferenceBase(std::string_view name);

/// The base with none of its turrets but the gun that every account is given at the start. No base is ever without
/// it: the game takes a base with no machine gun for one damaged on its way, and stops saving it.
ReferenceBase WithoutTurrets(const ReferenceBase& base);

/// The base as it stood when its battle hall was new: no practice base beaten yet, so that the lessons of the
/// practice battles are still to come.
ReferenceBase BeforeThePractice(const ReferenceBase& base);

/// Replaces what stands on the base by the reference base, built as the shop would build it.
void BuildReferenceBase(const ReferenceBase& base);

}  // namespace Passive
