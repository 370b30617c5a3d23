#pragma once

#include <array>

#include "engine/Template.h"
#include "game/zombies/Zombie.h"

namespace Passive {

/// The boosted zombies: the first `numFastZombies` entries. A zombie boosted twice has two.
inline int numFastZombies = 0;
inline std::array<Zombie*, Zombie::MAXZOMBIES> fastZombies{};

inline constexpr float SPEEDFADE = 0.4f;  ///< The decal fades out over a buff's last seconds.

inline Template aSpeedEffect;  ///< The decal under a boosted zombie.
inline Template aJumpEffect;   ///< The decal under a zombie that a skill sends over the wall.

/// Doubles a zombie's speed until `endTime`, with a decal outside a catch-up. Does nothing when the list is full.
void BoostZombie(Zombie& zombie, float endTime);

/// Puts a decal under a zombie as its `mySpeedEffect`, unless it has one.
void ShowSpeedEffect(Zombie& zombie, const Template& effect);

/// Keeps the buffs running, and ends them.
void ZombieBuffsUpdate();

}  // namespace Passive
