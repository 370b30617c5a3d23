#pragma once

namespace Passive {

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
