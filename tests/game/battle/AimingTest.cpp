/*
 * Checks which marks appear while a skill is aimed, and that they go when the aim ends, new lines
 * replace them or they fade out. The code under test keeps its state in globals, so the
 * constructor empties them and sets plain templates for the marks. Whenever placedObjects changes,
 * RefreshPlacedScripts has to follow, because aiming works with script lists such as gunScripts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BattleField.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Projection.h"
#include "game/core/Buyables.h"
#include "game/defences/Placement.h"
#include "game/defences/Turrets.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/ZombieStream.h"
#include "rules/Ids.h"

namespace {

using namespace Passive;

/// Something to see: a plain quad for every mark.
Template Mark(const char* name) {
    // The mesh is made once, together with the template, and shared by its marks.
    return Template(name, [mesh = std::make_shared<Mesh>()](Object& mark) { mark.Add<Renderer>(mesh); });
}

class Aiming : public BattleField {
  protected:
    Aiming() {
        SaveLoad::fastForwarding = false;
        SaveLoad::fixedFrameRate = false;
        empDecal = Mark("Marker");
        aFloorLine = Mark("Line");
        myRadius = Mark("Ring");
        attackObjects.clear();
        floorLineRends.clear();
        floorLineStart = NONE;
        numEmpDecals = 0;
        for (auto& placed : placedObjects) placed.clear();
        RefreshPlacedScripts();
    }
    ~Aiming() override {
        // The lists outlive the test, so the handles to its guns are dropped here and not left for
        // the next one.
        for (auto& placed : placedObjects) placed.clear();
        RefreshPlacedScripts();
    }

    static MachineGun& Gun(float x) {
        Object& object = Object::Create("Gun", {x, 0, 0});
        MachineGun& gun = object.Add<MachineGun>();
        placedObjects[MACHINEGUN].emplace_back(object);
        RefreshPlacedScripts();
        return gun;
    }

    static int ActiveMarkers() {
        int shown = 0;
        // A slot counts only if its object is alive and active, so markers destroyed, hidden or
        // dropped from numEmpDecals all read as none.
        for (int i = 0; i < numEmpDecals; ++i) shown += empDecals[i] && empDecals[i]->active ? 1 : 0;
        return shown;
    }
};

TEST_F(Aiming, AnEmpHasAMarkerOverEachTurretInItsReachAndNoneOnceLetGo) {
    for (float x : {0.0f, 1.0f, 2.0f}) Gun(x);
    AimSkill(SKILL_EMP, {1, 0}, 1);
    EXPECT_EQ(numSelectedTurrets, 3);
    EXPECT_EQ(numEmpDecals, 3);
    EXPECT_FLOAT_EQ(empDecals[0]->Position().y, 3.5f) << "over a machine gun";
    // Reach 5: from x = 6.5 only the gun at 2.
    AimSkill(SKILL_EMP, {6.5f, 0}, 1);
    // The guns are 6.5, 5.5 and 4.5 away, and only the last is within 5.
    EXPECT_EQ(numSelectedTurrets, 1);
    EXPECT_EQ(numEmpDecals, 1);
    EXPECT_EQ(selectedTurrets[0], gunScripts[2]);
    // At a higher level the reach is greater.
    AimSkill(SKILL_EMP, {6.5f, 0}, 6);
    // The farthest gun is 6.5 away, so level 6 must reach at least that far.
    EXPECT_EQ(numSelectedTurrets, 3);
    StopAiming();
    EXPECT_EQ(ActiveMarkers(), 0);
    EXPECT_FALSE(currentRadius);
}

TEST_F(Aiming, ZombiesInTheRingAreLitUpAndGoBackWhenLetGo) {
    Zombie& inside = Spawn(Zombie::ZOMBIE, {1, 1});
    Zombie& outside = Spawn(Zombie::ZOMBIE, {20, 0});
    inside.changedColour = outside.changedColour = false;
    // The radius at level 1 is 8: one zombie is about 1.4 away, the other 20.
    AimSkill(SKILL_SPEED, {0, 0}, 1);
    EXPECT_EQ(affected, 1);
    EXPECT_EQ(affectedZombies[0], &inside);
    ASSERT_TRUE(currentRadius);
    EXPECT_FLOAT_EQ(currentRadius->Position().y, SPELLHEIGHT);
    EXPECT_FLOAT_EQ(currentRadius->localScale.x, -16) << "twice the radius, turned over";
    StopAiming();
    EXPECT_EQ(affected, 0);
}

TEST_F(Aiming, ANewEdgeSkillReplacesTheLinesAndAFadedLineGoes) {
    LayFloorLines({0, 0, 67.2f}, 3, 1, 4, false);
    ASSERT_EQ(floorLineRends.size(), 3u);
    const Ref<Renderer> first = floorLineRends[0];
    SetClock(Time::Now() + 0.5f);
    LayFloorLines({69.8f, 0, 10}, 1, 3, 0, true);
    Step();
    EXPECT_FALSE(first) << "the earlier lines go at once";
    ASSERT_EQ(floorLineRends.size(), 1u);
    EXPECT_FLOAT_EQ(floorLineRends[0]->Owner().localScale.x, 4) << "a giant's line is four times as wide";
    // The fade follows the clock but shows only once FloorLines runs, so each SetClock is followed
    // by that call.
    SetClock(Time::Now() + 1.5f);
    FloorLines();
    EXPECT_NEAR(floorLineRends[0]->materials[0].color.a, 0.5f, 0.02f) << "half faded, a frame either way";
    SetClock(Time::Now() + 1.6f);
    FloorLines();
    EXPECT_TRUE(floorLineRends.empty());
}

TEST_F(Aiming, ClearingAnAttackThatMadeNothingChangesNothing) {
    Object& bystander = Object::Create("Bystander");
    // The constructor emptied attackObjects, so there is nothing to remove and the bystander must
    // survive.
    ClearAttackObjects();
    EXPECT_EQ(numStreams, 0);
    EXPECT_EQ(numSmokers, 0);
    EXPECT_EQ(affected, 0);
    Step();
    EXPECT_TRUE(Ref<Object>(bystander));
}

}  // namespace
