#include <gtest/gtest.h>

#include <filesystem>

#include "content/Scenes.h"
#include "content/models/Ground.h"
#include "engine/Camera.h"
#include "engine/InputFeed.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "platform/FilePreferences.h"
#include "platform/HeadlessHttp.h"
#include "platform/Machine.h"

namespace {

// The numbers the rules depend on: where the camera looks from, where the chicken starts, and that the world never
// ends in view.
TEST(HomeScene, LooksDownOnTheChickenOverGroundThatNeverEnds) {
    const auto machine = Machine::Headless(std::make_unique<HeadlessHttp>(), std::make_unique<MemoryPreferences>());
    machine->Install([] { return 1.8e9; });
    InputFeed::SetScreenSize(1024, 600);
    Content::Load(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets");
    Content::BuildHomeScene();
    for (int i = 0; i < 3; ++i) Frame::Step();

    const Camera* camera = Passive::mainCam.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->fieldOfView, 60);
    const Vec3 forward = camera->Owner().Forward();
    EXPECT_NEAR(std::asin(-forward.y) * RAD_TO_DEG, 85, 0.5f);
    EXPECT_NEAR(forward.x, 0, 1e-4f);
    EXPECT_GT(forward.z, 0);

    const Object* hen = Passive::chicken.Get();
    ASSERT_NE(hen, nullptr);
    EXPECT_LT(Length(hen->Position() - Vec3{-0.8f, 0.025f, 33}), 0.01f);
    const Object* shadow = cursor::shadow.Get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_LT(Length(shadow->Position() - (hen->Position() + Vec3{-0.4f, 0, -0.4f})), 0.01f);

    ASSERT_TRUE(Passive::trees1 && Passive::trees2);
    EXPECT_FALSE(Passive::trees1->active || Passive::trees2->active);

    // From the camera as far back and as far out as the player can take it, every corner of the screen meets ground.
    Object& rig = camera->Owner();
    for (const Vec3& place : {Vec3{-27, 40, -50}, Vec3{30, 40, 43}, Vec3{-8, 60, 30}, Vec3{13, 60, -39}}) {
        rig.SetPosition(place);
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{1023, 0}, Vec2{0, 599}, Vec2{1023, 599}}) {
            const Vec3 ground = camera->GroundPoint(corner);
            EXPECT_NE(ground, Vec3{}) << place.x << ", " << place.z;
            EXPECT_LT(std::max(std::abs(ground.x), std::abs(ground.z)), Content::GROUND_REACH - 20);
        }
    }
    Scene::Clear();
}

}  // namespace
