/*
 * Deploys attack skills with DeployAt on the fixture's base and checks what each one changes: who
 * is spawned or chosen, where they stand, what they head for and which shared counters move. Most
 * checks read the state straight after the deployment, without playing any frames. Zombies spawned
 * by hand come first in the live list and deployed ones follow, which is why ZombiesFrom is given
 * the number spawned beforehand. State lives in globals, so a test that needs a clean list or
 * clock has to set it first.
 */
#include <gtest/gtest.h>

#include "BattleField.h"
#include "engine/Object.h"
#include "game/battle/Projection.h"
#include "game/battle/Skills.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Randy.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Sniper.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/ZombieStream.h"
#include "rules/Ids.h"

namespace {

using Passive::DeployAt;

TEST_F(BattleField, DogsFillTheirPlacesRoundTheEdgePointAndAllMakeForOneSegment) {
    ASSERT_TRUE(DeployAt(SKILL_DOGS, {10, 5}, 6));
    // The dogs gather round the aimed point's projection onto the edge of the map, not round the
    // aimed point itself.
    const Vec3 edge = Passive::Project({10, 0, 5}, {}, 0, Passive::MAPX, Passive::MAPY);
    const Vec2 places[] = {{0, 0}, {2, 0}, {0, 2}, {-2, 0}, {0, -2}, {2, 2}, {-2, -2}, {-2, 2}, {2, -2}, {1, -1}};
    const std::vector<Zombie*> dogs = ZombiesFrom(0);
    ASSERT_EQ(dogs.size(), 10u);
    for (size_t j = 0; j < dogs.size(); ++j) {
        EXPECT_EQ(dogs[j]->zombieType, Zombie::DOG);
        EXPECT_NEAR(dogs[j]->myPosition.x, edge.x + places[j].x, 1e-4f) << "dog " << j;
        EXPECT_NEAR(dogs[j]->myPosition.z, edge.z + places[j].y, 1e-4f) << "dog " << j;
        // The wall is worked out once from the edge point. Working it out from each dog's own
        // place could split the pack between segments.
        EXPECT_EQ(dogs[j]->targetWall, Passive::ProjectWall(edge));
    }
}

TEST_F(BattleField, AHordeComesInRoundTheEdgePointAndEachHeadsForTheSegmentFacingIt) {
    Spawn(Zombie::ZOMBIE, {0, 20});
    ASSERT_TRUE(DeployAt(SKILL_HORDE, {0, 30}, 1));
    // Index 0 is the zombie spawned by hand, so the horde starts at 1.
    const std::vector<Zombie*> horde = ZombiesFrom(1);
    ASSERT_EQ(horde.size(), 18u);
    // Scattered within the fourth root of 80 n of the edge point (0, 67.2).
    for (const Zombie* zombie : horde) {
        // For the 18 zombies here, 80 n is 1440, whose fourth root is about 6.16; 6.2 leaves a
        // little room for rounding.
        EXPECT_LE(std::abs(zombie->myPosition.x), 6.2f);
        EXPECT_LE(std::abs(zombie->myPosition.z - 67.2f), 6.2f);
        // A zombie may make for its closest break instead, so only the others are held to segment
        // 2.
        if (zombie->targetWall != zombie->closestBreak) {
            EXPECT_EQ(zombie->targetWall, 2);
        }
    }
}

TEST_F(BattleField, AnAreaSkillWithNothingInItGivesTheSlotBackAndReportsFailure) {
    SaveLoad::fastForwarding = false;  // the banner is shown in a live attack only
    Passive::selectedSkill = 1;
    Passive::attackCooldowns = {NONE, 130.0f, NONE};
    // A zombie is on the field but some 42 away from the aimed point, so the skills fail for want
    // of anyone in their area, not for want of zombies.
    Spawn(Zombie::ZOMBIE, {30, 30});
    for (int skill : {SKILL_SPEED, SKILL_JUMP, SKILL_ARMOUR, SKILL_CLONE, SKILL_STONE}) {
        SCOPED_TRACE(skill);
        // Set again for each skill, because the failure before it has emptied the slot.
        Passive::attackCooldowns[1] = 130;
        Passive::error.clear();
        EXPECT_FALSE(DeployAt(skill, {0, 0}, 1));
        EXPECT_EQ(Passive::attackCooldowns[1], NONE);
        EXPECT_FALSE(Passive::error.empty());
    }
    EXPECT_EQ(Passive::numFastZombies, 0);
    EXPECT_FALSE(Zombie::Live()[0]->armoured);
}

TEST_F(BattleField, AcceleratingTwiceListsTheZombieTwiceAndRunsOnFromTheSecond) {
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {1, 1});
    ASSERT_TRUE(DeployAt(SKILL_SPEED, {0, 0}, 1));
    SaveLoad::fakeTime = 12;
    ASSERT_TRUE(DeployAt(SKILL_SPEED, {0, 0}, 6));
    EXPECT_EQ(Passive::numFastZombies, 2);
    // The timer runs from the second deployment at time 12, giving 15.2; what was left of the
    // first is not added on.
    EXPECT_FLOAT_EQ(zombie.speedTimer, 12 + 3.2f);
}

TEST_F(BattleField, WallJumpSendsOnlyThoseAtTheWallOver) {
    Zombie& walking = Spawn(Zombie::ZOMBIE, {0, 1}, Zombie::MOVETOWALL);
    Zombie& hitting = Spawn(Zombie::GIANT, {1, 0}, Zombie::ATTACKWALL);
    Zombie& dog = Spawn(Zombie::DOG, {-1, 0}, Zombie::MOVETOWALL);
    Zombie& following = Spawn(Zombie::ZOMBIE, {0, -1}, Zombie::FOLLOWING);
    walking.targetWall = 2;
    hitting.targetWall = 19;
    // A copy, because `hitting` refers to the live zombie, whose position the jump changes.
    const Vec3 before = hitting.myPosition;
    ASSERT_TRUE(DeployAt(SKILL_JUMP, {0, 0}, 1));
    EXPECT_EQ(walking.state, Zombie::JUMPING);
    // The landing point is the segment's position scaled by 0.8 towards the centre, which puts it
    // on the yard side of the wall.
    EXPECT_NEAR(walking.jumpTarget.z, Passive::wallPosns[2].z * 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(walking.jumpTarget.y, Zombie::BASEHEIGHT);
    EXPECT_EQ(hitting.state, Zombie::JUMPING);
    // The zombie already attacking the wall is also moved outwards by one hundredth, here from x 1
    // to 1.01.
    EXPECT_NEAR(hitting.myPosition.x, before.x * 1.01f, 1e-5f);
    EXPECT_EQ(dog.state, Zombie::MOVETOWALL);
    EXPECT_EQ(following.state, Zombie::FOLLOWING);

    // Only followers in the area: nothing changes, and it is no failure.
    walking.state = hitting.state = Zombie::FOLLOWING;
    // Success depends on somebody being in the area, not on somebody jumping. An empty area would
    // return false.
    EXPECT_TRUE(DeployAt(SKILL_JUMP, {0, 0}, 1));
    EXPECT_EQ(walking.state, Zombie::FOLLOWING);
}

TEST_F(BattleField, PetrifyPrefersAGiantWithinFourAndReachesJustShortOfEight) {
    Zombie& near = Spawn(Zombie::ZOMBIE, {1, 0});
    Zombie& giant = Spawn(Zombie::GIANT, {0, 3.9f});
    ASSERT_TRUE(DeployAt(SKILL_STONE, {0, 0}, 1));
    // The giant is chosen at 3.9 although the ordinary zombie is nearer, at 1.
    EXPECT_TRUE(giant.stone);
    EXPECT_EQ(giant.state, Zombie::STILL);
    EXPECT_EQ(giant.myHealth, 50 * Zombie::AdjustHealthForDifficulty(Zombie::GIANT));
    EXPECT_FALSE(near.stone);

    EXPECT_FALSE(DeployAt(SKILL_STONE, {-8, 20}, 1)) << "a zombie exactly 8 away is out of reach";
    Spawn(Zombie::ZOMBIE, {0, 20});
    EXPECT_TRUE(DeployAt(SKILL_STONE, {-7.9f, 20}, 1));
}

TEST_F(BattleField, PetrifyTakesAThrownZombieOutOfTheAirAndLeavesTheOthersFlightsAlone) {
    Zombie& thrown = Spawn(Zombie::ZOMBIE, {0, 1});
    Zombie& other = Spawn(Zombie::ZOMBIE, {30, 30});
    Passive::ThrowZombie(thrown, {0, 0, 20});
    Passive::ThrowZombie(other, {30, 0, 50});
    // Copied while the second zombie is still at index 1. Taking the first out moves it to index
    // 0, and its end point has to move with it, or it would fly on to the wrong place.
    const Vec3 otherEnd = Passive::flyEnds[1];
    ASSERT_EQ(Passive::numFlying, 2);
    ASSERT_TRUE(DeployAt(SKILL_STONE, {0, 0}, 1));
    EXPECT_EQ(Passive::numFlying, 1);
    EXPECT_EQ(Passive::flyList[0], &other);
    EXPECT_EQ(Passive::flyEnds[0], otherEnd);
    EXPECT_EQ(thrown.state, Zombie::STILL);
}

TEST_F(BattleField, CloneTakesGiantsFirstAndEachPairSlidesApartAlongItsWall) {
    std::vector<Zombie*> zombies;
    zombies.reserve(5);
    for (int i = 0; i < 5; ++i) zombies.push_back(&Spawn(Zombie::ZOMBIE, {static_cast<float>(i) * 0.5f, 0}));
    Zombie& giantA = Spawn(Zombie::GIANT, {0, 1});
    Zombie& giantB = Spawn(Zombie::GIANT, {0, -1});
    for (Zombie* z : Zombie::Live()) z->mapSide = 0;
    // The map side picks the axis along which a pair parts: x for side 0, z for side 1.
    giantB.mapSide = 1;
    ASSERT_TRUE(DeployAt(SKILL_CLONE, {0, 0}, 2));  // four clones
    // Seven zombies plus four clones make 11. Both giants are used first although they were
    // spawned last, and the two clones left go to the first two ordinary zombies.
    EXPECT_EQ(Zombie::numZombies, 11);
    for (Zombie* source : {&giantA, &giantB, zombies[0], zombies[1]}) EXPECT_EQ(source->state, Zombie::CLONING);
    EXPECT_EQ(zombies[2]->state, Zombie::FOLLOWING);
    // The source slides one way and its clone the same distance the other way: 3 for giants, 2 for
    // ordinary zombies.
    EXPECT_NEAR(giantA.cloneLoc.x, giantA.myPosition.x + 3, 1e-5f);
    EXPECT_NEAR(giantB.cloneLoc.z, giantB.myPosition.z + 3, 1e-5f);
    EXPECT_NEAR(zombies[0]->cloneLoc.x, zombies[0]->myPosition.x + 2, 1e-5f);
    const std::vector<Zombie*> clones = ZombiesFrom(7);
    EXPECT_EQ(clones[0]->zombieType, Zombie::GIANT);
    // The clone holds in cloneState the FOLLOWING that its source was in before the cloning.
    EXPECT_EQ(clones[0]->cloneState, Zombie::FOLLOWING);
    EXPECT_NEAR(clones[0]->cloneLoc.x, giantA.myPosition.x - 3, 1e-5f);
}

TEST_F(BattleField, ArmourSpeedsTheArmouredAndSkipsDogs) {
    Zombie& zombie = Spawn(Zombie::ZOMBIE, {1, 0});
    Zombie& dog = Spawn(Zombie::DOG, {0, 1});
    ASSERT_TRUE(DeployAt(SKILL_ARMOUR, {0, 0}, 3));  // 40%
    EXPECT_TRUE(zombie.armoured);
    // Armour at 40% lifts the walking speed of 1.5 to 2.1, and the current speed follows at once.
    EXPECT_FLOAT_EQ(zombie.myWalkSpeed, 1.5f * 1.4f);
    EXPECT_FLOAT_EQ(zombie.currentSpeed, zombie.myWalkSpeed);
    EXPECT_FALSE(dog.armoured);
}

TEST_F(BattleField, SmokeSetsTheCoverOfEveryCloudAndTheEleventhCloudFindsNoRoom) {
    for (int i = 0; i < Passive::MAXSMOKERS; ++i) DeployAt(SKILL_SMOKE, {static_cast<float>(i), 0}, 1);
    EXPECT_EQ(Passive::numSmokers, Passive::MAXSMOKERS);
    // A full list is no failure: DeployAt still returns true, and the count stays at its limit.
    EXPECT_TRUE(DeployAt(SKILL_SMOKE, {40, 0}, 6));
    EXPECT_EQ(Passive::numSmokers, Passive::MAXSMOKERS);
    EXPECT_FLOAT_EQ(Passive::smokeCover, 100);
}

TEST_F(BattleField, TheEmpAreaComesFromTheLevelPlaced) {
    EXPECT_FLOAT_EQ(Passive::SkillArea(SKILL_EMP, 1), 5);
    EXPECT_FLOAT_EQ(Passive::SkillArea(SKILL_EMP, 6), 10);
    EXPECT_FLOAT_EQ(Passive::SkillArea(SKILL_SPEED, 3), 8);
    // A skill without an area answers NONE rather than a radius.
    EXPECT_EQ(Passive::SkillArea(SKILL_GIANT, 3), NONE);
}

/// A turret of that kind placed on the defender's base at a ground point.
template <class Kind>
Turret& Place(int type, Vec2 at) {
    Object& object = Object::Create("Turret", {at.x, 0, at.y});
    Kind& turret = object.Add<Kind>();
    Passive::placedObjects[type].emplace_back(object);
    return turret;
}

// The EMP takes the turrets strictly within its reach of the point, kind by kind in the order of the object types,
// and measures to where each was placed: a model that has moved since, as a recoil moves its parts, changes nothing.
TEST_F(BattleField, AnEmpTakesTheTurretsPlacedWithinItsReachKindByKind) {
    // The lists are global, so turrets left in them would be taken as well.
    for (auto& placed : Passive::placedObjects) placed.clear();
    // Placed in another order than the one expected below, so the result cannot simply echo the
    // order of placing.
    Turret& thrower = Place<LogThrower>(LOGTHROWER, {1, 0});
    Turret& sniper = Place<Sniper>(SNIPER, {0, 4.9f});
    Place<Cannon>(CANNON, {5, 0});  // just out of reach
    Turret& sam = Place<Sam>(SAM, {-3, 3});
    Turret& gun = Place<MachineGun>(MACHINEGUN, {0, -2});
    Passive::RefreshPlacedScripts();
    // Every turret in reach is now about 57 from the aimed point. Measured to where they stand
    // now, none would be taken.
    for (Turret* turret : {&thrower, &sniper, &sam, &gun}) turret->Owner().SetPosition({40, 0, 40});

    Passive::GatherSkillTargets(SKILL_EMP, {0, 0}, 1);
    ASSERT_EQ(Passive::numSelectedTurrets, 4);
    const Turret* const taken[] = {&gun, &sam, &sniper, &thrower};
    const int types[] = {MACHINEGUN, SAM, SNIPER, LOGTHROWER};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Passive::selectedTurrets[i], taken[i]) << i;
        EXPECT_EQ(Passive::selectedTurretTypes[i], types[i]) << i;
    }
    // The lists outlive this test, so they are emptied and the scripts gathered from them
    // refreshed.
    for (auto& placed : Passive::placedObjects) placed.clear();
    Passive::RefreshPlacedScripts();
}

TEST_F(BattleField, AZombieStreamStartsAtTheAimedPoint) {
    ASSERT_TRUE(DeployAt(SKILL_ZOMBIES, {10, 5}, 2));
    ASSERT_EQ(Passive::numStreams, 1);
    Passive::ZombieStreamsUpdate();
    // The skill is aimed at x 10, yet the zombies enter at x 69.8, well outside the wall.
    EXPECT_NEAR(Passive::zombieStreams[0].SpawnPos().x, 69.8f, 1e-4f);
    EXPECT_FLOAT_EQ(Passive::zombieStreams[0].Interval(), 5);
}

// The check of an attack runs with nothing shown: a deployment must then draw the very same numbers.
TEST_F(BattleField, AShownAndAnUnshownDeploymentDrawAlike) {
    auto run = [](bool shown) {
        // Both runs must begin alike: no live zombies and the seeds at their start. Otherwise the
        // second would carry on from the first.
        Zombie::numZombies = 0;
        Passive::ResetSeeds();
        SaveLoad::fastForwarding = !shown;
        // Stands where the clone skill is aimed further down, so that skill has a zombie to copy.
        Spawn(Zombie::GIANT, {0, 60});
        DeployAt(SKILL_HORDE, {5, 30}, 2);
        DeployAt(SKILL_GIANT, {-20, 0}, 3);
        DeployAt(SKILL_DOGS, {0, -30}, 1);
        DeployAt(SKILL_CLONE, {0, 60}, 1);
        std::vector<Vec3> where;
        for (const Zombie* z : Zombie::Live()) where.push_back(z->myPosition);
        // One more draw shows how far the generator has come: an extra draw in one run would be
        // noticed even if every position agreed.
        return std::pair{where, Randy::LessRandomFloat(0, 1, Randy::SEED_ZOMBIE)};
    };
    const auto unshown = run(false);
    const auto shown = run(true);
    EXPECT_EQ(unshown.first, shown.first);
    EXPECT_EQ(unshown.second, shown.second);
}

}  // namespace
