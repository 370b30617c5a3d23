/*
 * Builds small meshes with Kit::MeshBuilder and checks the finished triangles, with no scene or
 * renderer involved. One parameterised test puts a table of solids through the same geometric
 * checks, so a new shape needs only a new row. Two plain tests cover the rest: that Kit::IsClosed,
 * on which the table relies, really rejects broken meshes, and that slots, bones and colours set
 * between calls land on the right vertices.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/kit/MeshBuilder.h"

namespace {

struct SolidCase {
    const char* name;
    std::function<void(Kit::MeshBuilder&)> build;
    float volume;  // 0 where only the sign is checked
};

class Solids : public testing::TestWithParam<SolidCase> {};

// Every solid must close up and face outward however it is placed, mirrored scales included: the renderer culls
// back faces, so an inside-out part vanishes from view.
TEST_P(Solids, AreClosedAndFaceOutward) {
    Kit::MeshBuilder builder;
    GetParam().build(builder);
    const Mesh mesh = builder.Build();
    // Stops here on an empty mesh, since the loops below would pass without checking anything.
    ASSERT_FALSE(mesh.vertices.empty());
    EXPECT_TRUE(Kit::IsClosed(mesh));
    const float volume = Kit::SignedVolume(mesh);
    EXPECT_GT(volume, 0);
    // The tolerance is relative: a volume of 24 may be off by 0.48.
    if (GetParam().volume > 0) {
        EXPECT_NEAR(volume, GetParam().volume, GetParam().volume * 0.02f);
    }
    // Vertices come in threes, one triangle each with no index list, so each corner must carry its
    // own face's normal.
    for (int t = 0; t < static_cast<int>(mesh.vertices.size() / 3); ++t) {
        const Vec3 n = Kit::FaceNormal(mesh, t);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(glm::dot(mesh.vertices[t * 3 + k].normal, n), 1, 1e-3f);
    }
    for (const Mesh::Vertex& v : mesh.vertices) EXPECT_LE(Length(v.position - mesh.center), mesh.radius + 1e-4f);
}

// Both outlines run clockwise, and the star also has inward corners, so its outline is not convex.
const Vec2 STAR[] = {{0, 2}, {0.5f, 0.5f}, {2, 0}, {0.5f, -0.5f}, {0, -2}, {-0.5f, -0.5f}, {-2, 0}, {-0.5f, 0.5f}};
const Vec2 CLOCKWISE_SQUARE[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
const Kit::Ring VASE[] = {{0.5f, 0}, {1, 0.5f}, {0.6f, 1.2f}, {0.8f, 1.5f}};

INSTANTIATE_TEST_SUITE_P(
    Kit, Solids,
    testing::Values(
        SolidCase{"Box", [](Kit::MeshBuilder& b) { b.Box({2, 3, 4}); }, 24},
        SolidCase{"TurnedBox", [](Kit::MeshBuilder& b) { b.Box({1, 1, 1}, {.at = {3, 1, 0}, .turn = {30, 45, 60}}); },
                  1},
        SolidCase{"MirroredBox", [](Kit::MeshBuilder& b) { b.Box({1, 2, 1}, {.scale = {-1, 1, 1}}); }, 2},
        SolidCase{"Cylinder", [](Kit::MeshBuilder& b) { b.Cylinder(1, 1, 2, 32); }, 0},
        SolidCase{"Cone", [](Kit::MeshBuilder& b) { b.Cone(1, 3, 5, {.turn = {90, 0, 0}}); }, 0},
        SolidCase{"Sphere", [](Kit::MeshBuilder& b) { b.Sphere(1, 4, 6, {.scale = {1, 0.5f, 2}}); }, 0},
        SolidCase{"MirroredSphere", [](Kit::MeshBuilder& b) { b.Sphere(1, 3, 5, {.scale = {1, -1, 1}}); }, 0},
        SolidCase{"Lathe", [](Kit::MeshBuilder& b) { b.Lathe(VASE, 7); }, 0},
        SolidCase{"Star", [](Kit::MeshBuilder& b) { b.Extrude(STAR, 0.5f); }, 0},
        SolidCase{"SquareEitherWayRound", [](Kit::MeshBuilder& b) { b.Extrude(CLOCKWISE_SQUARE, 2); }, 2},
        SolidCase{"InAFrame",
                  [](Kit::MeshBuilder& b) {
                      // The frame doubles each axis, so the unit box inside counts 8; the one
                      // after PopFrame counts 1, giving 9. A frame left in force would give 16.
                      b.PushFrame({.at = {1, 0, 0}, .turn = {0, 90, 0}, .scale = {2, 2, 2}});
                      b.Box({1, 1, 1});
                      b.PopFrame();
                      b.Box({1, 1, 1}, {.at = {-3, 0, 0}});
                  },
                  9}),
    [](const testing::TestParamInfo<SolidCase>& info) { return info.param.name; });

TEST(MeshBuilder, FindsAHoleAndAnInsideOutFace) {
    Kit::MeshBuilder b;
    b.Box({1, 1, 1});
    Mesh mesh = b.Build();
    Mesh holed = mesh;
    // Drops one whole triangle, leaving its three edges without a partner.
    holed.vertices.resize(holed.vertices.size() - 3);
    EXPECT_FALSE(Kit::IsClosed(holed));
    Mesh flipped = mesh;
    // Swapping two corners reverses the triangle's winding but leaves no gap, so IsClosed must
    // compare edge directions, not just count edges.
    std::swap(flipped.vertices[0], flipped.vertices[1]);
    EXPECT_FALSE(Kit::IsClosed(flipped));
}

TEST(MeshBuilder, KeepsSlotsBonesAndColours) {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(2, 0.5f);
    b.SetColor(Rgb(0xFFFFFF));
    b.Box({1, 2, 1}, {.at = {0, 1, 0}});
    b.NextSlot();
    const int arm = b.AddBone("arm", {0, 1, 0});
    b.UseBone(arm);
    b.SetColor(Rgb(0xFF0000));
    b.Cone(0.5f, 1, 4, {.at = {0, 2, 0}});
    const Mesh mesh = b.Build();

    ASSERT_EQ(mesh.slots.size(), 2u);
    EXPECT_EQ(mesh.slots[0].first, 0);
    EXPECT_EQ(mesh.slots[0].count, 36);
    EXPECT_EQ(mesh.slots[1].first + mesh.slots[1].count, static_cast<int>(mesh.vertices.size()));
    // One AddBone call yields two bones: index 0 holds whatever was built before UseBone.
    ASSERT_EQ(mesh.bones.size(), 2u);
    EXPECT_EQ(mesh.bones[1].name, "arm");
    for (int i = 0; i < static_cast<int>(mesh.vertices.size()); ++i) {
        const Mesh::Vertex& v = mesh.vertices[i];
        // The box fills the first 36 vertices: 6 faces of 2 triangles with 3 corners.
        EXPECT_EQ(v.bone, i < 36 ? 0u : 1u);
        // Half as bright on the ground, full from 2 up.
        const int expected = static_cast<int>(std::lround(255 * Lerp(0.5f, 1, v.position.y / 2)));
        // White and red both have full red, so channel 0 shows the darkening alone: 128 at height
        // 0, 191 at 1.
        EXPECT_NEAR(v.color[0], expected, 1);
    }
}

}  // namespace
