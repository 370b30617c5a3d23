#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "rules/None.h"

// The stars behind the first tutorial scene and behind the research lab's and battle hall's windows.
namespace Objectives {

inline Template starTemplate;
inline Ref<Object> myStars;  ///< Whoever has asked for the stars destroys this when they are done.

/// Where the field hangs in the first tutorial scene.
inline constexpr Vec3 starsLoc{-30, 90, 460};

inline std::vector<Ref<Object>> stars;  ///< The stars that twinkle: every second one of the field, from its first.
inline int flickerStar = NONE;          ///< The one spinning now.
inline float flickerTime = 0.0f;        ///< When the next may start.
inline float moved = 0.0f;              ///< Degrees the spinning star has turned so far.
inline int lastStar = 0;

/// Hangs the stars at `spawnLoc`, unless they are out already, and turns them towards `lookAt`.
void SpawnStars(Vec3 spawnLoc, Vec3 lookAt);

/// A frame of twinkling: now and then one star spins half a turn about its own axis.
void StarsFlicker();

}  // namespace Objectives
