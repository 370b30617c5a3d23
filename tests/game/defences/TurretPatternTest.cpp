/*
 * Checks what the turret kinds share: the angle arithmetic for aiming, the table of distance-check
 * slots, the cap on upgrades and the tick that drives all placed turrets. The angle tests call
 * static functions with plain numbers, while the others place turrets on a Battlefield and set the
 * clock by hand. A turret takes its slot in MyStart, and MyUpdate then uses that slot to put off
 * looking at zombies that are still too far away. Slots, the turret count and the pause flag are
 * shared state, so the order of the MyStart calls decides the results.
 */
#include <gtest/gtest.h>

#include "TurretTest.h"
#include "game/core/Buyables.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Sniper.h"
#include "game/defences/turrets/Tar.h"

namespace {

TEST(TurretHeading, FacesTheWayOfAGroundDirection) {
    struct Case {
        float dx, dz, heading;
    };
    // Heading 0 is +z and angles grow toward +x. Results run from -90 up to below 270, so (-1, -1)
    // gives 225 and not -135; this agrees with 90 - atan2(dz, dx) in degrees. Normalised is what
    // brings a negative heading to 0 up to 360.
    for (const Case c : {Case{0, 1, 0}, Case{1, 0, 90}, Case{0, -1, 180}, Case{-1, 0, -90}, Case{-1, 1, -45},
                         Case{-1, -1, 225}, Case{1, 1, 45}}) {
        EXPECT_NEAR(Turret::Heading(c.dx, c.dz), c.heading, 1e-3f) << c.dx << ", " << c.dz;
    }
    EXPECT_FLOAT_EQ(Turret::Normalised(-45), 315);
    EXPECT_FLOAT_EQ(Turret::Normalised(90), 90);
}

TEST(TurretTurning, TakesTheShortWayAndStopsOnTheTarget) {
    struct Case {
        float from, to, most, result;
    };
    // A step is not wrapped: from 350 toward 10 the short way is up, giving 360. When the target
    // is within reach, the target's own number is returned: from -80 to 260 is 20 the short way,
    // under 30, so the result is 260 and not -100. A difference of exactly 180 turns upward.
    for (const Case c : {Case{0, 30, 10, 10}, Case{0, 5, 10, 5}, Case{350, 10, 10, 360}, Case{10, 350, 5, 5},
                         Case{0, 180, 10, 10}, Case{-80, 260, 30, 260}, Case{-80, 200, 30, -110}}) {
        EXPECT_FLOAT_EQ(Turret::TurnToward(c.from, c.to, c.most), c.result) << c.from << " -> " << c.to;
    }
}

TEST(TurretLock, WrapsOnlyADifferenceAbove180) {
    // The difference of 357 is above 180 and wraps to 3 in size, inside the tolerance of 10.
    EXPECT_TRUE(Turret::Locked(355, -2, 10));
    EXPECT_TRUE(Turret::Locked(4, 0, 5));
    EXPECT_FALSE(Turret::Locked(6, 0, 5));
    // An aim just past -180 of the heading is not wrapped back, as the game has always done.
    EXPECT_FALSE(Turret::Locked(-85, 270, 10));
}

using TurretSlots = Battlefield;

TEST_F(TurretSlots, AreHandedOutInStartOrderAndKeptByEachTurret) {
    MachineGun& gun = Place<MachineGun>({10, 0, 10});
    Sniper& sniper = Place<Sniper>({-10, 0, 10});
    Tar& tar = Place<Tar>({0, 0, -10});
    // The sniper is placed second but started first, so it gets slot 0. The repeated start of the
    // tar must neither move it nor raise the count.
    sniper.MyStart();
    gun.MyStart();
    tar.MyStart();
    tar.MyStart();
    EXPECT_EQ(sniper.nextDistCheckIndex, 0);
    EXPECT_EQ(gun.nextDistCheckIndex, 1);
    EXPECT_EQ(tar.nextDistCheckIndex, 2);
    EXPECT_EQ(Passive::numTurrets, 3);
}

TEST_F(TurretSlots, AFullTableRefusesTheNextButTheTurretStillFights) {
    // The count alone is raised to the limit, which is enough to make the table full without
    // placing that many turrets.
    Passive::numTurrets = Passive::MAXTURRETS;
    MachineGun& gun = Place<MachineGun>({0, 0, 0});
    gun.MyStart();
    EXPECT_EQ(gun.nextDistCheckIndex, NONE);
    EXPECT_EQ(Passive::numTurrets, Passive::MAXTURRETS);
    Zombie& zombie = AddZombie({0, 1.8f, 20});
    SetStep(1);
    gun.MyUpdate();
    EXPECT_TRUE(gun.targetExists);
    EXPECT_EQ(gun.targetZombieScript, &zombie);
}

TEST_F(TurretSlots, AZombieOutOfReachIsNotLookedAtUntilItCouldHaveWalkedIn) {
    Sniper& sniper = Place<Sniper>({0, 0, 0});
    sniper.MyStart();
    // 50 away at 2 a second: 5 s to the edge of the range of 40.
    AddZombie({0, 1.8f, 50}, 2);
    SetStep(1);
    sniper.MyUpdate();
    Zombie::spawnedZombieScripts[0]->myPosition.z = 10;  // carried in, as a throw would, unseen
    SetStep(2);
    sniper.MyUpdate();
    EXPECT_FALSE(sniper.targetExists);
    // The first look at step 1 puts the next one 5 s later, at step 101; step 102 is just past it.
    SetStep(20 * 5 + 2);
    sniper.MyUpdate();
    EXPECT_TRUE(sniper.targetExists);
}

TEST_F(TurretSlots, UpgradesStopAtTheTopLevel) {
    MachineGun& gun = Place<MachineGun>({0, 0, 0});
    // Eight calls are more than the five levels allow. Damage stops at 10 + 5 * 5 = 35, and the
    // thrower stops at six logs.
    for (int i = 0; i < 8; ++i) gun.Upgrade();
    EXPECT_EQ(gun.version, Turret::MAXVERSION);
    EXPECT_FLOAT_EQ(gun.myDamage, 35);
    LogThrower& thrower = Place<LogThrower>({0, 0, 30});
    for (int i = 0; i < 8; ++i) thrower.Upgrade();
    EXPECT_EQ(thrower.numLogs, LogThrower::MAXLOGS);
}

using TurretTick = Battlefield;

TEST_F(TurretTick, StartsEachTurretOnItsFirstTickKindByKind) {
    Passive::placedObjects = {};
    // The turrets are created in the opposite order to the slots expected below, so creation order
    // cannot produce the result. None is started by hand: the first TurretsUpdate has to do it.
    for (int type : {LOGTHROWER, TAR, CANNON, SNIPER, SAM, MACHINEGUN}) {
        Object& object = Object::Create("Placed", {static_cast<float>(type), 0, 5});
        switch (type) {
            case MACHINEGUN: object.Add<MachineGun>(); break;
            case SAM: object.Add<Sam>(); break;
            case SNIPER: object.Add<Sniper>(); break;
            case CANNON: object.Add<Cannon>(); break;
            case TAR: object.Add<Tar>(); break;
            default: object.Add<LogThrower>(); break;
        }
        Passive::placedObjects[type].emplace_back(object);
    }
    Passive::RefreshPlacedScripts();
    ASSERT_EQ(Passive::turretScripts.size(), 6u);
    Passive::TurretsUpdate();
    EXPECT_EQ(Passive::gunScripts[0]->nextDistCheckIndex, 0);
    EXPECT_EQ(Passive::samScripts[0]->nextDistCheckIndex, 1);
    EXPECT_EQ(Passive::sniperScripts[0]->nextDistCheckIndex, 2);
    EXPECT_EQ(Passive::cannonScripts[0]->nextDistCheckIndex, 3);
    EXPECT_EQ(Passive::tarScripts[0]->nextDistCheckIndex, 4);
    EXPECT_EQ(Passive::throwerScripts[0]->nextDistCheckIndex, 5);
    Passive::placedObjects = {};
    Passive::RefreshPlacedScripts();
    EXPECT_TRUE(Passive::turretScripts.empty());
}

TEST_F(TurretTick, APausedOrJammedTurretKeepsItsTargetAndTimers) {
    Sniper& sniper = Place<Sniper>({0, 0, 0});
    sniper.MyStart();
    AddZombie({0, 1.8f, 20});
    SetStep(1);
    sniper.MyUpdate();
    ASSERT_TRUE(sniper.targetExists);
    const float angle = sniper.myAngle;
    Passive::paused = true;
    for (int k = 2; k < 40; ++k) {
        // The clock runs on during the pause, so a turret that moved by elapsed time would show it
        // in its angle.
        SetStep(k);
        sniper.MyUpdate();
    }
    EXPECT_EQ(sniper.myAngle, angle);
    sniper.shopPreview = true;
    sniper.MyUpdate();
    EXPECT_NE(sniper.myAngle, angle) << "the shop's copy fights on through the pause";
    Passive::paused = false;
    sniper.shopPreview = false;
    sniper.Jam(true);
    const float jammedAngle = sniper.myAngle;
    // Jamming stops the turn but leaves the target held, so the sniper can carry on with it
    // afterwards.
    sniper.MyUpdate();
    EXPECT_EQ(sniper.myAngle, jammedAngle);
    EXPECT_TRUE(sniper.targetExists);
    Tar& tar = Place<Tar>({5, 0, 0});
    tar.Jam(true);
    EXPECT_FALSE(tar.empDisabled) << "tar cannot be jammed";
}

}  // namespace
