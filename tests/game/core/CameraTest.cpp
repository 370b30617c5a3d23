/*
 * Tests the camera's flights to a building view and back and to a turret, and the height that
 * belongs to a zoom. The flights advance once a frame through the driver in CoreScene, so each
 * test starts or ends one and then steps. originalHeight is NONE again once the camera has climbed
 * back to rest.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "CoreScene.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/core/Camera.h"
#include "game/core/SmoothFollow.h"
#include "game/ui/ScrollList.h"

namespace {

using CameraFlight = CoreScene;

int Markers() {
    int count = 0;
    for (const Object* root : Scene::Roots()) count += root->name == std::string_view("FlyBall");
    return count;
}

TEST_F(CameraFlight, SwoopsDownAndClimbsBackToRest) {
    Object& view = Object::Create("View", {10, 8, 10});
    Object& lookAt = Object::Create("LookAt", {12, 0, 14});
    Passive::StartBuildingFlight(view, lookAt);
    EXPECT_EQ(Passive::originalHeight, 43);
    RunFor(3);
    EXPECT_EQ(camera->Position(), view.Position());

    Passive::EndBuildingFlight();
    Step();
    EXPECT_NE(Passive::originalHeight, NONE) << "still climbing";
    RunFor(0.2f);
    EXPECT_EQ(camera->Position().y, 43);
    EXPECT_EQ(Passive::originalHeight, NONE);
    EXPECT_EQ(Markers(), 0);
}

// A flight that ends before the camera has left its height still has to end, or no building opens again.
TEST_F(CameraFlight, AFlightThatNeverLeftTheHeightStillEnds) {
    // The view is at 43, the camera's resting height, so the flight never changes its height.
    Object& view = Object::Create("View", {10, 43, 10});
    Passive::StartBuildingFlight(view, view);
    Passive::EndBuildingFlight();
    Step();
    EXPECT_EQ(Passive::originalHeight, NONE);
}

TEST_F(CameraFlight, FlightsLeaveNoMarkersBehind) {
    Object& view = Object::Create("View", {10, 20, 10});
    // Each start follows an unfinished flight, so the count stays at 1 only if the old marker goes
    // when the new one comes.
    for (int flight = 0; flight < 3; ++flight) {
        Passive::StartBuildingFlight(view, view);
        Step();
        EXPECT_EQ(Markers(), 1);
    }
    Passive::EndBuildingFlight();
    RunFor(1);
    EXPECT_EQ(Markers(), 0);
}

TEST_F(CameraFlight, TheHelpFlightEndsOnArrivalOnATapOrAfterFourSeconds) {
    Passive::StartTurretFlight({30, 0, 0});
    RunFor(1);
    EXPECT_FALSE(Passive::flyingToTurret);
    EXPECT_NEAR(camera->Position().x, 30, 2);

    Passive::StartTurretFlight({-30, 0, 0});
    Step(3);
    Press({10, 10});
    EXPECT_FALSE(Passive::flyingToTurret);
}

// All three cases fit half the zoom plus 5: 76 gives 38 + 5 = 43, the height at which CoreScene
// puts the camera.
TEST(Zoom, TheRestingHeightFollowsTheZoom) {
    EXPECT_EQ(SmoothFollow::GetY(76), 43);
    EXPECT_EQ(SmoothFollow::GetY(40), 25);
    EXPECT_EQ(SmoothFollow::GetY(110), 60);
}

}  // namespace
