// What the turrets fire and leave behind: tracers, flashes, rockets and their trails, blasts, gusts, logs and dust.
#pragma once

#include <array>

#include "content/turrets/TurretParts.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Template.h"

namespace Content::Shots {

Material Unlit();
Material Glow(float opacity = 1);
Material SeeThrough(float opacity);

/// A tracer of the machine gun at a level; it flies along +z.
MeshRef BulletMesh(int level);
Template Bullet(int level);
/// A burst of fire along +z that lasts a moment.
MeshRef FlashMesh(Color hot);
Template MuzzleFlash(Color hot);

/// Rockets fly along +z.
MeshRef RocketMesh(bool heavy);
Template Rocket(bool heavy);
Template RocketTrail();
/// A ball of fire in a ring of smoke that swells and goes, at a point on the ground; modelled z-up.
MeshRef ExplosionMesh();
Template Explosion();

/// The cannon's gust, along +z, 1 long at its full size.
MeshRef WindMesh();
Template Wind();

/// A tree trunk lying along x.
MeshRef LogMesh();
Template Log();
Template LogShadow();
/// A cloud of dust that billows up over `seconds` and clears: where a log lands, or a wall falls.
Template DustKick(float seconds = 0.3f);

/// A ring of radius 1 lying in the xy plane, for the ground under a thrower's aim.
MeshRef RangeRingMesh();

}  // namespace Content::Shots
