/*
 * Checks the times that tell each turret slot when to look at each zombie again. Scan calls a
 * visitor for the zombies that are due and lets it write their next time; the tests compare who
 * was visited, also after zombies leave and join the live list. They reset a slot before its first
 * scan.
 */
#include <gtest/gtest.h>

#include "ZombieField.h"
#include "game/zombies/DistChecks.h"
#include "game/zombies/ZombieSpawner.h"

namespace {

using Checks = ZombieField;

std::vector<Zombie*> Visited(int slot, float at, float next) {
    std::vector<Zombie*> seen;
    nextDistChecks.Scan(slot, at, [&](Zombie& zombie, float& nextCheck) {
        seen.push_back(&zombie);
        nextCheck = next;
    });
    return seen;
}

TEST_F(Checks, ATurretSkipsEveryZombieUntilTheEarliestIsDue) {
    Zombie& a = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    Zombie& b = Spawn(Zombie::ZOMBIE, {0, 0, -64});
    nextDistChecks.ResetSlot(3);
    EXPECT_EQ(Visited(3, 1, 10).size(), 2u) << "a new slot looks at everyone";
    EXPECT_TRUE(Visited(3, 9, 20).empty());
    EXPECT_EQ(Visited(3, 10.5f, 30), (std::vector<Zombie*>{&a, &b}));
    EXPECT_TRUE(Visited(3, 29, 40).empty());
}

TEST_F(Checks, ANewLifeAndASwapRemoveKeepEachZombiesOwnTime) {
    Zombie& a = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    Zombie& b = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    Zombie& c = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    nextDistChecks.ResetSlot(0);
    // c is due at 50 and the others at 20. If c took over a's time along with its place, it would
    // turn up beside b in the scan at 21.
    nextDistChecks.Scan(0, 1, [&](Zombie& zombie, float& nextCheck) { nextCheck = &zombie == &c ? 50.0f : 20.0f; });
    a.Damage(Zombie::EXPLODE, 1e6f);  // c moves into a's place, with its time
    EXPECT_EQ(nextDistChecks.At(0, 0), 50);
    EXPECT_EQ(Visited(0, 21, 60), std::vector<Zombie*>{&b});

    Zombie& d = Spawn(Zombie::ZOMBIE, {0, 0, 64});  // out of the pool, into the freed entry
    EXPECT_EQ(d.myIndex, 2);
    EXPECT_EQ(Visited(0, 22, 60), std::vector<Zombie*>{&d}) << "every turret looks at a new life at once";
}

}  // namespace
