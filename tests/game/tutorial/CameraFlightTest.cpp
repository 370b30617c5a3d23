/*
 * Flies the tutorial's camera between waypoints and checks where it ends, how its path bends and
 * what is left after it is torn down. The first FlyCam call after initFlyCam is set lays out one
 * path for the camera and one for the point it looks at; later calls move along them.
 * GarbageFlyCam removes what was made and sets initFlyCam again.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "game/core/Camera.h"
#include "game/core/WindowState.h"
#include "game/tutorial/CameraFlight.h"
#include "support/SceneFixture.h"

namespace {

class FlightCamera : public SceneFixture {
  protected:
    FlightCamera() {
        Object& rig = Object::Create("Main Camera", {0, 40, 0}, Euler(85, 0, 0));
        Passive::mainCamTrans = rig;
        Passive::mainCam = rig.Add<Camera>();
        // Arms the set-up, which the first FlyCam call of the test then carries out.
        Objectives::initFlyCam = true;
        Objectives::SetFlySpeed(25);
    }

    /// Flies for that many frames, as the tutorial's steps do.
    void Fly(Object& end, Object& look, int frames) {
        for (int i = 0; i < frames; ++i) {
            // One call moves the flight by one frame only, so it has to be repeated before every
            // step.
            Objectives::FlyCam(end, look);
            Step();
        }
    }
};

TEST_F(FlightCamera, SettlesOnItsWaypointLookingAtTheOther) {
    Object& end = Object::Create("FlyTo", {60, 12, 5});
    Object& look = Object::Create("LookAt", {70, 0, 30});
    // Follows from the 25 passed to SetFlySpeed in the fixture.
    EXPECT_EQ(Objectives::lookAtFlySpeed, 100);
    Fly(end, look, 30 * 20);

    const Object* camera = Objectives::currentFlyCamTrans.Get();
    ASSERT_NE(camera, nullptr);
    EXPECT_LT(Length(camera->Position() - end.Position()), 0.5f);
    // The points are numbered from 0, so a waypoint equal to FLIGHTPOINTS means that the last one
    // has been passed.
    EXPECT_EQ(Objectives::flyPath.waypoint, Objectives::FLIGHTPOINTS);
    EXPECT_EQ(Objectives::lookAtPath.waypoint, Objectives::FLIGHTPOINTS);
    // A cosine above 0.99 allows about 8 degrees between the view and the target.
    EXPECT_GT(glm::dot(camera->Forward(), Normalized(look.Position() - camera->Position())), 0.99f);
    // The flight draws over the main camera.
    EXPECT_GT(Objectives::currentFlyCam->order, Passive::mainCam->order);
}

TEST_F(FlightCamera, BowsUpAndAcrossItsDirectionOfTravel) {
    Object& alongX = Object::Create("FlyTo", {80, 40, 0});
    Object& look = Object::Create("LookAt", {80, 0, 10});
    // One call is enough, since the whole path is laid out before the camera moves.
    Objectives::FlyCam(alongX, look);
    // A flight mostly along x bows toward +z, and up; the look-at path down and toward -z.
    const Vec3 camera = Objectives::flyPath.points[3]->Position();
    const Vec3 lookAt = Objectives::lookAtPath.points[3]->Position();
    EXPECT_GT(camera.z, 0.5f);
    // Both ends are at height 40, so anything above it comes from the bow.
    EXPECT_GT(camera.y, 40.5f);
    EXPECT_LT(lookAt.z, -0.5f);
    // Point 3 is the fourth of eight steps from x = 0 to 80, hence 40: the bow does not shift it
    // along the way.
    EXPECT_NEAR(camera.x, 80.0f * 4 / 8, 1e-3f);
}

TEST_F(FlightCamera, TearingDownRemovesAllItMadeAndArmsTheNextFlight) {
    Passive::windowState = 3;
    // Must be harmless with nothing to remove, and it clears the window state as well.
    Objectives::GarbageFlyCam();  // no flight yet
    EXPECT_TRUE(Objectives::initFlyCam);
    EXPECT_EQ(Passive::windowState, NONE);

    Object& end = Object::Create("FlyTo", {10, 20, 30});
    Object& look = Object::Create("LookAt", {0, 0, 40});
    Fly(end, look, 5);
    // Taken before the teardown, because a Ref reads as null once its object is gone.
    const Ref<Object> waypoint = Objectives::flyPath.points[0];
    const Ref<Object> guide = Objectives::lookAtPath.guide;
    Objectives::GarbageFlyCam();
    Step();
    EXPECT_TRUE(Objectives::initFlyCam);
    EXPECT_EQ(Objectives::currentFlyCamTrans.Get(), nullptr);
    EXPECT_EQ(waypoint.Get(), nullptr);
    EXPECT_EQ(guide.Get(), nullptr);
    EXPECT_NE(Ref<Object>(end).Get(), nullptr);  // the caller's waypoints stay
    EXPECT_TRUE(Passive::mainCam->enabled);
}

}  // namespace
