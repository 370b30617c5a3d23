#pragma once

#include "engine/Template.h"

class Zombie;

namespace Passive {

inline Template tarEffect;  ///< The splat under a tarred zombie.

/// The tints that a zombie can wear.
enum ZombieColour : int { ORIGINAL, SELECTED, ELECFAR, ELECCLOSE };

/// Tints an ordinary, gold or blood zombie or a giant, and notes it in `changedColour`. Other kinds keep their look.
void ChangeZombieColour(Zombie& zombie, int colour);

/// Fits the armour to an ordinary zombie or a giant that has its model and no armour yet.
void DressArmour(Zombie& zombie);

/// Turns a zombie's model to stone, with rubble at its feet.
void StoneEffect(Zombie& zombie);

}  // namespace Passive
