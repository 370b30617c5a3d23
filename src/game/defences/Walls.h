#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Object.h"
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

inline int wallLevel = 0;                          ///< 0 until the first wall is built
inline std::array<int, NUMWALLS> wallHealths{};    ///< 0 is a breach
inline std::array<Vec3, NUMWALLS> wallPosns{};     ///< the centre of each segment
inline std::array<Vec3, NUMWALLS> wallSinCoses{};  ///< the unit direction along each segment
inline std::array<Ref<Object>, NUMWALLS> wallTransforms;
/// (+x, +z), (+x, -z), (-x, -z), (-x, +z): corner i lies between map sides i and i + 1.
inline std::array<Vec3, 4> wallCorners{};
inline std::array<int, NUMWALLS> wallZombies{};  ///< the zombies hitting each segment, outside a catch-up
inline bool shakingWall = false;

/// Swaps in the broken model and breaks the buttress. The caller zeroes the health.
void BreakWall(int wall);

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
