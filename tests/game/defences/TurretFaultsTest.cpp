// Faults that the turrets once had, and the tables that must never overrun.
#include <gtest/gtest.h>

#include <vector>

#include "TurretTest.h"
#include "engine/Template.h"
#include "game/core/Buyables.h"
#include "game/core/Selection.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/zombies/SmokeCover.h"

namespace {

using TurretFaults = Battlefield;

// A cannon remembers its cloud by index, and an expiry moves the last cloud into the gap. Clouds
// 0, 1 and 2 lie at x = 0, 10 and 20; when cloud 1 goes, the one at 20 becomes number 1, and the
// cannon that held 2 must now hold 1.
TEST_F(TurretFaults, ACannonFollowsTheCloudItBlowsWhenAnExpiryMovesIt) {
    Passive::placedObjects = {};
    Cannon& blowing = Place<Cannon>({0, 0, 10});
    Cannon& other = Place<Cannon>({0, 0, -10});
    // SmokeUpdate is handed no cannons, so they have to be in the shared table, with the script
    // lists rebuilt from it, before a cloud expires.
    Passive::placedObjects[CANNON] = {blowing.Owner(), other.Owner()};
    Passive::RefreshPlacedScripts();
    Passive::ClearSmoke();
    SetStep(1);
    for (float x : {0.0f, 10.0f, 20.0f}) ASSERT_TRUE(Passive::LaySmoke({x, 30}, 50));
    blowing.FlingSmoker(2, 1, {0, 0, 1});
    other.FlingSmoker(0, 1, {0, 0, 1});
    // Cloud 1 runs out, and the last cloud takes its place in the table.
    Passive::smokeTimes[1] = 0;
    Passive::SmokeUpdate();
    ASSERT_EQ(Passive::numSmokers, 2);
    EXPECT_TRUE(blowing.flingingSmoker);
    EXPECT_EQ(blowing.mySmoker, 1);
    EXPECT_EQ(Passive::smokeLocs[1].x, 20);
    // An index below the gap must stay as it is.
    EXPECT_EQ(other.mySmoker, 0);
    // Now the cloud it blows runs out before it comes to rest.
    Passive::smokeTimes[1] = 0;
    Passive::SmokeUpdate();
    EXPECT_FALSE(blowing.flingingSmoker);
    EXPECT_TRUE(other.flingingSmoker);
    blowing.MyUpdate();  // and it no longer moves a cloud that is not there
    EXPECT_EQ(Passive::numSmokers, 1);
    Passive::ClearSmoke();
    // These tables are global. The objects go first and the script lists are rebuilt after, so
    // that no list still points at this test's cannons.
    Passive::placedObjects = {};
    Passive::RefreshPlacedScripts();
}

TEST_F(TurretFaults, AThrowerUpgradedBeforeItsStartKeepsItsArmAndReloads) {
    Object& object = Object::Create("Thrower", {0, 0, 36});
    // The arm's rest (-20) and the marker's pose (40) differ, so an arm left in the wrong one
    // shows up in the comparison.
    const Quat rest = Euler(-20, 0, 0);
    object.AddChild("Arm", {0, 2, 0}, rest);
    object.AddChild("LoadMarker", {0, 2, 0}, Euler(40, 0, 0));
    LogThrower& thrower = object.Add<LogThrower>();
    thrower.myTarget = {0, 0, 60};
    thrower.mySecondTarget = {0, 0, 65};
    // A moved thrower's copy takes its levels first.
    thrower.Upgrade();
    thrower.Upgrade();
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared: near 1 means equal.
    EXPECT_NEAR(std::abs(glm::dot(object.Child("Arm")->Rotation(), rest)), 1, 1e-5f);
    thrower.MyStart();
    EXPECT_EQ(thrower.numLogs, 3);
    AddZombie({0, 1.8f, 60}, 0.5f);
    int most = 0;
    for (int k = 1; k < 20 * 12; ++k) {
        SetStep(k);
        thrower.MyUpdate();
        // The highest count is kept, because the value at the last step need not be that of a full
        // bunch.
        most = std::max(most, thrower.launched);
    }
    EXPECT_EQ(most, 3) << "a whole bunch of three went";
    thrower.ResetThrower();
    EXPECT_NEAR(std::abs(glm::dot(object.Child("Arm")->Rotation(), rest)), 1, 1e-5f)
        << "the reset raises the arm to rest";
}

TEST_F(TurretFaults, SettingUpADroppedGunAgainKeepsItsBulletsAndClearingItTakesThem) {
    // Static, so the template's lambda can use it without a capture. It outlives one run of the
    // test, hence the clear.
    static std::vector<Ref<Object>> made;
    made.clear();
    const Template bullet("Bullet", [](Object& object) { made.emplace_back(object); });
    Object& object = Object::Create("Gun", {0, 0, 10});
    object.AddChild("Barrel1");
    object.AddChild("Barrel2");
    MachineGun& gun = object.Add<MachineGun>();
    // Every level gets the same template, so bullets made by any upgrade are recorded in the one
    // list.
    gun.upgradeBullets.fill(bullet);
    gun.myBullet = bullet;
    gun.MyStart();
    gun.Upgrade();
    gun.Init();  // the drop sets the gun up again
    gun.Upgrade();
    // A Ref tests false once its object is destroyed, so this counts the bullets still alive, not
    // all that were ever made.
    const auto alive = [] {
        int count = 0;
        for (const Ref<Object>& one : made) count += one ? 1 : 0;
        return count;
    };
    // One full set, however often the gun was set up: a second set beside the first would give
    // twice MAXBULLETS.
    EXPECT_EQ(alive(), MachineGun::MAXBULLETS);
    Destroy(object);
    EXPECT_EQ(alive(), 0);
}

TEST_F(TurretFaults, AShamanIsLedTowardTheNearestSegment) {
    // Two rows of eleven segments, 6 apart, from x = -30 to 30 at z = 40 and z = -40. Segment 7 is
    // at -30 + 42 = 12.
    for (int w = 0; w < Passive::NUMWALLS; ++w)
        Passive::wallPosns[w] = {-30.0f + 6 * static_cast<float>(w % 11), 0, w < 11 ? 40.0f : -40.0f};
    LogThrower& thrower = Place<LogThrower>({0, 0, 36});
    thrower.myTarget = {0, 0, 60};
    thrower.mySecondTarget = {0, 0, 65};
    thrower.MyStart();
    Zombie& shaman = AddZombie({10, 1.8f, 58}, 1, Zombie::SHAMAN, Zombie::SHAMANSTAND);
    // With no target wall of its own, the shaman gives the thrower no segment to lead toward, so
    // the nearest has to be found.
    ASSERT_EQ(shaman.targetWall, NONE);
    // Started, the thrower waits out a first reload, then aims.
    const auto aimed = [&thrower] { return thrower.launching && thrower.launchTime < 1000; };
    for (int k = 1; k < 20 * 7 && !aimed(); ++k) {
        SetStep(k);
        thrower.MyUpdate();
    }
    ASSERT_TRUE(aimed());
    const Vec3 nearest = Passive::wallPosns[7];  // (12, 0, 40)
    // From (10, 58) the nearest segment is 2 away in x and 18 in z, nearer than segment 6 at x =
    // 6. Each unit of offset moves the aim about 0.11 in x and -0.99 in z.
    const Vec3 aim = shaman.myPosition + Normalized(nearest - shaman.myPosition) * thrower.zombieOffset;
    EXPECT_NEAR(thrower.logTargets[0].x, aim.x, 1e-4f);
    EXPECT_NEAR(thrower.logTargets[0].z, aim.z, 1e-4f);
}

TEST_F(TurretFaults, AMovedTurretKeepsItsSlotItsLevelsAndItsRockets) {
    Sam& old = Place<Sam>({0, 0, 0});
    old.MyStart();
    old.Upgrade();
    old.ammo = 3;
    MachineGun& oldGun = Place<MachineGun>({5, 0, 0});
    oldGun.MyStart();
    oldGun.Upgrade();
    oldGun.Upgrade();
    // Read after both originals have started, so any later rise comes from the moves.
    const int slots = Passive::numTurrets;

    Sam& copy = Place<Sam>({10, 0, 0});
    Passive::CarryTurret(old.Owner(), copy.Owner(), SAM);
    Passive::ActivateTurret(copy.Owner(), SAM, false);
    MachineGun& gunCopy = Place<MachineGun>({15, 0, 0});
    Passive::CarryTurret(oldGun.Owner(), gunCopy.Owner(), MACHINEGUN);
    Passive::ActivateTurret(gunCopy.Owner(), MACHINEGUN, false);
    // Starting the copy after the carry must neither take a new slot nor reset its levels, as the
    // checks below confirm.
    gunCopy.MyStart();

    EXPECT_EQ(copy.nextDistCheckIndex, old.nextDistCheckIndex);
    EXPECT_EQ(gunCopy.nextDistCheckIndex, oldGun.nextDistCheckIndex);
    EXPECT_EQ(Passive::numTurrets, slots) << "a move takes no new slot";
    // A freshly started SAM has a full rack, so 3 can only have been carried over.
    EXPECT_EQ(copy.ammo, 3);
    EXPECT_FLOAT_EQ(copy.myReloadInterval, 5.75f);
    EXPECT_EQ(gunCopy.version, 2);
    EXPECT_FLOAT_EQ(gunCopy.myDamage, 20);
    EXPECT_EQ(gunCopy.myPosition, Vec3(15, 0, 0));
}

TEST_F(TurretFaults, AThrowersRangeRingGoesWhenItIsNoLongerSelected) {
    Passive::aThrowerRange = Template("Ring", [](Object&) {});
    LogThrower& thrower = Place<LogThrower>({0, 0, 36});
    thrower.myTarget = {4, 0, 60};
    Passive::selectedTurret = thrower.Owner();
    Passive::ShowThrowerRange(thrower.Owner());
    Step(3);
    const Object* ring = FindObject("Ring");
    ASSERT_NE(ring, nullptr);
    // The ring is centred on the target, not on the thrower, which stands at (0, 36).
    EXPECT_EQ(ring->Position(), Vec3(4, 0.08f, 60));
    EXPECT_FLOAT_EQ(ring->localScale.x, 20);
    // Only the selection changes and no call hides the ring, so it has to notice by itself.
    Passive::selectedTurret = nullptr;
    Step(2);
    // Looked up again by name, since the earlier pointer may now point at a destroyed object.
    EXPECT_EQ(FindObject("Ring"), nullptr);
}

TEST_F(TurretFaults, ARackTakesNoMoreRocketsThanItHolds) {
    Sam& sam = Place<Sam>({0, 0, 0});
    sam.MyStart();
    ASSERT_EQ(sam.ammo, Sam::MAXROCKETS);
    sam.LoadRockets(1);
    EXPECT_EQ(sam.ammo, Sam::MAXROCKETS);
    // Five and four would make 9, over the rack's 8, so none are loaded. Five and three fill it
    // exactly.
    sam.ammo = 5;
    sam.LoadRockets(4);
    EXPECT_EQ(sam.ammo, 5) << "all or none";
    sam.LoadRockets(3);
    EXPECT_EQ(sam.ammo, Sam::MAXROCKETS);
}

}  // namespace
