#pragma once

#include <memory>

#include "engine/Math.h"
#include "game/zombies/Zombie.h"

/// Puts zombies into play, out of pools that keep each kind's objects for reuse.
namespace ZombieSpawner {

/// Appends one zombie of a `Zombie::Type` to the live list and starts its life. Null when the map is full.
Zombie* SpawnZombie(int type, Vec3 pos);

/// Appends up to `num` ordinary zombies, scattered around `pos`.
void SpawnZombiesAtLoc(int num, Vec3 pos);

/// After a catch-up: gives every model-less zombie its model, with all that it carries and wears.
void EfficientToReal();

/// An ordinary zombie for the shop's preview, in no list and no pool. The caller destroys its `myTransform`.
std::unique_ptr<Zombie> MakePreviewZombie(Vec3 pos);

}  // namespace ZombieSpawner

namespace Passive {

inline int zombiesKilled = 0;  ///< Ordinary zombies killed at home since the last sync.

/// Takes every zombie off the map, with their flights, speed buffs and hold on the wall.
void ClearZombies();

/// The battlefield's share of a new game.
void ResetZombies();

}  // namespace Passive
