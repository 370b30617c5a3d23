#pragma once

#include "engine/Math.h"

/// The wave scheduler: when zombies come, of which kind, how many and where.
namespace ZombieSpawner {

inline constexpr int MAXBLOODZOMBIES = 120;

inline int difficultyCycle = 0;  ///< 0 calm, 1 rising, 2 peak; a minute each.
inline int numBloodZombies = 0;  ///< The size of the next blood wave.

// When each is next due, on the simulation clock.
inline float nextCycleTime = 0;
inline float nextBunchTime = 0;
inline float nextSpawnTime = 0;
inline float nextGiantTime = 0;
inline float nextGoldTime = 0;
inline float nextLadderTime = 0;
inline float nextShamanTime = 0;
inline float nextDogTime = 0;
inline float nextBloodTime = 0;
inline float nextKnightsTime = 0;
inline float nextCheetahTime = 0;

/// Sends whatever has fallen due. Stands still while paused, during an attack and until the tutorial allows it.
void MyUpdate();

/// The wait before the next zombie or group of a `Zombie::Type`.
float SpawnInterval(int type);

/// The size of a bunch at this difficulty and point of the cycle.
int GetBunchValue();

/// A random point on the border of the map.
Vec3 RandLoc();

/// Restarts every timer from now.
void ResetSpawnTimes();

/// Moves every timer on, as after a pause.
void DelaySpawnTimes(float seconds);

}  // namespace ZombieSpawner

namespace Passive {

/// Ladder zombies come this many times less often than single ones.
inline constexpr float LADDERSPAWNMULT = 6;

}  // namespace Passive
