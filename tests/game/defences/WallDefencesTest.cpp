// The four wall defences: building and upgrading them in their slots, their models, the fence's charge and the
// explosives' chain.
#include <gtest/gtest.h>

#include <memory>

#include "DefenceScene.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Tint.h"
#include "game/defences/Placement.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Zombie.h"
#include "rules/None.h"

using namespace Passive;

namespace {

class Defences : public DefenceScene {
  protected:
    // The wall comes first, since the defences are set up against its segments. The models are
    // small stand-alone objects, so that tests can recognise them by name.
    Defences() {
        BuildWall(1);
        defenceModels[DEFENCE_GRINDWHEEL] = Model("Wheel");
        defenceModels[DEFENCE_GRINDSIDES] = Model("SideWheel");
        defenceModels[DEFENCE_EXPLOSIVES] = Model("Charge");
        aDecal = Model("Scorch");
        // Three spike pieces, each with its patch of mud.
        auto mesh = std::make_shared<Mesh>();
        defenceModels[DEFENCE_SPIKES] = Template("Spikes", [mesh](Object& spikes) {
            for (int k = 0; k < 3; ++k) {
                // The pieces sit at local x 6 and are spread along local z at -4, 0 and 4. Once
                // the model is turned to face the centre, x becomes the distance outside the wall.
                Object& piece = spikes.AddChild("Piece", {6, 0, static_cast<float>(4 * k - 4)});
                piece.Add<Renderer>(mesh);
                piece.AddChild("mud");
            }
        });
    }

    // Hidden charges keep their renderers and are merely disabled, so the size of the list would
    // not tell how many can be seen.
    static int ChargesShown() {
        int shown = 0;
        for (const Ref<Renderer>& charge : explosiveRends) shown += charge->enabled ? 1 : 0;
        return shown;
    }
};

TEST_F(Defences, LevelsAndStrengthsBelongToTheDefence) {
    EXPECT_EQ(GetDefenceCost(DEFENCE_SPIKES), 100);
    UpgradeDefence(DEFENCE_SPIKES, 2);
    EXPECT_EQ(defenceIndeces[2], DEFENCE_SPIKES);
    EXPECT_EQ(defenceVersions[DEFENCE_SPIKES], 1);
    EXPECT_EQ(defenceEffects[DEFENCE_SPIKES], 10);
    // With false this gives the strength of the next level, 14, while the stored effect is still
    // 10. Cost and strength both grow by a factor of 1.4 here.
    EXPECT_EQ(GetDefenceEffect(DEFENCE_SPIKES, false), 14);  // what the upgrade offers
    EXPECT_EQ(GetDefenceCost(DEFENCE_SPIKES), 140);

    UpgradeDefence(DEFENCE_SPIKES, 2);
    EXPECT_EQ(defenceEffects[DEFENCE_SPIKES], 14);
    // The version and strength are kept by defence and not by slot, so a move to another slot
    // changes neither.
    SwapDefences(2, 0);
    EXPECT_EQ(defenceIndeces[0], DEFENCE_SPIKES);
    EXPECT_EQ(defenceIndeces[2], NONE);
    EXPECT_EQ(defenceEffects[DEFENCE_SPIKES], 14);
    // One character stands for each slot, with n for an empty one; here slot 0 holds the spikes.
    EXPECT_EQ(defenceChanges, "0nnn");
}

TEST_F(Defences, SpikePiecesComeFromTheModelOutsideTheWall) {
    UpgradeDefence(DEFENCE_SPIKES, 0);
    ASSERT_EQ(spikePosns.size(), 3u);
    EXPECT_EQ(spikedZombies, std::vector<bool>(3, false));
    for (const Vec3& at : spikePosns) {
        // The model faces the centre, and its pieces stand on its far side.
        EXPECT_NEAR(at.z, WALLZ + 6, 1e-3f);
        EXPECT_NEAR(at.y, Zombie::BASEHEIGHT, 1e-6f);
    }
    EXPECT_EQ(spawnedDefences[0]->Child("mud"), nullptr);
}

TEST_F(Defences, TheGrindWheelTakesItsSideModelAndSpeed) {
    UpgradeDefence(DEFENCE_GRINDWHEEL, 0);
    EXPECT_EQ(spawnedDefences[0]->name, "Wheel");
    EXPECT_FLOAT_EQ(grindWheelSpeed, 345);
    UpgradeDefence(DEFENCE_GRINDWHEEL, 0);
    EXPECT_FLOAT_EQ(grindWheelSpeed, 390);
    // The slot decides the model: slot 0 uses the wheel and slot 1 the side wheel. The speed
    // follows the level, 345 and then 390, so the move leaves it alone.
    SwapDefences(0, 1);
    EXPECT_EQ(spawnedDefences[1]->name, "SideWheel");
    EXPECT_FLOAT_EQ(grindWheelSpeed, 390);
    EXPECT_FALSE(spawnedDefences[0]);
}

TEST_F(Defences, TheFenceChargesTheRunOfItsSlot) {
    const auto charged = [] {
        std::vector<int> walls;
        for (int i = 0; i < NUMWALLS; ++i) {
            // A charged segment is recognised by the colour of its second material, so the test
            // reads what the player would see.
            if (wallObjects[i]->Get<Renderer>()->materials[1].color == ELECTRICWALLCOLOUR) walls.push_back(i);
        }
        return walls;
    };
    UpgradeDefence(DEFENCE_ELECTRICITY, 1);
    EXPECT_EQ(charged(), (std::vector<int>{16, 17, 18, 19, 20, 21}));
    // The move must also take the colour off segments 16 to 21, which an exact comparison with the
    // new run proves.
    SwapDefences(1, 3);
    EXPECT_EQ(charged(), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(defenceChanges, "nnn1");
    // The removal is done by hand: the model goes, the slot is emptied, and then ChargeFence
    // recolours the wall from the slots. Called before the slot is cleared, it would still find
    // the fence there.
    SpawnDefence(NONE, 3);
    defenceIndeces[3] = NONE;
    ChargeFence();
    EXPECT_TRUE(charged().empty());
}

TEST_F(Defences, ADetonationSetsOffTheWholeRunOneByOne) {
    UpgradeDefence(DEFENCE_EXPLOSIVES, 1);  // six charges, on segments 16 to 21
    ASSERT_EQ(numExplosives, 6);
    EXPECT_EQ(ChargesShown(), 6);
    EXPECT_NEAR(explosivePosns[0].x, WALLX * 0.99f, 1e-4f);

    SetClock(10);
    DetonateExplosives(1);
    const float now = SimTime();
    // Charge 1 goes off at once and so has no time left. The others follow by their distance from
    // it, half a second for each place: charge 0 and charge 2 after 0.5 s, charge 5 after 2 s.
    const std::vector<float> after{0.5f, NONE, 0.5f, 1, 1.5f, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(explodeTimes[i], after[i] == NONE ? NONE : now + after[i]) << "charge " << i;
    }
    // At version 1 they re-arm one step sooner than the 200 s shown.
    EXPECT_FLOAT_EQ(explosivesTime, now + 180);
    EXPECT_FALSE(explosivesArmed);

    // At 1.1 s the charges due at 0.5 s and 1 s have passed, and a single update must catch up on
    // all of them. Charge 4, due at 1.5 s, still waits.
    SetClock(11.1f);
    ExplosivesUpdate();
    EXPECT_EQ(explodeTimes[0], NONE);
    EXPECT_EQ(explodeTimes[3], NONE);
    EXPECT_NE(explodeTimes[4], NONE);
    EXPECT_TRUE(exploding);
    SetClock(13);
    ExplosivesUpdate();
    ExplosivesUpdate();
    EXPECT_FALSE(exploding);

    // One second past the re-arming time of 180 s. The charges become visible again along with the
    // armed flag.
    SetClock(now + 181);
    ExplosivesUpdate();
    EXPECT_TRUE(explosivesArmed);
    EXPECT_EQ(ChargesShown(), 6);
}

TEST_F(Defences, ARunningChainEndsWhenTheSlotsAreSwapped) {
    UpgradeDefence(DEFENCE_EXPLOSIVES, 1);
    SetClock(10);
    // Starting at the last charge makes the chain run down through all six indices.
    DetonateExplosives(5);
    // Slot 0 has five segments: a chain of six must not run on into it.
    SwapDefences(1, 0);
    ASSERT_EQ(numExplosives, 5);
    EXPECT_FALSE(exploding);
    for (float at : explodeTimes) EXPECT_EQ(at, NONE);
    SetClock(20);
    ExplosivesUpdate();
    EXPECT_FALSE(exploding);

    // The chain is started again on the new run and stopped directly, to show that StopExplosions
    // ends it without a swap.
    DetonateExplosives(0);
    StopExplosions();
    EXPECT_FALSE(exploding);
}

TEST_F(Defences, AChainRunsTheSameWithoutItsLooks) {
    anExplosion = Model("Blast");
    UpgradeDefence(DEFENCE_EXPLOSIVES, 0);
    struct Outcome {
        std::vector<float> times;
        float rearm;
        bool armed, running;
    };
    // Both runs start from the same clock and the same charge and differ only in the catching-up
    // flag. The armed flag and the list of blasts are reset because the run before has changed
    // them.
    const auto run = [](bool catchingUp) {
        SaveLoad::fastForwarding = catchingUp;
        explosivesArmed = true;
        spawnedExplosions.clear();
        SetClock(50);
        DetonateExplosives(2);
        SetClock(51.2f);
        ExplosivesUpdate();
        SaveLoad::fastForwarding = false;
        return Outcome{explodeTimes, explosivesTime, explosivesArmed, exploding};
    };
    const Outcome shown = run(false);
    // This has to be checked before the second run, which clears the list. Charges 1 and 3 go at
    // 50.5 s and 0 and 4 at 51 s, so by 51.2 s all five have gone.
    EXPECT_EQ(spawnedExplosions.size(), 5u);  // the first blast, then those of charges 1 and 3, and 0 and 4
    const Outcome unseen = run(true);
    EXPECT_TRUE(spawnedExplosions.empty());
    // The times are compared exactly, because game state must not depend on whether the blasts are
    // drawn.
    EXPECT_EQ(unseen.times, shown.times);
    EXPECT_EQ(unseen.rearm, shown.rearm);
    EXPECT_EQ(unseen.armed, shown.armed);
    EXPECT_EQ(unseen.running, shown.running);
}

TEST_F(Defences, TheWheelTurnsOnTheFrameClockUnlessPaused) {
    auto mesh = std::make_shared<Mesh>();
    defenceModels[DEFENCE_GRINDWHEEL] = Template("Wheel", [mesh](Object& wheel) {
        wheel.AddChild("GrindWheelA").Add<Renderer>(mesh);
        wheel.AddChild("GrindWheelB").Add<Renderer>(mesh);
    });
    UpgradeDefence(DEFENCE_GRINDWHEEL, 2);
    // The first call looks up the two wheel parts, so the angle is measured from the second call
    // on.
    GrindWheelUpdate();  // finds the parts
    ASSERT_TRUE(grindWheelA);
    const Quat before = grindWheelA->LocalRotation();
    GrindWheelUpdate();
    // The angle between two rotations is twice the arc cosine of their dot product. The absolute
    // value is needed because q and -q are the same rotation, and the limit of 1 because rounding
    // could push the product above it and make acos return NaN.
    const float turned =
        2 * std::acos(std::min(1.0f, std::abs(glm::dot(before, grindWheelA->LocalRotation())))) * RAD_TO_DEG;
    EXPECT_NEAR(turned, 345 * Time::Delta(), 0.05f);

    paused = true;
    const Quat held = grindWheelA->LocalRotation();
    GrindWheelUpdate();
    EXPECT_EQ(grindWheelA->LocalRotation(), held);
    paused = false;
}

TEST_F(Defences, SnappingTurnsOnlyNearAStep) {
    Object& object = Object::Create("Turned", {}, Euler(0, 100, 0));
    // Four steps to a turn are 90 degrees each. 100 is 10 away from 90, inside the tolerance of
    // 50, so it snaps. Below, 30 is 30 away from 0, outside the tolerance of 10, and stays.
    SnapRot('y', 4, 50, object);
    EXPECT_NEAR(EulerAngles(object.Rotation()).y, 90, 1e-3f);
    object.SetRotation(Euler(0, 30, 0));
    SnapRot('y', 4, 10, object);
    EXPECT_NEAR(EulerAngles(object.Rotation()).y, 30, 1e-3f);
    // An axis letter that is not known leaves the object as it is, although 30 would be near
    // enough to snap with this tolerance.
    SnapRot('w', 4, 50, object);
    EXPECT_NEAR(EulerAngles(object.Rotation()).y, 30, 1e-3f);
}

}  // namespace
