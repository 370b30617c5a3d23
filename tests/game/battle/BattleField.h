// The defender's base as the check of an attack sees it: the wall ring, the chicken in the yard, nothing shown, and
// a simulation clock that the test sets by hand.
#pragma once

#include "game/battle/Deploy.h"
#include "game/zombies/Zombie.h"
#include "support/SceneFixture.h"

class BattleField : public SceneFixture {
  protected:
    BattleField();

    /// A zombie of that type put into play at a ground point, in the given state.
    static Zombie& Spawn(int type, Vec2 at, int state = Zombie::FOLLOWING);

    /// The zombies in play, from the `from`-th on.
    static std::vector<Zombie*> ZombiesFrom(int from);
};
