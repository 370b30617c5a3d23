#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "game/battle/Skills.h"

class Object;
class Renderer;

// What the player sees while holding an area skill over the map: its ring, the zombies it would take lit up, and
// over each turret that an EMP would jam, a marker. None of it decides anything.
namespace Passive {

inline Template empDecal;  ///< Hovers over a turret that the EMP being aimed would jam. Modelled z-up.
inline std::array<Ref<Object>, MAXSELECTEDTURRETS> empDecals;
inline int numEmpDecals = 0;

/// Shows the ring, the highlights and the markers of the selected skill at a ground point, for this frame.
void AimSkill(int skill, Vec2 point, int level);

/// How high over a turret of a kind that an EMP jams its marker hovers.
float EmpMarkerHeight(int type);

/// Takes the ring away and gives the zombies and turrets of the last aim their own looks back.
void StopAiming();

}  // namespace Passive
