#pragma once

#include "engine/Math.h"
#include "engine/Template.h"

class Zombie;

namespace Passive {

inline constexpr int MAXFLYING = 300;

inline int numFlying = 0;     ///< Throws in progress.
inline Template anExplosion;  ///< The flash of a blast. It makes its own sound and removes itself.

/// Damages the first two zombies near `pos` and throws the others.
void Explode(Vec3 pos);

/// Throws a zombie away from a blast, and never toward the chicken.
void Catapult(Zombie& zombie, Vec3 explosionPos);

/// Sends a zombie on a straight flight to `end`, off the wall it was hitting. Does nothing when the table is full.
void ThrowZombie(Zombie& zombie, Vec3 end);

bool IsFlying(const Zombie& zombie);

/// Takes a zombie out of the air without landing it. The caller gives it a new state.
void CancelFlight(const Zombie& zombie);

/// Leaves the flights of a zombie whose life has ended to be dropped at their next turn.
void AbandonFlights(const Zombie& zombie);

void FlyingZombiesUpdate();

}  // namespace Passive
