#pragma once

#include <array>

#include "engine/Math.h"
#include "rules/SecureRecord.h"

namespace Passive {

using Rules::NUMWALLS;

/// Metal for a point of wall health: a segment's repair costs its missing health times this, and the metal store
/// holds the whole ring's health times this.
inline constexpr float REPAIRMULT = 0.03f;
/// How many wall-hit marks are remembered.
inline constexpr int MAXWALLHITS = 10;
/// How far in front of its segment a buttress stands.
inline constexpr float BUTTRESSOFFSET = 1.7f;
/// The hot pots add their metal in steps of this many seconds.
inline constexpr float METALINTERVAL = 10;

/// Where each segment stands at rest, on the ground.
inline std::array<Vec3, NUMWALLS> wallPosns{};

/// Builds the ring of wall segments from the scene. Only the first call does anything.
void InitWalls();

/// A tap by a standing segment selects it for the health read-out.
void SelectWallsUpdate();
/// Shakes the segments under attack.
void WallShakeUpdate();
/// The hot pots' metal, on the simulation clock.
void MetalUpdate();
void GrindWheelUpdate();
/// Re-arms the explosives and sets off their chains. The last piece of the simulation tick.
void ExplosivesUpdate();

}  // namespace Passive
