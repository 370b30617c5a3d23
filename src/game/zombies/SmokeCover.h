#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

class Smoke;

namespace Passive {

inline constexpr int MAXSMOKERS = 10;

// The clouds on the map: the first `numSmokers` entries of each array.
inline int numSmokers = 0;
inline std::array<Vec2, MAXSMOKERS> smokeLocs{};         ///< Centres, as x and z.
inline std::array<float, MAXSMOKERS> smokeTimes{};       ///< When each ends, on the simulation clock.
inline std::array<bool, MAXSMOKERS> animatingSmokers{};  ///< It has stopped a shot, and flinches.
inline std::array<bool, MAXSMOKERS> flingingSmokers{};   ///< A cannon is blowing it away.
inline std::array<Ref<Smoke>, MAXSMOKERS> smokers;       ///< Null for a cloud laid during a catch-up.

inline float smokeCover = 0;   ///< Per-cent chance that a zombie in a cloud is hidden in a tick.
inline float smokeRadius = 0;  ///< Squared.

inline Template aSmokeEffect;

/// The hooks by which the table tells the cannons that blow its clouds what became of them: cloud `cloud` has ended,
/// and the last cloud has moved from entry `from` into entry `to`. The cannons set them.
inline void (*onSmokerGone)(int cloud) = nullptr;
inline void (*onSmokerMoved)(int from, int to) = nullptr;

/// Lays a cloud at a ground point and sets the cover of all clouds. False when the map has no room for another.
bool LaySmoke(Vec2 loc, float cover);

/// Moves a cloud, and outside a catch-up its puffs.
void MoveSmoke(int cloud, Vec2 loc);

/// Shows, fully grown, the clouds that a catch-up has left in the table.
void RestoreSmokeClouds();

/// Removes every cloud at once.
void ClearSmoke();

/// Whether the ground point lies inside a cloud, and which one is the first; `NONE` when none.
int SmokeAt(Vec3 pos);

/// Expires old clouds and decides which zombies are hidden in this tick.
void SmokeUpdate();

}  // namespace Passive
