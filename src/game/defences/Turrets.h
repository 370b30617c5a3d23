#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

namespace Passive {

inline int numTurrets = 0;  ///< Turret slots handed out; each indexes every zombie's distance checks.

/// One tick of every turret: machine guns, SAMs, snipers, cannons, tar slicks, then log throwers. A turret's first
/// tick also sets it up.
void TurretsUpdate();

/// Rebuilds the lists of turrets that the tick walks. After every change to the placed objects.
void RefreshPlacedScripts();

/// Fills every SAM's rack.
void RefillSams();

/// Empties every log thrower and raises its arm.
void ResetLogs();
/// Loads every log thrower's logs where they can be seen.
void ShowLogs();

/// Shows the range ring of a tapped log thrower round the point it aims at.
void ShowThrowerRange(Object& thrower);

// What the base editor asks of a turret, whatever its kind (`type` is its object type).

/// The drop of a turret: enables it and runs the set-up that its kind needs there; `bought` for a purchase. A turret
/// that was set up before keeps what that set-up made, so that an upgraded gun's bullets are not left behind.
void ActivateTurret(Object& turret, int type, bool bought);
/// A move: the copy is set up first and then given the old turret's version, slot and load, so that no set-up can
/// undo its upgrades; the old turret's own bullets, rockets and shadow go, and the slot looks at every zombie again.
void CarryTurret(Object& old, Object& copy, int type);
/// One paid upgrade.
void UpgradeTurretKind(Object& turret, int type);
/// The highest version of a kind.
int TurretMaxVersion(int type);

/// Aims a log thrower at the wall point in front of it: its logs land `outward` of that point by the kind's offsets.
/// Returns where the first ones land.
Vec3 AimThrower(Object& thrower, Vec3 wallPoint, Vec3 outward);
/// Where a placed thrower's logs land.
Vec3 ThrowerTarget(const Object& thrower);
/// The radius of the ring that shows where a thrower's logs land.
float ThrowerRingRadius();

}  // namespace Passive
