/*
 * Follows single zombies through their states, from the walk to the wall to the catch, the leap,
 * the climb or the shaman's stand. Each test spawns at a chosen distance, ticks until the state
 * changes and then checks position, speed and wall health. Most waiting loops carry a tick limit,
 * so a zombie that gets stuck fails the next check instead of hanging the run. One tick is 1/20 s,
 * so 400 ticks are 20 seconds.
 */
#include <gtest/gtest.h>

#include "ZombieField.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/defences/Walls.h"
#include "game/persistence/LoadState.h"
#include "game/zombies/Ground.h"
#include "game/zombies/ZombieSpawner.h"

namespace {

using ZombieStates = ZombieField;

TEST_F(ZombieStates, AnOrdinaryZombieHitsItsSegmentUntilItBreaksThenRunsDownTheChicken) {
    SaveLoad::fastForwarding = true;  // so that the catch only stops the run
    // A hit takes 10, so 25 goes to 15, 5 and then 0: the last one stops at zero instead of going
    // to -5.
    Passive::wallHealths[2] = 25;
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    ASSERT_EQ(zombie.state, Zombie::MOVETOWALL);
    EXPECT_EQ(zombie.targetWall, 2);
    EXPECT_EQ(zombie.mapSide, 0);

    int ticks = 0;
    while (zombie.state == Zombie::MOVETOWALL && ticks++ < 400) Tick();
    ASSERT_EQ(zombie.state, Zombie::ATTACKWALL);
    EXPECT_LE(zombie.myPosition.z, 40 + Zombie::ARRIVEDWALL);
    EXPECT_EQ(zombie.myStandPoint, Vec3(zombie.myPosition.x, Zombie::BASEHEIGHT, 40)) << "square in front of it";

    // Hits fall 1.5, 3.5 and 5.5 s after arrival. The waits add up to 1.4, 1.6, 3.6 and 5.6 s, so
    // each check sits 0.1 s from a hit and a small change in timing shows.
    TickFor(1.4f);
    EXPECT_EQ(Passive::wallHealths[2], 25) << "the first hit falls 1.5 s after it arrives";
    TickFor(0.2f);
    EXPECT_EQ(Passive::wallHealths[2], 15);
    TickFor(2);
    EXPECT_EQ(Passive::wallHealths[2], 5);
    TickFor(2);
    EXPECT_EQ(Passive::wallHealths[2], 0);
    EXPECT_EQ(zombie.state, Zombie::FOLLOWING);

    ticks = 0;
    while (zombie.state == Zombie::FOLLOWING && ticks++ < 400) Tick();
    ASSERT_EQ(zombie.state, Zombie::CHASING);
    EXPECT_EQ(zombie.currentSpeed, Zombie::CHASESPEED);
    // The chase changes only currentSpeed; the zombie's own walking speed has to survive for when
    // it loses the chicken.
    EXPECT_NE(zombie.myWalkSpeed, Zombie::CHASESPEED);
    ticks = 0;
    while (zombie.state == Zombie::CHASING && ticks++ < 400) Tick();
    EXPECT_EQ(zombie.state, Zombie::STILL);
    EXPECT_TRUE(SaveLoad::playerKilled);
    // The half unit leaves room for the last step, since distance is only looked at once a tick.
    EXPECT_LE(GroundDistance(zombie.myPosition, Passive::chickenPos), Zombie::catchPlayerDist + 0.5f);
}

TEST_F(ZombieStates, ABreachSendsEveryOtherAttackerToChooseAgainWithAFreshWait) {
    // They stand straight in front of segments 2 and 4, so each has a wall of its own and the
    // breach of one is news to the other.
    Zombie& breaker = Spawn(Zombie::ZOMBIE, {0, 0, 46});
    Zombie& other = Spawn(Zombie::ZOMBIE, {28.8f, 0, 46});
    TickFor(2.5f);
    ASSERT_EQ(breaker.state, Zombie::ATTACKWALL);
    ASSERT_EQ(other.state, Zombie::ATTACKWALL);
    ASSERT_TRUE(other.arrivedAtWall);
    EXPECT_EQ(Passive::wallZombies[2], 1);
    EXPECT_EQ(Passive::wallZombies[4], 1);

    // With 1 health left the next hit breaks it, and hits come every 2 s, so the wait below is
    // sure to hold one.
    Passive::wallHealths[2] = 1;
    TickFor(2);
    EXPECT_EQ(Passive::wallHealths[2], 0);
    EXPECT_EQ(breaker.state, Zombie::FOLLOWING);
    EXPECT_FALSE(other.arrivedAtWall);
    EXPECT_EQ(other.targetWall, 2) << "the new breach is within its reach";
    EXPECT_EQ(Passive::wallZombies[2], 0);
    EXPECT_EQ(Passive::wallZombies[4], 0) << "the attacker that left its segment no longer shakes it";
}

TEST_F(ZombieStates, ADogLeapsOverItsSegmentInATimedArcAndLandsRunning) {
    Passive::wallHealths[2] = 0;  // a breach changes nothing for a dog
    // Near enough to the segment at z 40 that the first tick already starts the leap.
    Zombie& dog = Spawn(Zombie::DOG, {0, 0, 54.9f});
    EXPECT_EQ(dog.targetWall, 2);
    Tick();
    ASSERT_EQ(dog.state, Zombie::JUMPING);
    // It lands 16 units behind the wall line.
    EXPECT_EQ(dog.jumpTarget, Vec3(0, Zombie::BASEHEIGHT, 24));
    // The top of the arc comes 0.65 s after take-off. The loop stops half a step early because now
    // is a sum of rounded steps, and a tiny shortfall would otherwise cost one tick too many.
    const float start = dog.jumpStart;
    while (now < start + 0.65f - STEP / 2) Tick();
    EXPECT_NEAR(dog.myPosition.y, Zombie::BASEHEIGHT + Zombie::JUMPHEIGHT, 0.5f);
    while (dog.state == Zombie::JUMPING && now < start + 20) Tick();
    EXPECT_EQ(dog.state, Zombie::FOLLOWING);
    EXPECT_EQ(dog.myPosition.y, Zombie::BASEHEIGHT);
    EXPECT_LT(dog.myPosition.z, 40) << "inside the ring";
}

TEST_F(ZombieStates, ALadderZombieClimbsAnIntactSegmentAndComesDownInside) {
    Zombie& climber = Spawn(Zombie::LADDER, {0, 0, 50});
    ASSERT_EQ(climber.targetWall, 2);
    float highest = 0;
    for (int i = 0; i < 400 && climber.state != Zombie::FOLLOWING; ++i) {
        Tick();
        // The height is sampled once a tick and can miss the very top, so the check below asks for
        // 6 and not the full 8.
        highest = std::max(highest, climber.myPosition.y);
    }
    EXPECT_EQ(climber.state, Zombie::FOLLOWING);
    EXPECT_GT(highest, Zombie::BASEHEIGHT + 6) << "a tent eight high over the wall line";
    EXPECT_LT(climber.myPosition.z, 40);
    EXPECT_EQ(Passive::wallHealths[2], 1000) << "it never hit the wall";
}

TEST_F(ZombieStates, AShamanWalksOutToItsStandPointWaitsAndMovesOn) {
    Zombie& shaman = Spawn(Zombie::SHAMAN, {10, 0, 64});
    EXPECT_EQ(shaman.state, Zombie::SHAMANMOVE);
    EXPECT_EQ(shaman.mapSide, 0);
    // The stand point is scattered, up to 3 off the line at z 55 and up to 20 sideways, so only
    // its range is checked.
    EXPECT_NEAR(shaman.myStandPoint.z, 55, 3);
    EXPECT_NEAR(shaman.myStandPoint.x, 10, 20);
    int ticks = 0;
    while (shaman.state == Zombie::SHAMANMOVE && ticks++ < 1000) Tick();
    ASSERT_EQ(shaman.state, Zombie::SHAMANSTAND);
    EXPECT_LT(GroundDistance(shaman.myPosition, shaman.myStandPoint), 0.1f);
    // With nothing on its side to hide it places no cloud, and leaves when its stand is over.
    TickFor(10.1f);
    EXPECT_EQ(shaman.state, Zombie::SHAMANMOVE);
}

TEST_F(ZombieStates, APausedZombieOnlyCountsDownItsSpawnGrace) {
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 64});
    const Vec3 start = zombie.myPosition;
    Passive::paused = true;
    // The grace lasts two ticks and runs down even in a pause, while the position must not change
    // at all.
    EXPECT_TRUE(zombie.justSpawned);
    Tick();
    EXPECT_TRUE(zombie.justSpawned) << "turrets still ignore it between its first and second tick";
    Tick();
    EXPECT_FALSE(zombie.justSpawned);
    TickFor(5);
    EXPECT_EQ(zombie.myPosition, start);
}

TEST_F(ZombieStates, AChaserThatFallsBehindWalksAgainAtItsOwnSpeed) {
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {0, 0, 30});
    Passive::wallLevel = 0;
    // The wall level changed after the spawn, so the zombie has to choose again to notice that
    // there is no wall.
    zombie.ChooseWall();
    ASSERT_EQ(zombie.state, Zombie::FOLLOWING);
    const float walk = zombie.myWalkSpeed;
    // Several rounds, because a speed that was saved or restored wrongly would only build up over
    // repeated chases.
    for (int i = 0; i < 3; ++i) {
        while (zombie.state != Zombie::CHASING) Tick();
        EXPECT_EQ(zombie.currentSpeed, Zombie::CHASESPEED);
        // Twenty units is too far to keep chasing, so one tick drops it back to FOLLOWING, and
        // walking on brings it into range for the next round.
        Passive::chickenPos = {zombie.myPosition.x, 0, zombie.myPosition.z - 20};
        Tick();
        EXPECT_EQ(zombie.state, Zombie::FOLLOWING);
        EXPECT_EQ(zombie.currentSpeed, walk);
    }
    EXPECT_EQ(zombie.myWalkSpeed, walk);
}

}  // namespace
