// The battlefield without a screen: the wall ring where the farm has it, the chicken in the yard, and a clock that
// the test steps by hand, as a catch-up does.
#pragma once

#include "game/zombies/Zombie.h"
#include "support/SceneFixture.h"

class ZombieField : public SceneFixture {
  protected:
    static constexpr float STEP = 1.0f / 20;

    ZombieField();

    /// One simulation tick of every zombie, after the clock has moved on by a step.
    void Tick();
    /// Ticks for that many seconds of the simulation clock.
    void TickFor(float seconds);
    /// Runs the wave scheduler and the zombies, as the catch-up does, for that many steps.
    void RunWaves(int steps);

    /// Gives the ordinary figure a model of one mesh, with a gold bag, a carried ladder and armour to wear.
    static void GiveModels();

    static Zombie& Spawn(int type, Vec3 at);

    float now = 100;  ///< The simulation clock.
};
