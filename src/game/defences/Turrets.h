#pragma once

#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

class Cannon;
class LogThrower;
class MachineGun;
class Sam;
class Sniper;
class Tar;
class Turret;

namespace Passive {

inline int numTurrets = 0;  ///< Turret slots handed out; each indexes every zombie's distance checks.

// The placed turrets of each kind, in the order of placing, as the tick walks them. `RefreshPlacedScripts` keeps
// them; between two changes to the placed objects they are never resized, so a tick allocates nothing.
inline std::vector<MachineGun*> gunScripts;
inline std::vector<Sam*> samScripts;
inline std::vector<Sniper*> sniperScripts;
inline std::vector<Cannon*> cannonScripts;
inline std::vector<Tar*> tarScripts;
inline std::vector<LogThrower*> throwerScripts;
/// All of them, kind by kind as above: what the EMP chip can jam.
inline std::vector<Turret*> turretScripts;

/// What a catch-up knows of a turret without touching it: its ticks up to `rest` would change nothing, nor would
/// those up to `watch` in which its distance checks (`slot`) have no zombie due. The turret sets it after each tick
/// of a catch-up, and anything that changes the turret from outside puts it back to this default, which ticks.
struct TurretRest {
    float rest = -std::numeric_limits<float>::infinity();
    float watch = -std::numeric_limits<float>::infinity();
    int slot = 0;  ///< always one that exists
    /// Both as one time, for the slot's distance checks as they stood when it was worked out: no tick up to it
    /// changes anything until a zombie is made due sooner.
    float until = -std::numeric_limits<float>::infinity();
};
/// One for each of `turretScripts`, in the same order, side by side for the catch-up's loop.
inline std::vector<TurretRest> turretRests;

/// The ring that shows where a tapped log thrower aims, modelled z-up with a radius of 1.
inline Template aThrowerRange;

/// One tick of every turret: machine guns, SAMs, snipers, cannons, tar slicks, then log throwers. A turret's first
/// tick also sets it up.
void TurretsUpdate();

/// Starts every turret before a catch-up, kind by kind: SAMs, machine guns, snipers, cannons, tar slicks and log
/// throwers. Those already started are left as they are.
void StartTurretsForCatchUp();
/// One step of a catch-up: machine guns take their cheap tick, the others their own.
void TurretsCatchUpStep();
/// At the end of a run: works out the angles that it left to be worked out when needed.
void SettleTurretAims();
/// After a catch-up or a replay, shows again the bullets, rockets and logs that it left out.
void TurretsEfficientToReal();

/// Rebuilds the lists of turrets that the tick walks. After every change to the placed objects. It also hands the
/// battlefield's effects the turrets' side of the smoke and the EMP chip.
void RefreshPlacedScripts();

/// Fills every SAM's rack.
void RefillSams();

/// Empties every log thrower and raises its arm.
void ResetLogs();
/// Loads every log thrower's logs where they can be seen.
void ShowLogs();

/// Shows the range ring of a tapped log thrower round the point it aims at, for as long as it stays selected.
void ShowThrowerRange(Object& thrower);

// What the base editor asks of a turret, whatever its kind (`type` is its object type).

/// The drop of a turret: enables it and runs the set-up that its kind needs there; `bought` for a purchase. A turret
/// that was set up before keeps what that set-up made, so that an upgraded gun's bullets are not left behind.
void ActivateTurret(Object& object, int type, bool bought);
/// A move: the copy is set up first and then given the old turret's version, slot and load, so that no set-up can
/// undo its upgrades; the old turret's own bullets, rockets and shadow go, and the slot looks at every zombie again.
void CarryTurret(Object& old, Object& copy, int type);
/// One paid upgrade.
void UpgradeTurretKind(Object& object, int type);
/// The highest version of a kind.
int TurretMaxVersion(int type);

/// Aims a log thrower at the wall point in front of it: its logs land `outward` of that point by the kind's offsets.
/// Returns where the first ones land.
Vec3 AimThrower(Object& object, Vec3 wallPoint, Vec3 outward);
/// Where a placed thrower's logs land.
Vec3 ThrowerTarget(const Object& object);
/// The radius of the ring that shows where a thrower's logs land.
float ThrowerRingRadius();

/// The cloud table moved its cloud `from` into the place `to`: a cannon blowing it follows.
void SmokeCloudMoved(int from, int to);
/// Cloud `cloud` has gone before it came to rest: the cannon blowing it lets go.
void SmokeCloudGone(int cloud);

}  // namespace Passive
