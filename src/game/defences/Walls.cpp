#include "game/defences/Walls.h"

#include "engine/Unbuilt.h"
#include "game/defences/WallDefences.h"

void Passive::InitWalls() { Unbuilt(); }

void Passive::SelectWallsUpdate() { Unbuilt(); }

void Passive::WallShakeUpdate() { Unbuilt(); }

void Passive::MetalUpdate() { Unbuilt(); }

void Passive::GrindWheelUpdate() { Unbuilt(); }

void Passive::ExplosivesUpdate() { Unbuilt(); }

void Passive::BreakWall(int /*wall*/) { Unbuilt(); }

void Passive::DetonateExplosives(int /*charge*/) { Unbuilt(); }
