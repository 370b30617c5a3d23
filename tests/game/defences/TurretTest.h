// A bare battlefield for turret tests: zombies that the test walks by hand, on the fixed-step clock.
#pragma once

#include <array>

#include "engine/Object.h"
#include "game/core/Clock.h"
#include "game/defences/Turrets.h"
#include "game/zombies/DistChecks.h"
#include "game/zombies/Zombie.h"
#include "support/SceneFixture.h"

class Battlefield : public SceneFixture {
  protected:
    static constexpr float STEP = 1.0f / 20;

    Battlefield() {
        Zombie::numZombies = 0;
        nextDistChecks = DistChecks{};
        Passive::numTurrets = 0;
        Passive::paused = false;
        SaveLoad::fixedFrameRate = true;
        SaveLoad::fastForwarding = false;
        SaveLoad::deltaTime = STEP;
        SaveLoad::fakeTime = 0;
    }
    ~Battlefield() override {
        SaveLoad::fixedFrameRate = false;
        SaveLoad::fastForwarding = false;
        Zombie::numZombies = 0;
    }

    /// A zombie walking at `speed` toward `goal`.
    Zombie& AddZombie(Vec3 at, float speed = 2, int type = Zombie::ZOMBIE, int state = Zombie::MOVETOWALL) {
        Zombie& zombie = pool_[Zombie::numZombies];
        zombie = Zombie{};
        zombie.myPosition = at;
        zombie.currentSpeed = zombie.myWalkSpeed = speed;
        zombie.zombieType = type;
        zombie.state = state;
        zombie.myHealth = zombie.initHealth = 100000;
        zombie.justSpawned = false;
        zombie.myIndex = Zombie::numZombies;
        Zombie::spawnedZombieScripts[Zombie::numZombies++] = &zombie;
        return zombie;
    }

    /// Takes a zombie out of the list as its death would: the last one moves into its place.
    static void RemoveZombie(Zombie& zombie) {
        zombie.dead = true;
        const int i = zombie.myIndex;
        const int last = --Zombie::numZombies;
        Zombie::spawnedZombieScripts[i] = Zombie::spawnedZombieScripts[last];
        Zombie::spawnedZombieScripts[i]->myIndex = i;
    }

    /// Every live zombie walks one step toward `goal`.
    static void Walk(Vec3 goal = {0, 1.8f, 0}) {
        for (Zombie* zombie : Zombie::Live()) {
            const Vec3 toGo = goal - zombie->myPosition;
            const float reach = zombie->currentSpeed * STEP;
            if (SqrLength(toGo) > reach * reach) zombie->myPosition += Normalized(toGo) * reach;
        }
    }

    /// The clock of fixed step `k`.
    static void SetStep(int k) { SaveLoad::fakeTime = STEP * static_cast<float>(k); }

    template <class Kind>
    static Kind& Place(Vec3 at, const char* name = "Turret") {
        return Object::Create(name, at).Add<Kind>();
    }

    /// Whether the zombies' own damage is in the game yet: without it no health ever falls.
    static bool ZombiesTakeDamage() {
        Zombie probe;
        probe.myHealth = probe.initHealth = 1000;
        probe.myIndex = NONE;
        probe.Damage(Zombie::SHOT, 1);
        return probe.myHealth != 1000;
    }

  private:
    std::array<Zombie, 64> pool_{};
};
