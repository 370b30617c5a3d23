// What each kind aims at, how often it fires at each level, and what its shots do.
#include <gtest/gtest.h>

#include "TurretTest.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Randy.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Sniper.h"
#include "game/defences/turrets/Tar.h"

namespace {

using TurretTargets = Battlefield;

// AddZombie appends to the shared list, so the order of these calls is the order the gun searches.
// The two zombies at x 12 and x -12 are equally far, and the first must win: a comparison that let
// an equal distance replace the best so far would pick the second. The ones at 31 and 20 show that
// neither the first entry nor the last is simply taken.
TEST_F(TurretTargets, TheNearestZombieInRangeEarlierInTheListOnATie) {
    MachineGun& gun = Place<MachineGun>({0, 0, 0});
    gun.MyStart();
    AddZombie({0, 1.8f, 31});  // out of the range of 30
    Zombie& tieFirst = AddZombie({12, 1.8f, 0});
    AddZombie({-12, 1.8f, 0});
    AddZombie({0, 1.8f, 20});
    SetStep(1);
    gun.MyUpdate();
    EXPECT_EQ(gun.targetZombieScript, &tieFirst);
    EXPECT_EQ(gun.numBullets, 0) << "the tick that finds a zombie does not fire at it";
}

TEST_F(TurretTargets, NothingInRangeIsNoTarget) {
    Sniper& sniper = Place<Sniper>({0, 0, 0});
    // The cannon stands one unit off the sniper, which hardly changes the distance: the zombie at
    // x 41 is just past the sniper's range of 40.
    Cannon& cannon = Place<Cannon>({0, 0, 1});
    sniper.MyStart();
    cannon.MyStart();
    AddZombie({41, 1.8f, 0});
    SetStep(1);
    sniper.MyUpdate();
    cannon.MyUpdate();
    EXPECT_FALSE(sniper.targetExists);
    EXPECT_FALSE(cannon.targetExists);
}

TEST_F(TurretTargets, HeldTargetsAreFollowedOutOfRangeExceptByTheCannon) {
    MachineGun& gun = Place<MachineGun>({0, 0, 0});
    Sniper& sniper = Place<Sniper>({0, 0, 0});
    Cannon& cannon = Place<Cannon>({0, 0, 0});
    // The casts give the list one element type, since a braced list of three different pointer
    // types cannot be deduced.
    for (Turret* turret : {static_cast<Turret*>(&gun), static_cast<Turret*>(&sniper), static_cast<Turret*>(&cannon)}) {
        turret->MyStart();
    }
    Zombie& zombie = AddZombie({0, 1.8f, 10});
    SetStep(1);
    gun.MyUpdate();
    sniper.MyUpdate();
    cannon.MyUpdate();
    // Moved by hand between two ticks, the zombie is now past the gun's range of 30 and the
    // sniper's range of 40. Both must keep it, so their range counts when a target is chosen and
    // not while it is held. The cannon checks again and lets go.
    zombie.myPosition.z = 80;
    SetStep(2);
    gun.MyUpdate();
    sniper.MyUpdate();
    cannon.MyUpdate();
    EXPECT_EQ(gun.targetZombieScript, &zombie);
    EXPECT_TRUE(sniper.targetExists);
    EXPECT_FALSE(cannon.targetExists);
}

TEST_F(TurretTargets, ADeadOrRebornTargetIsDropped) {
    // Both passes end the same way for different reasons: a dead zombie is no target, and a reborn
    // one is a new zombie behind the pointer that the gun still holds, so comparing pointers would
    // not reveal the change.
    for (bool reborn : {false, true}) {
        MachineGun& gun = Place<MachineGun>({0, 0, 0});
        gun.MyStart();
        // Emptying the list makes AddZombie hand out the first pool entry again, reset to
        // defaults, so the flag set in the pass before does not carry over.
        Zombie::numZombies = 0;
        Zombie& zombie = AddZombie({0, 1.8f, 10});
        SetStep(1);
        gun.MyUpdate();
        // The assertion matters: without a target on the first tick, the later check that none is
        // left would pass for nothing.
        ASSERT_TRUE(gun.targetExists);
        (reborn ? zombie.justSpawned : zombie.dead) = true;
        SetStep(2);
        gun.MyUpdate();
        EXPECT_FALSE(gun.targetExists) << (reborn ? "reborn" : "dead");
    }
}

TEST_F(TurretTargets, AStoneZombieTakesOneShotAndIsLetGo) {
    MachineGun& gun = Place<MachineGun>({0, 0, 10});
    gun.MyStart();  // faces +z
    AddZombie({0, 1.8f, 20}).stone = true;
    // Tick 1 finds the zombie without firing, and tick 2 fires one bullet and drops the target.
    // The bullet has 10 units to go and is still counted in the air when the loop ends.
    for (int k = 1; k <= 2; ++k) {
        SetStep(k);
        gun.MyUpdate();
    }
    EXPECT_EQ(gun.numBullets, 1);
    EXPECT_FALSE(gun.targetExists);
}

using TurretFireRate = Battlefield;

TEST_F(TurretFireRate, TheMachineGunFiresOnceATickWithEightBulletsInTheAirAtMost) {
    MachineGun& gun = Place<MachineGun>({0, 0, 10});
    gun.MyStart();
    AddZombie({0, 1.8f, 15});
    int most = 0;
    for (int k = 1; k < 40; ++k) {
        // A hit takes a bullet out of the count, so the difference can be zero or negative on a
        // tick that also fires. That is why the check below sets an upper bound of one and not an
        // exact number.
        const int before = gun.numBullets;
        SetStep(k);
        // At 100 steps a second a bullet takes 20 ticks to hit, and the pool fills.
        SaveLoad::deltaTime = 0.01f;
        // This replaces the time that SetStep has just written, so the clock and the step length
        // agree at 0.01 s. At the usual 0.05 s a flight of 0.2 s lasts 4 ticks, and one bullet a
        // tick would leave about four in the air, too few to reach the pool's limit of eight.
        SaveLoad::fakeTime = 0.01f * static_cast<float>(k);
        gun.MyUpdate();
        EXPECT_LE(gun.numBullets - before, 1);
        most = std::max(most, gun.numBullets);
        EXPECT_LE(gun.numBullets, MachineGun::MAXBULLETS);
    }
    // The bound inside the loop would also hold for a gun that hardly fired; this shows that the
    // limit was really reached.
    EXPECT_EQ(most, MachineGun::MAXBULLETS);
}

TEST_F(TurretFireRate, EachLevelOfEachKind) {
    struct Level {
        float gunDamage, sniperInterval, blowPower, samReload, tarSlow;
        int logs;
    };
    // Row v holds the values at level v. Gun damage grows by 5, the sniper's interval shrinks to
    // 0.65 of the one before, the blow power grows by a fifth, the SAM interval drops by 0.5 s,
    // the tar's factor is multiplied by 0.9 and one log is added. At level 2 the sniper gives 5 *
    // 0.65 * 0.65 = 2.1125. MAXVERSION indexes this table, so raising it needs another row.
    constexpr Level LEVELS[] = {
        {10, 5, 25, 6.25f, 0.3f, 1},
        {15, 3.25f, 30, 5.75f, 0.27f, 2},
        {20, 2.1125f, 36, 5.25f, 0.243f, 3},
        {25, 1.373125f, 43.2f, 4.75f, 0.2187f, 4},
        {30, 0.8925312f, 51.84f, 4.25f, 0.19683f, 5},
        {35, 0.5801452f, 62.208f, 3.75f, 0.177147f, 6},
    };
    MachineGun& gun = Place<MachineGun>({0, 0, 0});
    Sniper& sniper = Place<Sniper>({0, 0, 0});
    Cannon& cannon = Place<Cannon>({0, 0, 0});
    Sam& sam = Place<Sam>({0, 0, 0});
    Tar& tar = Place<Tar>({0, 0, 0});
    LogThrower& thrower = Place<LogThrower>({0, 0, 0});
    for (Turret* turret : std::initializer_list<Turret*>{&gun, &sniper, &cannon, &sam, &tar, &thrower}) {
        turret->MyStart();
    }
    for (int v = 0; v <= Turret::MAXVERSION; ++v) {
        const Level& want = LEVELS[v];
        EXPECT_FLOAT_EQ(gun.myDamage, want.gunDamage) << v;
        EXPECT_NEAR(sniper.myShotFreq, want.sniperInterval, 1e-5f) << v;
        EXPECT_NEAR(cannon.blowPower, want.blowPower, 1e-3f) << v;
        // This is the time for one rocket. Eight rockets at 6.25 s make 50 s for a whole rack at
        // level 0, and eight at 3.75 s make 30 s at level 5.
        EXPECT_FLOAT_EQ(sam.myReloadInterval, want.samReload) << v;
        EXPECT_NEAR(tar.mySpeedMult, want.tarSlow, 1e-6f) << v;
        EXPECT_EQ(thrower.numLogs, want.logs) << v;
        // The offset skips a value at the first upgrade: 10 at level 0, then 12 with two logs, up
        // to 16 with six.
        EXPECT_EQ(thrower.zombieOffset, v == 0 ? 10 : want.logs + 10) << v;
        for (Turret* turret : std::initializer_list<Turret*>{&gun, &sniper, &cannon, &sam, &tar, &thrower}) {
            // Upgrading comes after the checks, so row 0 is compared with turrets fresh from
            // MyStart. The last pass upgrades once past the top, and nothing is read after it.
            turret->Upgrade();
        }
    }
}

TEST_F(TurretFireRate, TheSniperShootsOncePerIntervalOnceLocked) {
    // The step of 5 tests the two ends, level 0 and level 5.
    for (int level = 0; level <= Turret::MAXVERSION; level += 5) {
        Sniper& sniper = Place<Sniper>({0, 0, 10});
        for (int v = 0; v < level; ++v) sniper.Upgrade();
        sniper.MyStart();
        Zombie::numZombies = 0;
        AddZombie({0, 1.8f, 30});
        int shots = 0;
        float last = 0;
        // This is a minute of game time at 20 ticks a second. Nothing walks the zombie, so it
        // stays 20 away throughout.
        for (int k = 1; k <= 20 * 60; ++k) {
            SetStep(k);
            sniper.MyUpdate();
            // Each shot moves nextShootTime on, so a changed value marks a shot without looking at
            // the sniper's effects.
            if (sniper.nextShootTime != last) {
                ++shots;
                last = sniper.nextShootTime;
            }
        }
        // A shot goes at the first tick past the interval, so each gap is rounded up to a whole tick.
        const float gap = std::ceil(sniper.myShotFreq * 20 + 1e-3f) / 20;
        EXPECT_NEAR(shots, 60 / gap, 1.5f) << "level " << level;
    }
}

TEST_F(TurretFireRate, AnEmptiedSamRackIsFullAgainAfterItsReloadAndOnlyThenFires) {
    for (int level : {0, 5}) {
        Sam& sam = Place<Sam>({0, 0, 0});
        for (int v = 0; v < level; ++v) sam.Upgrade();
        sam.MyStart();
        Zombie::numZombies = 0;
        AddZombie({0, 1.8f, 20}).currentSpeed = 0;
        // Ticks count from 1, so 0 can mean that the moment has not come yet.
        int emptied = 0, full = 0, salvos = 0;
        // The loop runs until the second salvo begins, which covers one whole cycle of launching,
        // emptying and reloading. The 120 s limit ends it if no second salvo comes.
        for (int k = 1; k < 20 * 120 && salvos < 2; ++k) {
            SetStep(k);
            const bool wasLaunching = sam.launching;
            sam.MyUpdate();
            if (sam.launching && !wasLaunching) {
                ++salvos;
                // The count is read after the tick, so the tick that starts a salvo must not have
                // taken a rocket yet.
                EXPECT_EQ(sam.ammo, Sam::MAXROCKETS) << "a salvo starts only from a full rack";
            }
            // The end of launching marks the empty rack, and the next line then waits for the
            // first tick with all rockets back. With one salvo ending before the loop stops, this
            // time is not overwritten.
            if (wasLaunching && !sam.launching) emptied = k;
            if (emptied && !full && sam.ammo == Sam::MAXROCKETS) full = k;
        }
        // Each of the eight rockets goes on at the first tick past its time: up to a tick late.
        EXPECT_NEAR(static_cast<float>(full - emptied) * STEP, Sam::INITRELOATTIME - 4 * level, 8 * STEP) << level;
    }
}

TEST_F(TurretFireRate, ARefillFillsAnEmptiedRackAndLeavesAFullOneAsItIs) {
    Sam& full = Place<Sam>({0, 0, 0});
    Sam& emptied = Place<Sam>({10, 0, 0});
    Passive::placedObjects = {};
    Passive::placedObjects[SAM] = {full.Owner(), emptied.Owner()};
    // The refill works on the placed turrets, so the two racks have to be registered and the
    // script lists rebuilt from them first.
    Passive::RefreshPlacedScripts();
    full.MyStart();
    emptied.MyStart();
    ASSERT_EQ(full.ammo, Sam::MAXROCKETS);
    // Both racks get the same aim, salvo and timers, so any difference after the refill comes from
    // the ammo alone. 7 and 30 are arbitrary values that are easy to recognise if they survive.
    for (Sam* sam : {&full, &emptied}) {
        sam->targetLocked = sam->launching = true;
        sam->launchTime = 7;
        sam->reloadTimer = 30;
    }
    emptied.ammo = 2;

    Passive::RefillSams();
    EXPECT_EQ(full.ammo, Sam::MAXROCKETS);
    EXPECT_TRUE(full.targetLocked && full.launching) << "a full rack keeps its aim and its salvo";
    EXPECT_EQ(full.launchTime, 7);
    EXPECT_EQ(full.reloadTimer, 30);
    EXPECT_EQ(emptied.ammo, Sam::MAXROCKETS);
    EXPECT_FALSE(emptied.targetLocked || emptied.launching);
    EXPECT_EQ(emptied.launchTime, 0);
    EXPECT_EQ(emptied.reloadTimer, 0);
    // The placed lists are shared between tests and Battlefield does not clear them, so they are
    // emptied here; otherwise they would still refer to this test's objects.
    Passive::placedObjects = {};
    Passive::RefreshPlacedScripts();
}

TEST_F(TurretFireRate, ASalvoLandsRoundAPointAheadOfTheZombieTowardTheChicken) {
    Passive::chickenPos = {0, 0, 0};
    for (int state : {Zombie::FOLLOWING, Zombie::MOVETOWALL}) {
        Sam& sam = Place<Sam>({0, 0, -10});
        sam.MyStart();
        Zombie::numZombies = 0;
        // With speed 0 the lead cannot come from the zombie's pace. It depends on the state: 9
        // units for one that is FOLLOWING, 30 to 21, and 2 for one on its way to the wall, 30 to
        // 28.
        AddZombie({0, 1.8f, 30}, 0, Zombie::ZOMBIE, state).currentSpeed = 0;
        std::vector<int> order;
        std::array<float, Sam::MAXROCKETS> left{}, landed{};
        for (int k = 1; k < 200; ++k) {
            SetStep(k);
            // The copy is taken before the tick because a landing sets the start time back to
            // NONE; comparing both shows which rockets came down in this tick.
            const std::array<float, Sam::MAXROCKETS> flying = sam.startTimes;
            sam.MyUpdate();
            for (int i = 0; i < Sam::MAXROCKETS; ++i) {
                // Exact equality works since a launch stores the current clock value itself.
                if (sam.startTimes[i] == SaveLoad::fakeTime) {
                    order.push_back(i);
                    left[i] = SaveLoad::fakeTime;
                }
                if (flying[i] != NONE && sam.startTimes[i] == NONE) landed[i] = SaveLoad::fakeTime;
            }
        }
        // Every rocket is in the air for about 2.24 s, landing in the first tick after that.
        for (int i = 0; i < Sam::MAXROCKETS; ++i) {
            // 2.236 s is 44.7 ticks, so a landing shows up after 45 of them, at 2.25 s. The 1e-4
            // in the upper bound allows for rounding in the clock.
            EXPECT_GT(landed[i] - left[i], 2.236f) << "rocket " << i;
            EXPECT_LE(landed[i] - left[i], 2.236f + STEP + 1e-4f) << "rocket " << i;
        }
        EXPECT_NEAR(sam.target.z, state == Zombie::FOLLOWING ? 21 : 28, 0.05f);
        EXPECT_EQ(sam.target.y, 0);
        // Rockets leave from the highest index down. Exactly eight entries also means no second
        // salvo in these 10 s, since the reload takes far longer.
        EXPECT_EQ(order, (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 0}));
        // The pattern is laid out around the target: rocket 4 falls on it, rocket 7 six units
        // along +z and rocket 1 six units along -x.
        EXPECT_EQ(Sam::TargetOffset(7, sam.target), sam.target + Vec3(0, 0, 6));
        EXPECT_EQ(Sam::TargetOffset(1, sam.target), sam.target - Vec3(6, 0, 0));
        EXPECT_EQ(Sam::TargetOffset(4, sam.target), sam.target);
        for (float start : sam.startTimes) {
            EXPECT_EQ(start, NONE) << "every rocket has landed";
        }
    }
}

using TurretEffects = Battlefield;

TEST_F(TurretEffects, TarSlowsAllButCheetahsAndLetsGoSlowly) {
    Tar& tar = Place<Tar>({0, 0, 0});
    tar.MyStart();
    // At level 0 the tar's factor is 0.3, so a walk of 4 becomes 1.2.
    Zombie& walker = AddZombie({1, 0, 0}, 4);
    Zombie& cheetah = AddZombie({-1, 0, 0}, 4, Zombie::CHEETAH);
    Zombie& above = AddZombie({0, 2.7f, 0}, 4);  // the distance counts the height too
    SetStep(1);
    tar.MyUpdate();
    EXPECT_FLOAT_EQ(walker.currentSpeed, 1.2f);
    EXPECT_TRUE(walker.inTar && walker.slowedByTar);
    // The end time stays NONE while the zombie stands in the tar; it is set on the tick that finds
    // it outside.
    EXPECT_EQ(walker.tarEndTime, NONE);
    EXPECT_FLOAT_EQ(cheetah.currentSpeed, 4);
    EXPECT_FALSE(above.inTar);
    walker.myPosition.x = 5;
    SetStep(2);
    tar.MyUpdate();
    // Leaving gives back part of the speed: 2.4 is twice the speed in the tar and still short of
    // the full 4. The end time then lies 10 s ahead.
    EXPECT_FLOAT_EQ(walker.currentSpeed, 2.4f);
    EXPECT_FALSE(walker.inTar);
    EXPECT_FLOAT_EQ(walker.tarEndTime, SaveLoad::fakeTime + 10);
}

TEST_F(TurretEffects, TheCannonThrowsThoseInItsCirclesAndDrawsTwiceForEach) {
    Cannon& cannon = Place<Cannon>({0, 0, 10});
    cannon.MyStart();  // faces +z, along which its circles lie
    struct Case {
        float along;
        bool thrown;
    };
    // Distances are measured from the cannon along its aim. The first lies short of the nearest
    // circle and the last two past the farthest, while 3, 8 and 13 fall inside one.
    const Case cases[] = {{1.5f, false}, {3, true}, {8, true}, {13, true}, {17.7f, false}, {20, false}};
    AddZombie({0, 1.8f, 10 + 5.0f}).currentSpeed = 0;  // the target, in the middle circle
    // Starts at one for the target itself. Three of the cases are added, so four zombies are
    // thrown.
    int thrown = 1;
    for (const Case c : cases) {
        AddZombie({0.5f, 1.8f, 10 + c.along}).currentSpeed = 0;
        thrown += c.thrown;
    }
    // These four stand 8 along, where a plain zombie is thrown, so what spares them is the tar,
    // the armour, the shaman's kind and the spiked state.
    AddZombie({0, 1.8f, 18}).inTar = true;
    AddZombie({0, 1.8f, 18}).armoured = true;
    AddZombie({0, 1.8f, 18}, 0, Zombie::SHAMAN);
    AddZombie({0, 1.8f, 18}, 0, Zombie::ZOMBIE, Zombie::SPIKED);
    // Clearing the seeds fixes where the random sequence starts, so that its state after the blast
    // tells how many numbers were drawn.
    Randy::seeds = {};
    int k = 1;
    // The loop ends on the tick of the blast without moving the clock on, so the check of the next
    // shot time below still reads the time of the blast.
    for (; k < 40 && cannon.nextShootTime == 0; ++k) {
        SetStep(k);
        cannon.MyUpdate();
    }
    ASSERT_GT(cannon.nextShootTime, 0) << "no blast";
    EXPECT_NEAR(cannon.nextShootTime - SaveLoad::fakeTime, Cannon::INITSHOTFREQ, 1e-4f);
    const int32_t after = Randy::seeds[Randy::SEED_CATAPULT];
    Randy::seeds = {};
    // Replays the draws from the same start: four thrown zombies at two each make eight. One draw
    // more or less leaves a different seed.
    for (int i = 0; i < 2 * thrown; ++i) Randy::LessRandomFloat(-2, 2, Randy::SEED_CATAPULT);
    EXPECT_EQ(after, Randy::seeds[Randy::SEED_CATAPULT]);
}

TEST_F(TurretEffects, ShotsAndLogsHurtTheZombiesTheyReach) {
    if (!ZombiesTakeDamage()) GTEST_SKIP() << "the zombies take no damage yet";
    Sniper& sniper = Place<Sniper>({0, 0, 10});
    MachineGun& gun = Place<MachineGun>({20, 0, 40});
    sniper.MyStart();
    gun.MyStart();
    Zombie& shot = AddZombie({0, 1.8f, 30}, 0);
    // The two pairs stand apart so that each turret picks its own zombie. This one is about 49
    // from the sniper, beyond its 40, and 15 from the gun, which is nearer than the other at about
    // 22.
    Zombie& gunned = AddZombie({20, 1.8f, 55}, 0);
    shot.myHealth = gunned.myHealth = 1000;
    // 19 ticks are 0.95 s, well inside the sniper's first interval of 5 s, so exactly one of its
    // shots lands.
    for (int k = 1; k < 20; ++k) {
        SetStep(k);
        sniper.MyUpdate();
        gun.MyUpdate();
    }
    EXPECT_EQ(shot.myHealth, 1000 - Sniper::SHOTDAMAGE);
    // Fired from the second tick on, each bullet hits 0.2 s after it left.
    EXPECT_LT(gunned.myHealth, 1000);
    // The number of hits is left open, but the loss must be made of whole bullets of 10 each.
    EXPECT_EQ((1000 - gunned.myHealth) % static_cast<int>(gun.myDamage), 0);

    LogThrower& thrower = Place<LogThrower>({0, 0, -36});
    thrower.myTarget = {0, 0, -60};
    thrower.mySecondTarget = {0, 0, -65};
    thrower.MyStart();
    Passive::wallPosns[5] = {0, 0, -40};
    AddZombie({0, 1.8f, -62}, 0.001f).targetWall = 5;
    // Where the log comes down: ten ahead of the walker, toward its segment.
    Zombie& struck = AddZombie({0, 1.8f, -52}, 0, Zombie::ZOMBIE, Zombie::FOLLOWING);
    // Both bystanders are FOLLOWING, a state the thrower does not aim at, so the walker at -62
    // sets the landing point at -52.
    Zombie& clear = AddZombie({9, 1.8f, -52}, 0, Zombie::ZOMBIE, Zombie::FOLLOWING);
    struck.myHealth = clear.myHealth = 1000;
    // The clock goes back from 0.95 s to 0.5 s here. That does no harm because the sniper and the
    // gun are not updated any more.
    for (int k = 10; k < 20 * 12; ++k) {
        SetStep(k);
        thrower.MyUpdate();
    }
    EXPECT_EQ(struck.myHealth, 1000 - LogThrower::LOGDAMAGE);
    EXPECT_EQ(clear.myHealth, 1000) << "9 away is beyond a log's reach of 8";
}

TEST_F(TurretEffects, ALogThrowerAimsOnlyAtZombiesWalkingToTheWall) {
    LogThrower& thrower = Place<LogThrower>({0, 0, 36});
    thrower.myTarget = {0, 0, 60};
    thrower.mySecondTarget = {0, 0, 65};
    thrower.MyStart();
    AddZombie({0, 1.8f, 62}, 2, Zombie::ZOMBIE, Zombie::FOLLOWING);
    int k = 1;
    // Almost 10 s pass, enough for a launch if the zombie were accepted. The counter k lives
    // outside the loop so that the next phase carries the clock on.
    for (; k < 20 * 10; ++k) {
        SetStep(k);
        thrower.MyUpdate();
    }
    EXPECT_EQ(thrower.launched, 0);
    EXPECT_FALSE(thrower.launching);
    // It sets out for the wall, as a zombie does when it chooses a segment.
    Zombie::spawnedZombieScripts[0]->state = Zombie::MOVETOWALL;
    // Changing the state alone is not enough: the thrower has put this zombie aside, and this
    // call, with the zombie's index, brings it up for another look.
    nextDistChecks.SetOutForWall(0);
    int released = 0, most = 0;
    for (; k < 20 * 20; ++k) {
        SetStep(k);
        const int before = thrower.launched;
        thrower.MyUpdate();
        // The count of launched logs falls back between bunches, so releases are counted by its
        // rises.
        released += thrower.launched > before;
        most = std::max(most, thrower.launched);
    }
    EXPECT_GE(released, 1);
    EXPECT_EQ(most, 1) << "one log a bunch at level 0";
}

// A zombie that stands at the wall is left alone until it sets out again; choosing a segment, as one does when its
// segment falls, is what makes the thrower look at it again.
TEST_F(TurretEffects, ALogThrowerLooksAgainAtAZombieThatChoosesASegment) {
    LogThrower& thrower = Place<LogThrower>({0, 0, 36});
    thrower.myTarget = {0, 0, 60};
    thrower.mySecondTarget = {0, 0, 65};
    thrower.MyStart();
    Passive::wallPosns[0] = {0, 0, 40};
    Zombie& dog = AddZombie({0, 1.8f, 62}, 2, Zombie::DOG, Zombie::ATTACKWALL);
    int k = 1;
    for (; k < 20 * 10; ++k) {
        SetStep(k);
        thrower.MyUpdate();
    }
    ASSERT_FALSE(thrower.launching);
    const int wallLevel = Passive::wallLevel;
    Passive::wallLevel = 1;
    // Here the test does not touch the distance checks itself: ChooseWall has to set the state and
    // also make the thrower look again. The wall level is raised for this one call and then put
    // back, as it is shared.
    dog.ChooseWall();
    Passive::wallLevel = wallLevel;
    ASSERT_EQ(dog.state, Zombie::MOVETOWALL);
    int released = 0;
    for (; k < 20 * 20; ++k) {
        SetStep(k);
        const int before = thrower.launched;
        thrower.MyUpdate();
        released += thrower.launched > before;
    }
    EXPECT_GE(released, 1);
}

TEST_F(TurretEffects, AGiantDrawsTheWholeBunchAndBatsItsLogsBack) {
    LogThrower& thrower = Place<LogThrower>({0, 0, 36});
    thrower.myTarget = {0, 0, 60};
    thrower.mySecondTarget = {0, 0, 65};
    // Two upgrades bring the thrower from one log to three.
    thrower.Upgrade();
    thrower.Upgrade();
    thrower.MyStart();
    Passive::wallPosns[0] = {0, 0, 40};
    AddZombie({-6, 1.8f, 58}, 0.01f).targetWall = 0;
    // The giant comes later in the list than an ordinary walker that would also do as a target, so
    // being first cannot explain why it is chosen.
    Zombie& giant = AddZombie({8, 1.8f, 62}, 0.01f, Zombie::GIANT);
    giant.targetWall = 0;
    std::array<bool, LogThrower::MAXLOGS> batted{};
    for (int k = 1; k < 20 * 12; ++k) {
        SetStep(k);
        thrower.MyUpdate();
        // A log's deflected flag may be cleared again later, so each one seen is remembered. Slots
        // 3 to 5 are outside numLogs and stay false.
        for (int i = 0; i < thrower.numLogs; ++i) batted[i] = batted[i] || thrower.deflected[i];
    }
    EXPECT_EQ(thrower.yOffset, LogThrower::GIANTHEIGHT);
    // The aim is the giant's place moved GIANTLEAD units along the line to its wall segment.
    const Vec3 aim = giant.myPosition + Normalized(Passive::wallPosns[0] - giant.myPosition) * LogThrower::GIANTLEAD;
    EXPECT_NEAR(thrower.logTargets[0].x, aim.x, 1e-4f);
    EXPECT_NEAR(thrower.logTargets[0].z, aim.z, 1e-4f);
    EXPECT_EQ(batted, (std::array<bool, LogThrower::MAXLOGS>{true, true, true, false, false, false}));
}

}  // namespace
