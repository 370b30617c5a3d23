/*
 * Checks the camera's conversions between screen points and world points, its depth range, and the
 * order in which cameras draw. Points are sent one way and back through a camera, or placed where
 * the answer follows from simple geometry. The screen is 1024 by 600, and a screen point's z is
 * its depth along the view.
 */
#include <gmock/gmock.h>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "support/SceneFixture.h"

namespace {

// Measures the distance between the points, so the tolerance covers all three axes together.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(Length(actual - expected), 0, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

class CameraTest : public SceneFixture {
  protected:
    // The playing camera: high above the yard, pitched almost straight down.
    Camera& camera = Object::Create("camera", {0, 60, -5}, Euler(85, 0, 0)).Add<Camera>();
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    const Vec2 points[] = {{512, 300}, {0, 0}, {1024, 600}, {100, 550}, {900, 20}};
    const float depths[] = {0.5f, 10, 300, 650};
    for (const Vec2& point : points) {
        for (const float depth : depths) {
            const Vec3 world = camera.ScreenToWorld(point, depth);
            // Float error grows with distance, so the tolerance does too: 0.011 at depth 10, 0.075
            // at 650.
            ExpectNear(camera.WorldToScreen(world), {point.x, point.y, depth}, 1e-2f + 1e-4f * depth);
        }
    }
}

TEST_F(CameraTest, ScreenPointsCountFromTheBottomLeftAndTheWorldIsLeftHanded) {
    Object& level = Object::Create("level", {0, 1, 0});  // looking along +z
    const Camera& ahead = level.Add<Camera>();
    const Vec3 right = ahead.WorldToScreen({5, 1, 20});
    const Vec3 above = ahead.WorldToScreen({0, 6, 20});
    EXPECT_GT(right.x, SCREEN_WIDTH / 2.0f) << "+x is on the right";
    EXPECT_NEAR(above.x, SCREEN_WIDTH / 2.0f, 1e-3f);
    EXPECT_GT(above.y, SCREEN_HEIGHT / 2.0f) << "up is up the screen";
    EXPECT_NEAR(above.z, 20, 1e-4f);
}

TEST_F(CameraTest, GroundPointsLieUnderTheScreenPoint) {
    const Vec3 spots[] = {{0, 0, 0}, {14, 0, 10}, {-30, 0, 25}, {20, 0, -15}};
    for (const Vec3& spot : spots) {
        const Vec3 screen = camera.WorldToScreen(spot);
        ExpectNear(camera.GroundPoint({screen.x, screen.y}), spot, 1e-2f);
    }
}

TEST_F(CameraTest, ARayThatMissesTheGroundGivesTheOrigin) {
    Object& skyward = Object::Create("skyward", {0, 10, 0}, Euler(-30, 0, 0));
    // The ray climbs and never meets the ground. The result equals a true hit at the origin, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(skyward.Add<Camera>().GroundPoint({512, 300}), Vec3{});

    Object& horizon = Object::Create("horizon", {0, 10, 0}, Euler(1, 0, 0));  // meets it ~570 away
    // The ground is met at 10 / tan 1°, about 573, and a hit that far counts as a miss.
    EXPECT_EQ(horizon.Add<Camera>().GroundPoint({512, 300}), Vec3{});
}

TEST_F(CameraTest, TheViewRunsFromNearTheEyeToBeyondTheMap) {
    const Mat4 projection = camera.ProjectionMatrix() * camera.ViewMatrix();
    const float depths[] = {0.2f, 1, 100, 600};
    for (const float depth : depths) {
        const glm::vec4 clip = projection * glm::vec4(camera.ScreenToWorld({512, 300}, depth), 1);
        // Between -1 and 1 the point lies inside the near and far planes, so they must take in
        // depths from 0.2 to 600.
        EXPECT_GT(clip.z / clip.w, -1) << depth;
        EXPECT_LT(clip.z / clip.w, 1) << depth;
    }
}

TEST_F(CameraTest, ViewportsSplitTheScreenAndCamerasDrawInOrder) {
    Camera& inset = Object::Create("inset", {0, 60, -5}, Euler(85, 0, 0)).Add<Camera>();
    inset.viewport = {0.5f, 0, 0.5f, 1};
    inset.order = 1;
    EXPECT_EQ(inset.PixelViewport(), (Rect{512, 0, 512, 600}));
    const Vec3 centre = inset.WorldToScreen(inset.ScreenToWorld({768, 300}, 50));
    // 768 is the middle of the right half, 512 + 256. Screen points stay those of the whole
    // screen, so this one matches 512 seen by the full camera.
    EXPECT_NEAR(centre.x, 768, 1e-2f);
    ExpectNear(inset.ScreenToWorld({768, 300}, 50), camera.ScreenToWorld({512, 300}, 50), 1e-3f);

    camera.order = 2;
    Object::Create("off").Add<Camera>().enabled = false;
    // The camera made first has order 2 and comes last; the disabled one is left out.
    EXPECT_THAT(Scene::ActiveCameras(), ::testing::ElementsAre(&inset, &camera));
}

}  // namespace
