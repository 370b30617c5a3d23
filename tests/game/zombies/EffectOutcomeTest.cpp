/*
 * Plays blasts, smoke, chip and speed buff together, as live play and as a catch-up, and compares
 * what came out. Run resets the shared lists, clock and seeds, drives the updates in a fixed order
 * and packs the results into an Outcome, which compares member by member. The state is global, so
 * runs can match only if that reset lets each one start alike.
 */
#include <vector>

#include "EffectsFixture.h"

namespace {

struct Outcome {
    std::vector<Vec3> positions;
    std::vector<int> states;
    std::vector<bool> hidden;
    decltype(Randy::seeds) seeds;
    bool operator==(const Outcome&) const = default;
};

/// A minute of blasts, smoke, a buff and a chip over a crowd, ticked as the simulation does.
class EffectOutcomeTest : public EffectsTest {
  protected:
    Outcome Run(bool fastForwarding) {
        SaveLoad::fastForwarding = fastForwarding;
        Passive::ResetSeeds();
        // Zombies of an earlier run stay in the fixture's deque; a count of zero takes them off
        // the live list, and Add writes over their entries.
        Zombie::numZombies = 0;
        Passive::numFlying = Passive::numSmokers = Passive::numFastZombies = 0;
        Passive::empExists = false;
        AdvanceTo(100);
        // Thirty zombies stand 2 apart in six columns and five rows: i = 8 gives x = 2 * 2 - 5 =
        // -1 and z = 1 * 2 - 5 = -3.
        for (int i = 0; i < 30; ++i) Add({static_cast<float>(i % 6) * 2 - 5, 0, static_cast<float>(i / 6) * 2 - 5});
        Passive::LaySmoke({0, 0}, 70);
        Passive::DeployEmp({12, 0, 0}, {});
        Passive::BoostZombie(*Zombie::spawnedZombieScripts[3], 103);
        Outcome outcome;
        for (int step = 0; step < 20 * 60; ++step) {
            AdvanceTo(100 + static_cast<float>(step) / 20);
            Passive::SmokeUpdate();
            Passive::EMPUpdate();
            // One blast every five seconds, at a shifting x: step 100 gives 100 % 7 - 3 = -1.
            if (step % 100 == 0) Passive::Explode({static_cast<float>(step % 7) - 3, 0, 1});
            Passive::FlyingZombiesUpdate();
            Passive::ZombieBuffsUpdate();
            for (int i = 0; i < Zombie::numZombies; ++i)
                outcome.hidden.push_back(Zombie::spawnedZombieScripts[i]->inSmoke);
        }
        for (int i = 0; i < Zombie::numZombies; ++i) {
            outcome.positions.push_back(Zombie::spawnedZombieScripts[i]->myPosition);
            outcome.states.push_back(Zombie::spawnedZombieScripts[i]->state);
        }
        outcome.seeds = Randy::seeds;
        return outcome;
    }
};

TEST_F(EffectOutcomeTest, CatchUpAndLivePlayGiveTheSameOutcome) {
    const Outcome live = Run(false);
    const Outcome caughtUp = Run(true);
    EXPECT_TRUE(live == caughtUp);
    EXPECT_TRUE(Run(true) == caughtUp) << "the same seeds give the same run";
    // The run did something worth comparing.
    EXPECT_NE(live.seeds, decltype(Randy::seeds){});
    int landed = 0;
    for (const int state : live.states) landed += state == Zombie::FINDPLAYER ? 1 : 0;
    EXPECT_GT(landed, 0);
}

}  // namespace
