/*
 * Checks the streams that send zombies in from the edge of the map: where one stands, which wall
 * segment it faces, how fast it sends and how many there can be. A touched point is pushed out
 * along the line from the centre to the edge, and ProjectWall follows that line back in to the
 * ring. AddZombieStream hands out places in a fixed list, and MyStart must run before the position
 * or the interval is read.
 */
#include "EffectsFixture.h"
#include "game/battle/Projection.h"
#include "game/defences/Walls.h"

namespace {

TEST_F(EffectsTest, StreamStandsWhereTheLineFromTheCentreLeavesTheMap) {
    struct Case {
        Vec3 touched;
        Vec3 edge;
    };
    // The edges lie at x 69.8 and z 67.2, and the one met first decides. (10, 5) grows by 6.98 to
    // (69.8, 34.9); (-5, 50) grows by 1.344 and meets z first.
    const Case cases[] = {
        {{10, 0, 5}, {69.8f, 0.25f, 34.9f}},
        {{0, 0, -3}, {0, 0.25f, -67.2f}},
        {{0, 0, 0}, {0, 0.25f, 67.2f}},  // the centre counts as a thousandth toward +z
        {{-5, 0, 50}, {-6.72f, 0.25f, 67.2f}},
    };
    for (const Case& c : cases) {
        // No case gives its stream back, so there can be no more cases than MAXSTREAMS.
        ZombieStream* stream = Passive::AddZombieStream(c.touched, 1);
        ASSERT_NE(stream, nullptr);
        stream->MyStart();
        EXPECT_NEAR(stream->SpawnPos().x, c.edge.x, 1e-4f) << c.touched.x << ", " << c.touched.z;
        EXPECT_FLOAT_EQ(stream->SpawnPos().y, c.edge.y);
        EXPECT_NEAR(stream->SpawnPos().z, c.edge.z, 1e-4f) << c.touched.x << ", " << c.touched.z;
    }
}

TEST_F(EffectsTest, StreamAimsAtTheSegmentThatFacesIt) {
    for (int wall = 0; wall < Passive::NUMWALLS; ++wall) Passive::wallPosns[wall] = Passive::WallLayout(wall).position;
    struct Case {
        Vec3 edge;
        int wall;
    };
    // The last line crosses z -40 at x -35.7. With the ring's spacing that is 6.7 from the centre
    // of segment 10 and 6.9 from segment 5, so the nearest centre wins even on another side.
    const Case cases[] = {
        {{0, 0.25f, 67.2f}, 2},       // the middle of the +z side
        {{-69.8f, 0.25f, 10}, 13},    // crosses the -x side at z = 5.16
        {{69.8f, 0.25f, 34.9f}, 20},  // crosses the +x side at z = 18
        {{-60, 0.25f, -67.2f}, 10},   // crosses the -z side by the corner, nearer the -x side's end
    };
    for (const Case& c : cases) EXPECT_EQ(Passive::ProjectWall(c.edge), c.wall) << c.edge.x << ", " << c.edge.z;
}

TEST_F(EffectsTest, StreamSendsZombiesFasterAtHigherLevels) {
    // The interval is 7 minus the level.
    const float intervals[] = {6, 5, 4, 3, 2, 1};
    for (int level = 1; level <= 6; ++level) {
        ZombieStream stream({10, 0, 0}, level);
        stream.MyStart();
        EXPECT_FLOAT_EQ(stream.Interval(), intervals[level - 1]) << "level " << level;
    }
}

TEST_F(EffectsTest, StreamsTickInOrderAndRefuseOneTooMany) {
    for (int i = 0; i < Passive::MAXSTREAMS; ++i) ASSERT_NE(Passive::AddZombieStream({1, 0, 1}, 1), nullptr);
    // A full list answers with null and leaves the count as it was.
    EXPECT_EQ(Passive::AddZombieStream({1, 0, 1}, 1), nullptr);
    EXPECT_EQ(Passive::numStreams, Passive::MAXSTREAMS);
    Passive::ZombieStreamsUpdate();
    for (int i = 0; i < Passive::numStreams; ++i) EXPECT_TRUE(Passive::zombieStreams[i].initialized);
}

}  // namespace
