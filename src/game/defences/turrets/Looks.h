// Small pieces of show that several turrets use. None of it decides anything.
#pragma once

#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Template.h"

class Object;

namespace Looks {

/// Gives the object's renderer another mesh, when there is both.
void SetMesh(Object* object, const MeshRef& mesh);

/// Shows a flash for a moment at a point, then removes it. Nothing without a template.
void Flash(const Template& flash, Vec3 position, Quat rotation, float seconds = 0.06f);

/// Shows an object for so many seconds of the engine's clock, then removes it.
void RemoveAfter(Object& object, float seconds);

/// Moves `point` toward `goal` by at most `reach`.
Vec3 MoveToward(Vec3 point, Vec3 goal, float reach);

}  // namespace Looks
