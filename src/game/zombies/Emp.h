#pragma once

#include <span>

#include "engine/Math.h"
#include "engine/Template.h"

class Turret;
class Zombie;

namespace Passive {

inline bool empExists = false;
inline bool empAttracting = false;  ///< The chip draws following zombies; once it holds one it jams instead.
inline Vec3 empLoc;
inline Zombie* empZombie = nullptr;  ///< The zombie on the chip; null once it has left play.

inline Template anEMP;
inline Template anElecEffect;  ///< Crackles over a jammed turret.

/// Drops a chip that will jam `targets`, in place of any earlier chip.
void DeployEmp(Vec3 loc, std::span<Turret* const> targets);

/// Removes the chip and frees its turrets.
void ClearEmp();

void EMPUpdate();

}  // namespace Passive
