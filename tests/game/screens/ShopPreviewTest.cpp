// The shop's live preview on the game's own stages: the real turret against its stand-ins, and nothing left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/economy/Minter.h"
#include "game/economy/Researcher.h"
#include "game/persistence/GamePrices.h"
#include "game/screens/shop/ShopAnim.h"
#include "game/zombies/Zombie.h"
#include "support/HomeScene.h"
#include "support/SceneFixture.h"

namespace {

using namespace Passive;
using ::testing::Contains;
using ::testing::Not;

// Runs the shop's preview stages inside the loaded home scene with the game paused, so a test can
// check both the show itself and that the base around it is left alone.
class ShopPreview : public SceneFixture {
  protected:
    ShopPreview() {
        LoadHomeScene();
        Step();
        // The shop's preview plays on while the game stands still, and no wave or notice comes to close the shop.
        Pause(true);
        windowState = SHOP;
    }

    // CreateShopAnim leaves the new stage in the global shopAnim, and the frame after it lets the
    // stage set itself up. The reference holds only until that stage is destroyed or replaced by
    // the next loop.
    ShopAnim& Show(int type) {
        CreateShopAnim(type);
        Step();
        EXPECT_NE(shopAnim.Get(), nullptr);
        return *shopAnim;
    }

    /// Frames until `done` holds or `seconds` have passed; false if they passed.
    template <class Done>
    bool RunUntil(float seconds, Done done) {
        // Counts 30 frames to the second, so 6 seconds are 180 frames. The condition is tested
        // before each frame and once more after the last.
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    static int PreviewZombiesInScene() {
        int count = 0;
        for (const Object* object : Scene::Roots()) count += object->name == "Preview Zombie" ? 1 : 0;
        return count;
    }
};

TEST_F(ShopPreview, TheSniperPicksOffItsZombiesInTheScriptedOrder) {
    ShopAnim& show = Show(SNIPER);
    ASSERT_GE(show.Zombies().size(), 3u);
    const Zombie& z0 = *show.Zombies()[0];
    const Zombie& z1 = *show.Zombies()[1];
    const Zombie& z2 = *show.Zombies()[2];
    // The scripted order is 1, 2, 0. Each wait ends in the first frame that finds its zombie dead,
    // so the ones due later must still be standing then.
    ASSERT_TRUE(RunUntil(6, [&] { return z1.dead; }));
    EXPECT_FALSE(z2.dead || z0.dead) << "the second in line goes first";
    ASSERT_TRUE(RunUntil(6, [&] { return z2.dead; }));
    EXPECT_FALSE(z0.dead);
    Step();
    EXPECT_EQ(show.State(), 3) << "the last in line is next";
}

TEST_F(ShopPreview, TheGunShootsItsStandInsWhileTheGameIsPaused) {
    ShopAnim& show = Show(MACHINEGUN);
    ASSERT_FALSE(show.Zombies().empty());
    EXPECT_TRUE(RunUntil(7, [&] { return show.Zombies()[0]->dead; }));
    // Stand-ins die only by the preview's own test: what is left of their health says so.
    EXPECT_GT(show.Zombies()[0]->myHealth, 0);
    for (const auto& zombie : show.Zombies()) {
        EXPECT_THAT(Zombie::Live(), Not(Contains(zombie.get()))) << "no stand-in joins the game's zombies";
    }
}

TEST_F(ShopPreview, ALoopEndsInAFreshCopyOfTheSameStage) {
    ShopAnim& first = Show(CANNON);
    // Copied now, because the stage is replaced when its loop ends and must not be read after
    // that. Later only the address of the first stage is compared.
    const float loop = first.loopDuration;
    // Taken while the first stage is up, so it includes the preview's own turret, and the second
    // stage must bring the count back to the same number.
    const int turrets = numTurrets;
    // Half a second past the end of the loop gives the new copy time to appear.
    RunFor(loop + 0.5f);
    ASSERT_NE(shopAnim.Get(), nullptr);
    EXPECT_NE(shopAnim.Get(), &first);
    EXPECT_EQ(ShopAnim::myType, CANNON);
    EXPECT_EQ(numTurrets, turrets) << "each copy gives its turret slot back";
}

TEST_F(ShopPreview, PressingAnotherRowMidShowLeavesNothingBehind) {
    // Taken before any stage is up, unlike in the loop test, so it must be reached again each time
    // a stage is gone.
    const int turrets = numTurrets;
    for (const int type : {MACHINEGUN, SAM, LOGTHROWER, TAR}) {
        ShopAnim& show = Show(type);
        RunFor(3);
        EXPECT_GT(PreviewZombiesInScene(), 0);
        show.DestroyMe();
        // The removal is checked one frame after DestroyMe.
        Step();
        EXPECT_EQ(PreviewZombiesInScene(), 0) << type;
        EXPECT_EQ(numTurrets, turrets) << type;
        EXPECT_EQ(FindObject("ShopStage"), nullptr) << type;
    }
}

TEST_F(ShopPreview, AFlownInCameraLeavesNothingStandingWhenTheStageGoes) {
    ShopAnim& show = Show(SPRING);
    ASSERT_TRUE(show.cam2);
    // The flight's end is copied as a position, since the distance is measured again after the
    // camera has moved.
    const Vec3 end = show.cam2->Position();
    const float far = Length(show.Owner().Position() - end);
    ASSERT_GT(far, 1);
    RunFor(show.loopDuration / 2);
    EXPECT_LT(Length(show.Owner().Position() - end), far / 2) << "the camera eases in";
    // A Ref reads as null once its object is destroyed, so these two can be asked after the stage
    // is gone.
    const Ref<Object> shown = show.theObject;
    const Ref<Object> ground = show.scenaryObjects.front();
    // As the shown object is no child of the stage's owner, it would not go along with the owner;
    // the stage has to remove it itself.
    ASSERT_NE(shown->Parent(), &show.Owner()) << "what is on show stays put while the camera moves";
    show.DestroyMe();
    Step();
    EXPECT_EQ(shown.Get(), nullptr);
    EXPECT_EQ(ground.Get(), nullptr);
    EXPECT_EQ(FindObject("FlightEnd"), nullptr);
}

TEST_F(ShopPreview, BuildingsWorkWithoutTouchingTheBase) {
    // Remembers the base's own lab, or null if it has none; the preview's lab must not replace it
    // in the global.
    const Researcher* lab = myResearcher.Get();
    ShopAnim& minter = Show(MINTER);
    RunFor(2);
    const auto* shown = minter.theObject->Get<Minter>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->mintIndex, Minter::BIG);
    // Two seconds into the show the mint still has over 100 seconds to go.
    EXPECT_GT(shown->readyTime, Time::Now() + 100) << "the big mint never finishes";
    // Holds when the base has no minters at all, or when the first one listed is not the
    // preview's.
    EXPECT_TRUE(Minter::Placed().empty() || Minter::Placed().front() != shown);
    minter.DestroyMe();

    Show(RESEARCHER);
    RunFor(1);
    EXPECT_EQ(myResearcher.Get(), lab) << "the preview's lab is not the base's";
}

}  // namespace
