// The sleep marks of an idle building on the real base: they rise from where it stands, wherever it is moved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Scene.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Rotations.h"
#include "game/core/Selection.h"
#include "game/defences/Placement.h"
#include "game/economy/Minter.h"
#include "game/persistence/LoadState.h"
#include "rules/Ids.h"
#include "support/NewBaseScene.h"

namespace {

class SleepMarksOnTheBase : public NewBaseScene {
  protected:
    /// Where every sleep mark in the scene is.
    static std::vector<Vec3> Marks() {
        std::vector<Vec3> marks;
        for (const Object* root : Scene::Roots()) {
            if (root->name == "Zed" && root->active) marks.push_back(root->Position());
        }
        return marks;
    }
};

TEST_F(SleepMarksOnTheBase, AMovedMinterLeavesNoMarkWhereItStood) {
    Object& minter = Passive::buyableObjects[MINTER].Spawn({-10, 0, 18}, Passive::INITROT);
    Passive::placedObjects[MINTER].emplace_back(minter);
    Step(60);
    ASSERT_FALSE(Marks().empty()) << "an idle minter sleeps";

    Passive::selectedType = MINTER;
    Passive::Reposition(minter);
    const Vec3 to{12, 0, -6};
    // Carried across the base a frame at a time, as a drag would.
    for (int i = 1; i <= 30; ++i) {
        Passive::positioning->SetPosition(Vec3{-10, 0, 18} + (to - Vec3{-10, 0, 18}) * (static_cast<float>(i) / 30));
        Step();
    }
    Passive::Position();
    Step(150);
    const Object* moved = Passive::placedObjects[MINTER].front().Get();
    ASSERT_NE(moved, nullptr);
    for (const Vec3& mark : Marks()) {
        const float away = std::hypot(mark.x - moved->Position().x, mark.z - moved->Position().z);
        EXPECT_LT(away, 5) << "a mark at (" << mark.x << ", " << mark.y << ", " << mark.z << ")";
    }
}

TEST_F(SleepMarksOnTheBase, AMinterOnTheFingerWhenTheBaseIsClearedLeavesNoMark) {
    const struct {
        const char* how;
        void (*pickUp)();
    } cases[] = {
        {"moved",
         [] {
             Object& minter = Passive::buyableObjects[MINTER].Spawn({-10, 0, 18}, Passive::INITROT);
             Passive::placedObjects[MINTER].emplace_back(minter);
             Passive::selectedType = MINTER;
             Passive::Reposition(minter);
         }},
        {"bought",
         [] {
             Passive::money = 1'000'000;
             Passive::buyables[MINTER].maxOwned = 1;
             Passive::Buy(MINTER);
         }},
    };
    for (const auto& c : cases) {
        c.pickUp();
        ASSERT_TRUE(Passive::isPositioning) << c.how;
        Step(60);
        ASSERT_FALSE(Marks().empty()) << "the " << c.how << " minter sleeps on the finger";
        // As coming back to the game does, with the minter still on the finger.
        SaveLoad::ClearMap();
        Step(150);
        EXPECT_TRUE(Marks().empty()) << Marks().size() << " marks hang where the " << c.how << " minter was carried";
    }
}

}  // namespace
