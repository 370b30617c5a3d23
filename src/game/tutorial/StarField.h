#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

// The stars behind the first tutorial scene and behind the research lab's and battle hall's windows.
namespace Objectives {

inline Template starTemplate;
inline Ref<Object> myStars;  ///< Whoever has asked for the stars destroys this when they are done.

/// Hangs the stars at `spawnLoc`, unless they are out already, and turns them towards `lookAt`.
void SpawnStars(Vec3 spawnLoc, Vec3 lookAt);

/// A frame of twinkling.
void StarsFlicker();

}  // namespace Objectives
