// The catch-up steps the same turrets with their visuals left out, and with whole scans skipped while no zombie is
// due: neither may change a single decision.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TurretTest.h"
#include "game/core/Buyables.h"
#include "game/core/Randy.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Sniper.h"
#include "game/defences/turrets/Tar.h"

namespace {

constexpr int STEPS = 3000;

class TurretCatchUp : public Battlefield {
  protected:
    enum class Mode { LIVE, CATCHUP };

    /// The live tick and the catch-up's write down the same decisions, step for step (NaN matching NaN).
    void ExpectSameDecisions() {
        const std::vector<float> live = Run(Mode::LIVE);
        const std::vector<float> caughtUp = Run(Mode::CATCHUP);
        ASSERT_EQ(live.size(), caughtUp.size());
        for (size_t i = 0; i < live.size(); ++i) {
            if (live[i] != caughtUp[i] && (live[i] == live[i] || caughtUp[i] == caughtUp[i])) {
                FAIL() << "first difference at entry " << i << ": " << live[i] << " live, " << caughtUp[i];
            }
        }
    }

    /// Runs one small base against a stream of zombies and writes down every decision of every step.
    std::vector<float> Run(Mode mode) {
        Zombie::numZombies = 0;
        nextDistChecks = DistChecks{};
        Randy::seeds = {};
        Passive::numTurrets = 0;
        Passive::placedObjects = {};
        for (int w = 0; w < Passive::NUMWALLS; ++w) Passive::wallPosns[w] = {-30.0f + 3 * w, 0, 40};
        Place(MACHINEGUN, Object::Create("Gun", {6, 0, 12}).Add<MachineGun>());
        Place(MACHINEGUN, Object::Create("Gun", {-14, 0, 20}).Add<MachineGun>());
        Place(SNIPER, Object::Create("Sniper", {-8, 0, 4}).Add<Sniper>());
        Place(CANNON, Object::Create("Cannon", {0, 0, 26}).Add<Cannon>());
        Place(SAM, Object::Create("Sam", {10, 0, -6}).Add<Sam>());
        Place(TAR, Object::Create("Tar", {2, 0, 30}).Add<Tar>());
        auto& thrower = Object::Create("Thrower", {0, 0, 36}).Add<LogThrower>();
        thrower.myTarget = {0, 0, 60};
        thrower.mySecondTarget = {0, 0, 65};
        Place(LOGTHROWER, thrower);
        Passive::RefreshPlacedScripts();
        Passive::gunScripts[1]->Upgrade();
        Passive::sniperScripts[0]->Upgrade();

        std::vector<float> trace;
        SaveLoad::fastForwarding = mode != Mode::LIVE;
        if (mode != Mode::LIVE) Passive::StartTurretsForCatchUp();
        for (int k = 0; k < STEPS; ++k) {
            SetStep(k);
            Arrivals(k);
            if (mode == Mode::LIVE) {
                Passive::TurretsUpdate();
            } else {
                Passive::TurretsCatchUpStep();
            }
            Walk({0, 1.8f, 0});
            Record(trace);
        }
        SaveLoad::fastForwarding = false;
        return trace;
    }

    bool jams_ = false;

  private:
    static void Place(int type, Turret& turret) { Passive::placedObjects[type].emplace_back(turret.Owner()); }

    /// Zombies come in from the north and east, and now and then one is lost or its life starts again.
    void Arrivals(int k) {
        if (k % 40 == 0 && Zombie::numZombies < 40) {
            const float x = static_cast<float>((k * 7) % 50 - 25);
            const int type = k % 200 == 0 ? Zombie::GIANT : k % 120 == 0 ? Zombie::CHEETAH : Zombie::ZOMBIE;
            Zombie& zombie = AddZombie({x, 1.8f, 75}, 1.5f + static_cast<float>(k % 3), type,
                                       k % 160 == 0 ? Zombie::FOLLOWING : Zombie::MOVETOWALL);
            zombie.targetWall = (k / 40) % Passive::NUMWALLS;
            zombie.stone = k % 360 == 0;
        }
        if (k % 130 == 65 && Zombie::numZombies > 2) RemoveZombie(*Zombie::spawnedZombieScripts[1]);
        if (k % 170 == 85 && Zombie::numZombies > 0) Zombie::spawnedZombieScripts[0]->justSpawned = true;
        if (k % 170 == 86 && Zombie::numZombies > 0) Zombie::spawnedZombieScripts[0]->justSpawned = false;
        // The chip jams every turret for a while, whatever each is doing, and lets it go again.
        if (jams_ && k % 450 == 150) {
            for (Turret* turret : Passive::turretScripts) turret->Jam(true);
        }
        if (jams_ && k % 450 == 330) {
            for (Turret* turret : Passive::turretScripts) turret->Jam(false);
        }
    }

    static void Record(std::vector<float>& trace) {
        const auto flag = [](bool b) { return b ? 1.0f : 0.0f; };
        for (const MachineGun* gun : Passive::gunScripts) {
            trace.insert(trace.end(), {flag(gun->targetExists), static_cast<float>(gun->numBullets), gun->nextShootTime,
                                       flag(gun->leftShot), gun->Angle()});
            for (int i = 0; i < gun->numBullets; ++i) trace.push_back(gun->bulletHitTimes[i]);
        }
        for (const Sniper* sniper : Passive::sniperScripts) {
            trace.insert(trace.end(), {flag(sniper->targetExists), flag(sniper->targetLocked), sniper->nextShootTime,
                                       sniper->Angle()});
        }
        for (const Cannon* cannon : Passive::cannonScripts) {
            trace.insert(trace.end(), {flag(cannon->targetExists), cannon->targetLockedTime, cannon->nextShootTime,
                                       cannon->myAngle});
        }
        for (const Sam* sam : Passive::samScripts) {
            trace.insert(trace.end(), {static_cast<float>(sam->ammo), flag(sam->launching), sam->launchTime,
                                       sam->reloadTimer, sam->target.x, sam->target.z});
            trace.insert(trace.end(), sam->startTimes.begin(), sam->startTimes.end());
        }
        for (const LogThrower* thrower : Passive::throwerScripts) {
            trace.insert(trace.end(), {flag(thrower->launching), static_cast<float>(thrower->launched),
                                       thrower->releaseTime, thrower->reloadTimer, static_cast<float>(thrower->ammo),
                                       thrower->logTargets[0].x, thrower->logTargets[0].z, thrower->yOffset});
            trace.insert(trace.end(), thrower->startTimes.begin(), thrower->startTimes.end());
        }
        for (const Zombie* zombie : Zombie::Live()) {
            trace.insert(trace.end(), {zombie->currentSpeed, flag(zombie->inTar), zombie->tarEndTime});
        }
        trace.push_back(static_cast<float>(Randy::seeds[Randy::SEED_CATAPULT]));
    }
};

TEST_F(TurretCatchUp, TakesTheSameDecisionsAsTheLiveTick) { ExpectSameDecisions(); }

// A turret that the chip jams or lets go in a catch-up takes up its ticks again where the live one does.
TEST_F(TurretCatchUp, TakesTheSameDecisionsAsTheLiveTickThroughTheChipsJams) {
    jams_ = true;
    ExpectSameDecisions();
}

TEST_F(TurretCatchUp, SkippingScansWithNothingDueVisitsExactlyTheZombiesDue) {
    // Each turret's own schedule, kept beside the shared table: a scan must visit the zombies due by it, no more.
    constexpr int SLOTS = 6, ZOMBIES = 40;
    for (int i = 0; i < ZOMBIES; ++i) AddZombie({0, 1.8f, 0});
    std::array<std::array<float, ZOMBIES>, SLOTS> schedule{};
    uint32_t draw = 12345;
    const auto next = [&draw] {
        draw = draw * 1664525u + 1013904223u;
        return static_cast<float>(draw >> 8) / static_cast<float>(1 << 24);
    };
    int visits = 0, skipped = 0;
    for (int k = 1; k < 2000; ++k) {
        SetStep(k);
        const float now = SaveLoad::fakeTime;
        for (int slot = 0; slot < SLOTS; ++slot) {
            std::vector<int> due;
            for (int i = 0; i < ZOMBIES; ++i) {
                if (now > schedule[slot][i]) due.push_back(i);
            }
            std::vector<int> visited;
            nextDistChecks.Scan(slot, now, [&](Zombie& zombie, float& nextCheck) {
                visited.push_back(zombie.myIndex);
                // Most zombies are far away for a while; now and then one stays in range and is due every tick.
                const float r = next();
                nextCheck = r < 0.01f ? now - 1 : now + 30 * r;
                schedule[slot][zombie.myIndex] = nextCheck;
            });
            ASSERT_EQ(visited, due) << "step " << k << ", slot " << slot;
            visits += static_cast<int>(visited.size());
            skipped += visited.empty();
        }
    }
    EXPECT_GT(visits, 0);
    EXPECT_GT(skipped, 0) << "no scan was ever skipped whole";
}

TEST_F(TurretCatchUp, SeesActionOnEveryKind) {
    Run(Mode::CATCHUP);
    // A run in which nothing fires would make the two comparisons above empty.
    EXPECT_GT(Passive::gunScripts[0]->nextShootTime, 0);
    EXPECT_GT(Passive::sniperScripts[0]->nextShootTime, 0);
    EXPECT_GT(Passive::cannonScripts[0]->nextShootTime, 0);
    EXPECT_NE(Passive::samScripts[0]->reloadTimer, 0);
    EXPECT_GT(Passive::throwerScripts[0]->releaseTime, 0);
    EXPECT_NE(Randy::seeds[Randy::SEED_CATAPULT], 0) << "the cannon threw someone";
}

}  // namespace
