// A battlefield with no scene: zombies made by hand in the live list, and the simulation clock stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Randy.h"
#include "game/defences/Walls.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieStream.h"

class EffectsTest : public ::testing::Test {
  protected:
    EffectsTest() {
        SaveLoad::fixedFrameRate = true;
        SaveLoad::fastForwarding = true;
        SaveLoad::fakeTime = 100;
        Zombie::numZombies = 0;
        Passive::numFlying = 0;
        Passive::numFastZombies = 0;
        Passive::numSmokers = 0;
        Passive::numStreams = 0;
        Passive::empExists = false;
        Passive::smokeRadius = 4.5f * 4.5f;
        // Far off, behind every blast of these tests.
        Passive::chickenPos = {0, 0.025f, -500};
        Passive::ResetSeeds();
        // The farm's ring, no wall built on it: a landing outside it sends the zombie to the chicken.
        for (int i = 0; i < 5; ++i) {
            const float x = -28.8f + 14.4f * static_cast<float>(i);
            Passive::wallPosns[i] = {x, 0, 40};
            Passive::wallPosns[5 + i] = {x, 0, -40};
        }
        for (int i = 0; i < 6; ++i) {
            const float z = -33.33f + 13.33f * static_cast<float>(i);
            Passive::wallPosns[10 + i] = {-36, 0, z};
            Passive::wallPosns[16 + i] = {36, 0, z};
        }
        Passive::wallLevel = 0;
    }

    /// A following zombie in the live list, past its first ticks.
    Zombie& Add(Vec3 at, int type = Zombie::ZOMBIE) {
        Zombie& zombie = zombies_.emplace_back();
        zombie.zombieType = type;
        zombie.myPosition = {at.x, Zombie::BASEHEIGHT, at.z};
        zombie.state = Zombie::FOLLOWING;
        zombie.justSpawned = false;
        zombie.myWalkSpeed = zombie.currentSpeed = 3;
        zombie.myHealth = zombie.initHealth = 1000;  // blasts hurt it, and it lives through them
        Zombie::spawnedZombieScripts[Zombie::numZombies++] = &zombie;
        return zombie;
    }

    static void AdvanceTo(float time) { SaveLoad::fakeTime = time; }

  private:
    std::deque<Zombie> zombies_;  // stays put as it grows
};
