#include <gtest/gtest.h>

#include "game/battle/Projection.h"
#include "game/core/Chicken.h"
#include "game/defences/Walls.h"

namespace {

using Passive::MAPX;
using Passive::MAPY;
using Passive::WALLXSCALED;
using Passive::WALLYSCALED;

void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(Project, CarriesTheLineFromTheSourceOutToTheRectangle) {
    struct Case {
        Vec3 pos, chick;
        int64_t borderX, borderY;
        Vec3 want;
    };
    const Case cases[] = {
        {{10, 0, 5}, {}, MAPX, MAPY, {69.8f, 0, 34.9f}},
        {{1, 0, 10}, {}, MAPX, MAPY, {6.72f, 0, 67.2f}},
        {{-20, 0, -3}, {}, MAPX, MAPY, {-69.8f, 0, -10.47f}},
        {{0, 0, 0}, {}, MAPX, MAPY, {0, 0, 67.2f}},  // the centre itself: a unit toward +z
        {{5, 0, 5}, {}, WALLXSCALED, WALLYSCALED, {36, 0, 36}},
        // The crossing with the x side lies beyond the z range, so the z side is taken.
        {{10, 0, -10}, {2, 0, 3}, WALLXSCALED, WALLYSCALED, {28.462f, 0, -40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << ", " << c.pos.z);
        ExpectNear(Passive::Project(c.pos, c.chick, 0, c.borderX, c.borderY), c.want);
    }
}

TEST(Project, ASourceOnTheEdgeLinesComesBackAndALineWithoutDirectionGivesTheOrigin) {
    const Vec3 onEdge{36, 0.5f, 3};
    EXPECT_EQ(Passive::Project({10, 0, 10}, onEdge, 0, WALLXSCALED, WALLYSCALED), onEdge);
    EXPECT_EQ(Passive::Project({-3, 0, 20}, {7, 0, -40}, 0, WALLXSCALED, WALLYSCALED), (Vec3{7, 0, -40}));
    // Apart by less than half a thousandth: the same point once rounded, but not the same point.
    EXPECT_EQ(Passive::Project({1.0002f, 0, 2}, {1, 0, 2}, 0.3f, MAPX, MAPY), Vec3{});
}

TEST(ProjectWall, AimsFromTheCentreBeyondTheWallAndFromTheChickenWithinIt) {
    for (int wall = 0; wall < Passive::NUMWALLS; ++wall) Passive::wallPosns[wall] = Passive::WallLayout(wall).position;
    Passive::chickenPos = {20, 0, 0};
    // Beyond the wall the chicken does not count: the line from the centre meets the middle of the +z side.
    EXPECT_EQ(Passive::ProjectWall({0, 0, 67.2f}), 2);
    // Inside it, the line from the chicken through (0, 10) runs on to the -x side, near z = 28.
    const int wall = Passive::ProjectWall({0, 0, 10});
    EXPECT_GE(wall, 10);
    EXPECT_LE(wall, 15);
    EXPECT_GT(Passive::wallPosns[wall].z, 20);
}

}  // namespace
