// Buying, placing and moving objects, and the change logs that moves fill for the sync.
#include <gtest/gtest.h>

#include "DefenceScene.h"
#include "engine/Renderer.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Language.h"
#include "game/core/Prices.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/Purchases.h"
#include "game/defences/Walls.h"
#include "game/server/Account.h"
#include "game/zombies/Ground.h"
#include "rules/None.h"

using namespace Passive;

namespace {

class Placing : public DefenceScene {
  protected:
    /// Picks a placed object up and drops it at once at (x, z).
    static void Move(int type, int index, float x, float z) {
        // Reposition is handed the object alone, so its type goes into selectedType first.
        selectedType = type;
        Reposition(*placedObjects[type][index]);
        // Reposition leaves the held object in positioning. This helper does not call CanPlace, so
        // it makes no check of the spot itself.
        positioning->SetPosition({x, 0, z});
        Position();
    }
};

TEST_F(Placing, ThePriceFollowsHowManyStand) {
    // The first gun comes with the base.
    EXPECT_EQ(GetCost(MACHINEGUN), 0);
    Drop(MACHINEGUN, 0, 0);
    // The price depends on the guns standing now: none gives 0, one gives 40, two give 60.
    EXPECT_EQ(GetCost(MACHINEGUN), 40);
    Drop(MACHINEGUN, 10, 0);
    EXPECT_EQ(GetCost(MACHINEGUN), 60);
    EXPECT_EQ(GetCost(RESEARCHER), prices.objects[RESEARCHER].setCosts[0]);
}

TEST_F(Placing, BuyingIsRefusedOverTheLimitOrTheMoney) {
    money = 1000;
    buyables[SNIPER].maxOwned = 0;
    Buy(SNIPER);
    EXPECT_FALSE(isPositioning);
    EXPECT_EQ(error, Language::errorTexts[ERROR_ALLOWED]);

    buyables[SAM].maxOwned = 1;
    // One short of the price, with the limit raised, so that money is the one reason left to
    // refuse.
    money = GetCost(SAM) - 1;
    Buy(SAM);
    EXPECT_FALSE(isPositioning);
    EXPECT_EQ(error, Language::errorTexts[ERROR_AFFORD]);

    money = 1000;
    Buy(SAM);
    ASSERT_TRUE(isPositioning);
    EXPECT_TRUE(bought);
    EXPECT_EQ(money, 1000);  // nothing is taken until the spend is agreed
    // Stands in for the agreed spend. It finishes the purchase: the held object is placed without
    // a call to Position.
    ApplyMoneySpend(MONEY_BUYTURRET);
    EXPECT_FALSE(isPositioning);
    EXPECT_EQ(placedObjects[SAM].size(), 1u);
}

TEST_F(Placing, NothingMayStandWithinTheSumOfTwoRadii) {
    Drop(MINTER, 0, 0);
    const float clearance = buyables[MINTER].radius + buyables[SPRING].radius;
    money = 100000;
    buyables[SPRING].maxOwned = 1;
    Buy(SPRING);
    ASSERT_TRUE(isPositioning);
    // The two distances lie a tenth to either side of the limit, which leaves the exact edge
    // untested.
    const std::vector<std::pair<float, bool>> spots{{clearance - 0.1f, false}, {clearance + 0.1f, true}};
    for (auto [distance, fits] : spots) {
        positioning->SetPosition({distance, 0, 0});
        CanPlace();
        EXPECT_EQ(canPlace, fits) << "at " << distance;
    }
}

TEST_F(Placing, ABoughtObjectIsDroppedWhereItIsHeld) {
    money = 1000;
    Buy(MACHINEGUN);
    positioning->SetPosition({12.34f, 0, -5.05f});
    // The text keeps one decimal at most, 12.34 as 12.3 and -5.05 as -5, while the object itself
    // stands at the unrounded spot.
    EXPECT_EQ(PurchaseInfo(), "0/12.3/-5");
    Position();
    EXPECT_EQ(placedObjects[MACHINEGUN][0]->Position(), (Vec3{12.34f, 0, -5.05f}));
    // The log is for moves, so a first drop leaves it empty.
    EXPECT_TRUE(turretChanges.empty());
}

TEST_F(Placing, TheAccountMakerIsBackInItsWindowAfterEachDrop) {
    SaveLoad::accountMaker = true;
    windowState = ACCOUNTMAKER;
    money = 1000;
    Buy(MACHINEGUN);
    EXPECT_EQ(windowState, NONE);  // the pick-up closes every window
    Position();
    EXPECT_EQ(windowState, ACCOUNTMAKER);
    // The flag is a global and would change how later tests drop their objects.
    SaveLoad::accountMaker = false;
}

TEST_F(Placing, AMoveKeepsItsIndexAndLogsOneEntryForIt) {
    for (int i = 0; i < 3; ++i) Drop(MINTER, static_cast<float>(10 * i), 0);
    Object* middle = placedObjects[MINTER][1].Get();
    Move(MINTER, 1, 5, 20.04f);
    // A move puts a new object into the old slot, so pointers taken before it must not be used
    // afterwards. Here the old one is just compared.
    EXPECT_NE(placedObjects[MINTER][1].Get(), middle);
    EXPECT_EQ(placedObjects[MINTER][1]->Position().z, 20.04f);
    EXPECT_EQ(turretChanges, "7,1!5/20");

    // An entry reads index!x/z behind the type number, here 7 for the minter. Moving the same
    // index again replaces its entry; another index is added after a comma, and another type after
    // a bar.
    Move(MINTER, 1, -6.25f, 3);
    EXPECT_EQ(turretChanges, "7,1!-6.2/3");
    Move(MINTER, 0, 1, 1);
    EXPECT_EQ(turretChanges, "7,1!-6.2/3,0!1/1");
    Drop(SPRING, 0, 30);
    Move(SPRING, 0, 0.5f, 30);
    EXPECT_EQ(turretChanges, "7,1!-6.2/3,0!1/1|4,0!0.5/30");
    EXPECT_FALSE(repositioning);
}

TEST_F(Placing, TarDriesThePuddlesNearIt) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Renderer*> puddles;
    // The limit lies between 6.9 and 7.1 from the tar. Puddles inside it are switched off, not
    // removed.
    for (float x : {3.0f, 6.9f, 7.1f}) {
        Object& puddle = Object::Create("Puddle", {x, 0, 0});
        puddles.push_back(&puddle.Add<Renderer>(mesh));
        waterDecals.emplace_back(puddle);
    }
    Drop(TAR, 0, 0);
    EXPECT_FALSE(puddles[0]->enabled);
    EXPECT_FALSE(puddles[1]->enabled);
    EXPECT_TRUE(puddles[2]->enabled);
}

class Buttresses : public DefenceScene {
  protected:
    /// The research allows more buttresses than the ring has segments.
    static constexpr int ALLOWED = NUMWALLS + 2;

    // Wall level 3 gives every segment a health of 2000, the base for the figures below.
    Buttresses() { BuildWall(3); }

    static Object& PlaceNear(int wall) {
        // Money and limit are renewed on every call, so repeated purchases are not refused for
        // either.
        money = 100000;
        buyables[BUTTRESS].maxOwned = ALLOWED;
        Buy(BUTTRESS);
        positioning->SetPosition(wallPosns[wall] + wallForwards[wall] * 2.0f);
        CanPlace();
        // The reference is taken before Position, which ends the placing.
        Object& placed = *positioning;
        Position();
        return placed;
    }
};

TEST_F(Buttresses, SnapToTheirSegmentAndDoubleItsHealth) {
    Object& buttress = PlaceNear(6);
    EXPECT_EQ(buttressWall, 6);
    EXPECT_EQ(buttressLevels[6], 0);
    // A new buttress has level 0, which doubles the segment's 2000.
    EXPECT_EQ(wallHealths[6], 4000);
    EXPECT_EQ(maxMetal, 21 * 60 + 120);
    EXPECT_NEAR(GroundDistance(buttress.Position(), wallPosns[6]), BUTTRESSOFFSET, 1e-4f);
    EXPECT_LT(Length(buttress.Position()), Length(wallPosns[6]));  // inside the ring
}

TEST_F(Buttresses, AMovedOneTakesItsLevelToTheNewSegment) {
    PlaceNear(6);
    buttressLevels[6] = 2;  // upgraded twice, still at the old health until the next repair
    selectedType = BUTTRESS;
    Reposition(*placedObjects[BUTTRESS][0]);
    EXPECT_EQ(buttressLevels[6], NONE);
    EXPECT_EQ(wallHealths[6], 1000);  // 4000 / the level's 4
    EXPECT_EQ(buttressLevel, 2);
    positioning->SetPosition(wallPosns[8] + wallForwards[8]);
    CanPlace();
    ASSERT_TRUE(canPlace);
    Position();
    EXPECT_EQ(buttressLevels[8], 2);
    // The new segment had 2000, and level 2 multiplies it by 4.
    EXPECT_EQ(wallHealths[8], 8000);
    // The log holds pairs of level and segment: level 2 now stands on segment 8.
    EXPECT_EQ(buttressChanges, "2/8");

    PlaceNear(0);
    // The list runs in segment order, which is how the server names a buttress: the one on segment 0 comes first.
    ASSERT_EQ(placedObjects[BUTTRESS].size(), 2u);
    // The newer buttress on segment 0 pushed the older one to index 1, so an index does not stay
    // with its buttress.
    EXPECT_EQ(placedObjects[BUTTRESS][1].Get(), buttressObjects[8].Get());
    selectedType = BUTTRESS;
    Reposition(*placedObjects[BUTTRESS][0]);
    positioning->SetPosition(wallPosns[1] + wallForwards[1]);
    CanPlace();
    Position();
    // Two pairs in segment order: level 0 on segment 1, then level 2 on segment 8.
    EXPECT_EQ(buttressChanges, "0/1/2/8");
}

TEST_F(Buttresses, ASegmentTakesOneAtMost) {
    PlaceNear(6);
    // With the limit well above one, the refusal can come just from the segment being taken.
    buyables[BUTTRESS].maxOwned = 10;
    Buy(BUTTRESS);
    positioning->SetPosition(wallPosns[6] + wallForwards[6]);
    CanPlace();
    EXPECT_FALSE(canPlace);
}

TEST_F(Buttresses, NoMoreAreSoldThanTheRingHasSegments) {
    // The limit of ALLOWED is still two away after this loop, so the refusal below comes from the
    // full ring.
    for (int wall = 0; wall < NUMWALLS; ++wall) PlaceNear(wall);
    // One more could be put down nowhere, and a piece being placed cannot be given back.
    Buy(BUTTRESS);
    EXPECT_FALSE(isPositioning);
    EXPECT_EQ(error, Language::errorTexts[ERROR_ALLOWED]);
}

}  // namespace
