/*
 * Checks how the chip picks one zombie, jams its turrets while it holds that zombie, and lets go
 * of both. DeployEmp sets the chip down with its turrets, EMPUpdate catches and releases, and the
 * jamTurret hook records each call in the list jams, which the tests read in order. That list is
 * global, so the constructor empties it, and a test with several cases has to empty it again for
 * each.
 */
#include <array>
#include <vector>

#include "EffectsFixture.h"

namespace {

// Stand-ins for turrets: the chip only hands their addresses back through the hook.
std::array<int, 3> turretSlots{};
std::vector<std::pair<void*, bool>> jams;

class EmpTest : public EffectsTest {
  protected:
    EmpTest() {
        jams.clear();
        Passive::jamTurret = [](Turret* turret, bool jammed) { jams.emplace_back(turret, jammed); };
        for (int& slot : turretSlots) turrets.push_back(reinterpret_cast<Turret*>(&slot));
    }

    std::vector<Turret*> turrets;
};

TEST_F(EmpTest, ChipCatchesTheFirstFollowerWithinReachAndJamsItsTurrets) {
    Passive::DeployEmp({0, 0, 0}, turrets);
    // This one comes first in the list and is within reach, but its state rules it out. Between
    // the two followers the order of the list decides, not the distance: 1.9 is taken before 0.1.
    Zombie& walling = Add({0.5f, 0, 0});
    walling.state = Zombie::MOVETOWALL;
    Zombie& first = Add({1.9f, 0, 0});
    Zombie& second = Add({0.1f, 0, 0});
    Passive::EMPUpdate();
    EXPECT_EQ(first.state, Zombie::STILL);
    EXPECT_EQ(second.state, Zombie::FOLLOWING);
    EXPECT_EQ(walling.state, Zombie::MOVETOWALL);
    EXPECT_FALSE(Passive::empAttracting);
    ASSERT_EQ(jams.size(), 3u);
    for (const auto& [turret, jammed] : jams) EXPECT_TRUE(jammed);
}

TEST_F(EmpTest, ZombieOutOfReachOrInItsFirstTicksIsNotCaught) {
    Passive::DeployEmp({0, 0, 0}, turrets);
    // The reach leaves out its own edge: exactly 2 away stays free, where 1.9 is caught.
    Zombie& far = Add({2, 0, 0});
    Zombie& fresh = Add({0, 0, 0});
    fresh.justSpawned = true;
    Passive::EMPUpdate();
    EXPECT_EQ(far.state, Zombie::FOLLOWING);
    EXPECT_EQ(fresh.state, Zombie::FOLLOWING);
    EXPECT_TRUE(Passive::empAttracting);
    // Past its first ticks it is caught like any other.
    fresh.justSpawned = false;
    Passive::EMPUpdate();
    EXPECT_EQ(fresh.state, Zombie::STILL);
}

TEST_F(EmpTest, JamHoldsWhileItsZombieStaysAndEndsWhenItGoes) {
    struct Case {
        const char* what;
        void (*leave)(Zombie&);
    };
    const Case cases[] = {
        {"killed", [](Zombie& z) { z.dead = true; }},
        {"spawned again", [](Zombie& z) { z.justSpawned = true; }},
        {"thrown off", [](Zombie& z) { z.myPosition.x = 2; }},
    };
    for (const Case& c : cases) {
        jams.clear();
        Zombie::numZombies = 0;
        Passive::DeployEmp({0, 0, 0}, turrets);
        Zombie& caught = Add({0, 0, 0});
        Passive::EMPUpdate();
        // A second update with the zombie still in place must not jam again: three calls at the
        // catch and three at the release make the six counted below.
        Passive::EMPUpdate();
        EXPECT_FALSE(Passive::empAttracting) << c.what;
        c.leave(caught);
        Passive::EMPUpdate();
        EXPECT_TRUE(Passive::empAttracting) << c.what;
        ASSERT_EQ(jams.size(), 6u) << c.what;
        for (size_t i = 3; i < 6; ++i) EXPECT_FALSE(jams[i].second) << c.what;
    }
}

TEST_F(EmpTest, NewChipFreesTheOldOnesZombieAndTurrets) {
    Passive::DeployEmp({0, 0, 0}, turrets);
    Zombie& caught = Add({0, 0, 0});
    Passive::EMPUpdate();
    // The old chip held three turrets and the new one takes one, so the three releases have to go
    // through the old list before it is replaced.
    Passive::DeployEmp({30, 0, 0}, std::span<Turret* const>(turrets).first(1));
    EXPECT_EQ(caught.state, Zombie::FOLLOWING);
    EXPECT_TRUE(Passive::empAttracting);
    EXPECT_EQ(Passive::numAffectedTurrets, 1);
    ASSERT_EQ(jams.size(), 6u);
    for (size_t i = 3; i < 6; ++i) EXPECT_FALSE(jams[i].second);
}

TEST_F(EmpTest, ChipTakesNoMoreTargetsThanItHasRoomFor) {
    // One address repeated is enough, because the chip counts entries and does not sort out
    // duplicates.
    std::vector<Turret*> many(Passive::MAXEMPTARGETS + 5, turrets[0]);
    Passive::DeployEmp({0, 0, 0}, many);
    EXPECT_EQ(Passive::numAffectedTurrets, Passive::MAXEMPTARGETS);
}

}  // namespace
