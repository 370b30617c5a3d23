/*
 * Plays touch and wheel events into the input feed, a frame at a time, and reads how the follower
 * moves the camera. The zoom is static state of SmoothFollow, and the height follows from it
 * through GetY. The tests cover the zoom at rest, dragging, pinching, flicking a list, and
 * carrying an object, which zooms out and scrolls at the screen's edges.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CoreScene.h"
#include "engine/Time.h"
#include "game/core/Pointer.h"
#include "game/core/SmoothFollow.h"
#include "game/defences/Placement.h"

namespace {

class DragAndZoom : public CoreScene {
  protected:
    // The follower needs a frame to take hold of the camera, so the tests start with a zoom that
    // has already moved a little.
    DragAndZoom() {
        camera->Add<SmoothFollow>();
        Step();
    }

    // Takes frames + 2 frames: one for the press, one for each move and one for the release. From
    // 500 to 600 in 5 frames the finger moves 20 pixels a frame. Each event gets its own frame, so
    // that the speed of the swipe is well defined.
    void Swipe(Vec2 from, Vec2 to, int frames) {
        InputFeed::Push({InputEvent::Kind::TouchDown, from, 0, 0});
        Step();
        for (int i = 1; i <= frames; ++i) {
            InputFeed::Push({InputEvent::Kind::TouchMove, from + (to - from) * (static_cast<float>(i) / frames), 0, 0});
            Step();
        }
        InputFeed::Push({InputEvent::Kind::TouchUp, to, 0, 0});
        Step();
    }

    /// Two fingers that move apart (more notches) or together (fewer), and let go.
    void Pinch(float notches) {
        for (int frame = 0; frame < 2; ++frame) {
            InputFeed::Push({InputEvent::Kind::Wheel, {512, 300}, notches});
            Step();
        }
        // A frame without a wheel event is what counts as letting go.
        Step();
    }
};

TEST_F(DragAndZoom, TheCameraRestsAtTheHeightOfItsZoom) {
    // The scene starts a little above the highest resting zoom, and settles there.
    EXPECT_LT(SmoothFollow::currentZoom, 76);
    EXPECT_GT(SmoothFollow::currentZoom, 75);
    EXPECT_EQ(camera->Position().y, SmoothFollow::GetY(SmoothFollow::currentZoom));
    RunFor(2);
    EXPECT_EQ(SmoothFollow::currentZoom, SmoothFollow::MAXZOOM);
    EXPECT_EQ(camera->Position().y, 40);
}

TEST_F(DragAndZoom, TheGroundFollowsTheFinger) {
    const Vec3 before = camera->Position();
    Swipe({500, 300}, {600, 300}, 5);
    EXPECT_LT(camera->Position().x, before.x) << "dragging right pulls the camera left";
    // The swipe is level, so the other axis must not move at all.
    EXPECT_EQ(camera->Position().z, before.z);
}

TEST_F(DragAndZoom, APinchStaysWithinItsLimitsAndThenRelaxes) {
    // Ten frames of zooming out run into MAXZOOMTEMP, which lies above the resting limit MAXZOOM.
    // The surplus is given back only after the release.
    for (int i = 0; i < 5; ++i) Pinch(-3);
    // The follower has already begun to relax it in the frame that the pinch let go.
    EXPECT_LE(SmoothFollow::currentZoom, SmoothFollow::MAXZOOMTEMP);
    EXPECT_GT(SmoothFollow::currentZoom, SmoothFollow::MAXZOOMTEMP - 1);
    RunFor(8.5f);
    EXPECT_EQ(SmoothFollow::currentZoom, SmoothFollow::MAXZOOM);
    EXPECT_EQ(camera->Position().y, SmoothFollow::GetY(SmoothFollow::MAXZOOM));

    for (int i = 0; i < 5; ++i) Pinch(3);
    // Zooming in has no such slack: right after the release the zoom is exactly at its minimum.
    EXPECT_EQ(SmoothFollow::currentZoom, SmoothFollow::MINZOOM);
}

TEST_F(DragAndZoom, AFlickGlidesTheListOnButNotWhileTimeStandsStill) {
    // 100 pixels up in a fifth of a second on a 1024-wide screen.
    Swipe({500, 100}, {500, 200}, 5);
    EXPECT_NEAR(Passive::scrollVelocity, 16, 0.05f);

    RunFor(1);
    Time::scale = 0;
    Step();
    Swipe({500, 100}, {500, 200}, 5);
    EXPECT_EQ(Passive::scrollVelocity, 0);
    Step(5);
    // At scale 0 a frame takes no time, and a speed found by dividing by that time would become
    // infinite or not a number.
    EXPECT_TRUE(std::isfinite(Passive::scrollVelocity));
}

TEST_F(DragAndZoom, PlacingBacksTheCameraOffAndPushingAnEdgeScrollsIt) {
    SmoothFollow::currentZoom = 76;
    Passive::isPositioning = true;
    Passive::positioningTimer = Time::Now();
    SmoothFollow::StartPositioningZoom();
    RunFor(0.5f);
    EXPECT_NEAR(SmoothFollow::currentZoom, 90, 1.5f) << "the last frame short of 0.4 s sets it";
    // Kept because the bounds checked below depend on the zoom actually reached, which need not be
    // exactly 90.
    const float zoom = SmoothFollow::currentZoom;
    RunFor(1);
    EXPECT_EQ(SmoothFollow::currentZoom, zoom) << "it holds while the object is carried";

    // Per frame, at zoom 90, until the box for that height stops it.
    Passive::edgeState = Passive::EDGE_LEFT;
    const float x = camera->Position().x;
    Step();
    EXPECT_NEAR(camera->Position().x, x - 0.84f, 1e-4f);
    RunFor(3);
    // The box shrinks as the camera rises: its left edge is at -27 for zoom 70 and at about -17.6
    // for zoom 90. The far edge works the same way, at about 36.4 for zoom 90.
    EXPECT_NEAR(camera->Position().x, -60 + 33 * zoom / 70, 1e-3f);
    Passive::edgeState = Passive::EDGE_TOP;
    RunFor(3);
    EXPECT_NEAR(camera->Position().z, 66 - 23 * zoom / 70, 1e-3f);

    Passive::edgeState = NONE;
    Passive::isPositioning = false;
    RunFor(5);
    EXPECT_EQ(SmoothFollow::currentZoom, SmoothFollow::MAXZOOM) << "put down, it drifts back";
}

}  // namespace
