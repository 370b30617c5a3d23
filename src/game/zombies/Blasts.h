#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Template.h"

class Zombie;

namespace Passive {

inline constexpr int MAXFLYING = 300;

// The zombies in the air: the first `numFlying` entries of each array. An entry whose zombie's life ended in flight
// has a null zombie, and is dropped at its next turn.
inline int numFlying = 0;
inline std::array<Zombie*, MAXFLYING> flyList{};
inline std::array<Vec3, MAXFLYING> flyStarts{};
inline std::array<Vec3, MAXFLYING> flyEnds{};
inline std::array<float, MAXFLYING> flyStartTimes{};  ///< On the simulation clock.

inline Template anExplosion;  ///< The flash of a blast. It makes its own sound and removes itself.

inline constexpr float BLASTRADIUS = 8;
inline constexpr int BLASTAFFECTED = 2;              ///< Zombies that one blast hurts; those beyond it are thrown.
inline constexpr float SQRHORIZONTALSPEED = 150;     ///< A flight lasts its squared length over this, in seconds.
inline constexpr float MINTHROW = 8, MAXTHROW = 15;  ///< How far a blast throws, before the heavy rule.
inline constexpr float CHICKENPUSH = 20;             ///< A throw toward the chicken is pushed this much further off.
inline constexpr float HEAVYTHROW = 0.25f;           ///< Giants and armoured zombies fly this share of the way.

/// What a blast does to the zombies that it hurts.
inline int BlastDamage(int theDifficulty) { return theDifficulty * 150 + 2900; }

/// Damages the first two zombies near `pos` and throws the others.
void Explode(Vec3 pos);

/// Where a throw from a blast at `explosionPos` would land, before the chicken's and the heavy rules. One draw.
Vec3 FlyLocation(Vec3 zombiePos, Vec3 explosionPos);

/// Throws a zombie away from a blast, and never toward the chicken.
void Catapult(Zombie& zombie, Vec3 explosionPos);

/// Sends a zombie on a straight flight to `end`, off the wall it was hitting. Does nothing when the table is full.
void ThrowZombie(Zombie& zombie, Vec3 end);

/// Takes a zombie out of the air without landing it. The caller gives it a new state.
void CancelFlight(const Zombie& zombie);

/// Leaves the flights of a zombie whose life has ended to be dropped at their next turn.
void AbandonFlights(const Zombie& zombie);

void FlyingZombiesUpdate();

}  // namespace Passive
