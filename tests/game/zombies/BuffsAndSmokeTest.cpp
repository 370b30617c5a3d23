#include <cmath>
#include <cstdint>
#include <vector>

#include "EffectsFixture.h"

namespace {

TEST_F(EffectsTest, SpeedBuffDoublesTheWalkUntilItEnds) {
    Zombie& zombie = Add({0, 0, 0});
    Passive::BoostZombie(zombie, 102.2f);
    Passive::ZombieBuffsUpdate();
    EXPECT_FLOAT_EQ(zombie.currentSpeed, 6);
    AdvanceTo(102.19f);
    zombie.currentSpeed = 1;  // the zombie's own tick may change it; the buff writes it again after
    Passive::ZombieBuffsUpdate();
    EXPECT_FLOAT_EQ(zombie.currentSpeed, 6);
    AdvanceTo(102.2f);
    Passive::ZombieBuffsUpdate();
    EXPECT_FLOAT_EQ(zombie.currentSpeed, 3);
    EXPECT_EQ(zombie.speedTimer, NONE);
    EXPECT_EQ(Passive::numFastZombies, 0);
}

TEST_F(EffectsTest, BuffEndsWithTheLaterBoostAndWithTheLife) {
    Zombie& twice = Add({0, 0, 0});
    Zombie& killed = Add({1, 0, 0});
    Zombie& repooled = Add({2, 0, 0});
    Passive::BoostZombie(twice, 101);
    Passive::BoostZombie(killed, 110);
    Passive::BoostZombie(repooled, 110);
    Passive::BoostZombie(twice, 103);
    killed.dead = true;
    repooled.justSpawned = true;
    AdvanceTo(102);
    // Each removal moves the last entry in, to be looked at in the next tick.
    Passive::ZombieBuffsUpdate();
    Passive::ZombieBuffsUpdate();
    EXPECT_EQ(Passive::numFastZombies, 2) << "one for each boost of the same zombie";
    EXPECT_FLOAT_EQ(twice.currentSpeed, 6);
    EXPECT_FLOAT_EQ(killed.currentSpeed, 3);
    EXPECT_FLOAT_EQ(repooled.currentSpeed, 3);
    AdvanceTo(103);
    Passive::ZombieBuffsUpdate();
    EXPECT_EQ(Passive::numFastZombies, 1);
    EXPECT_FLOAT_EQ(twice.currentSpeed, 3);
    // The second entry finds the buff already over, and goes too.
    Passive::ZombieBuffsUpdate();
    EXPECT_EQ(Passive::numFastZombies, 0);
    EXPECT_FLOAT_EQ(twice.currentSpeed, 3);
}

TEST_F(EffectsTest, FullBuffListRefusesTheNextBoost) {
    Zombie& zombie = Add({0, 0, 0});
    for (int i = 0; i < Zombie::MAXZOMBIES; ++i) Passive::BoostZombie(zombie, 200);
    Zombie& late = Add({1, 0, 0});
    Passive::BoostZombie(late, 200);
    EXPECT_EQ(Passive::numFastZombies, Zombie::MAXZOMBIES);
    EXPECT_EQ(late.speedTimer, NONE);
}

TEST_F(EffectsTest, SmokeHidesZombiesInTheFirstCloudThatCoversThem) {
    ASSERT_TRUE(Passive::LaySmoke({0, 0}, 100));
    ASSERT_TRUE(Passive::LaySmoke({3, 0}, 100));
    Zombie& inBoth = Add({2, 0, 0});
    Zombie& inSecond = Add({7, 0, 0});
    Zombie& clear = Add({0, 0, 20});
    Passive::SmokeUpdate();
    EXPECT_TRUE(inBoth.inSmoke);
    EXPECT_EQ(inBoth.mySmokeIndex, 0);
    EXPECT_TRUE(inSecond.inSmoke);
    EXPECT_EQ(inSecond.mySmokeIndex, 1);
    EXPECT_FALSE(clear.inSmoke);
}

TEST_F(EffectsTest, SmokeCoverIsDrawnAfreshForEveryZombieInEveryTick) {
    ASSERT_TRUE(Passive::LaySmoke({0, 0}, 50));
    std::vector<Zombie*> crowd;
    crowd.reserve(100);
    for (int i = 0; i < 100; ++i) crowd.push_back(&Add({0, 0, 1}));
    int hidden = 0;
    for (int tick = 0; tick < 10; ++tick) {
        Passive::SmokeUpdate();
        for (const Zombie* zombie : crowd) hidden += zombie->inSmoke;
    }
    EXPECT_GT(hidden, 400);
    EXPECT_LT(hidden, 600);
}

// The chance hides a zombie only while it is below the cover: a draw of the cover itself leaves it seen, the one just
// under it hides it, for covers that a state's chance meets exactly and for those that fall between two.
TEST_F(EffectsTest, SmokeHidesAZombieOnlyUnderTheCoverOnItsVeryEdge) {
    Zombie& zombie = Add({0, 0, 0});
    // The state that the draw after `before` leaves, found by walking the stream's whole range.
    const auto before = [](int32_t wanted) {
        for (int32_t s = 0; s < Randy::Detail::M; ++s) {
            int32_t next = s;
            if (Randy::Detail::Advance(next) == wanted) return s;
        }
        return int32_t{-1};
    };
    const float exact = Randy::Detail::Value(70001, 0, 100);
    for (const float cover : {exact, std::nextafter(exact, 0.0f), std::nextafter(exact, 100.0f), 50.0f}) {
        ASSERT_TRUE(Passive::LaySmoke({0, 0}, cover));
        const int32_t first = Randy::FirstStateReaching(0, 100, cover);
        for (int32_t state = first - 3; state <= first + 3; ++state) {
            const int32_t seed = before(state);
            ASSERT_NE(seed, -1);
            Randy::seeds[Randy::SEED_SMOKE] = seed;
            Passive::SmokeUpdate();
            EXPECT_EQ(zombie.inSmoke, Randy::Detail::Value(state, 0, 100) < cover) << cover << " at " << state;
        }
    }
}

TEST_F(EffectsTest, SmokeExpiresAfterItsTimeAndDrawsOnceMoreAsItGoes) {
    ASSERT_TRUE(Passive::LaySmoke({0, 0}, 100));
    Zombie& zombie = Add({0, 0, 0});
    Add({30, 0, 0});
    AdvanceTo(100 + 37);
    Passive::SmokeUpdate();
    EXPECT_TRUE(zombie.inSmoke);
    const auto before = Randy::seeds;
    AdvanceTo(100 + 37.05f);
    Passive::SmokeUpdate();
    const auto after = Randy::seeds;
    EXPECT_EQ(Passive::numSmokers, 0);
    EXPECT_FALSE(zombie.inSmoke);
    // One draw for each of the two zombies in the tick that clears the map, and none after.
    Randy::seeds = before;
    Randy::LessRandomFloat(0, 100, Randy::SEED_SMOKE);
    Randy::LessRandomFloat(0, 100, Randy::SEED_SMOKE);
    EXPECT_EQ(Randy::seeds, after);
    Passive::SmokeUpdate();
    EXPECT_EQ(Randy::seeds, after);
}

TEST_F(EffectsTest, FullSmokeTableRefusesTheNextCloudAndKeepsItsCover) {
    for (int i = 0; i < Passive::MAXSMOKERS; ++i) ASSERT_TRUE(Passive::LaySmoke({0, 0}, 50));
    EXPECT_FALSE(Passive::LaySmoke({5, 5}, 100));
    EXPECT_EQ(Passive::numSmokers, Passive::MAXSMOKERS);
    EXPECT_FLOAT_EQ(Passive::smokeCover, 50);
}

// What the table told the cannons, as they would hear it.
std::vector<int> gone;
std::vector<std::pair<int, int>> moved;

TEST_F(EffectsTest, CannonIsToldWhenTheCloudItBlowsEndsOrMoves) {
    Passive::onSmokerGone = [](int cloud) { gone.push_back(cloud); };
    Passive::onSmokerMoved = [](int from, int to) { moved.emplace_back(from, to); };
    ASSERT_TRUE(Passive::LaySmoke({0, 0}, 50));
    AdvanceTo(110);
    ASSERT_TRUE(Passive::LaySmoke({10, 0}, 50));
    ASSERT_TRUE(Passive::LaySmoke({20, 0}, 50));
    Passive::flingingSmokers[0] = true;  // both blown by a cannon
    Passive::flingingSmokers[2] = true;
    AdvanceTo(100 + 37.05f);
    Passive::SmokeUpdate();
    EXPECT_EQ(gone, std::vector<int>{0});
    EXPECT_EQ(moved, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(Passive::numSmokers, 2);
    EXPECT_EQ(Passive::smokeLocs[0], Vec2(20, 0));
    EXPECT_TRUE(Passive::flingingSmokers[0]);
}

}  // namespace
