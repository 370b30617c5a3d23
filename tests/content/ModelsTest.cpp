#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "content/Catalog.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Shadow.h"
#include "content/models/Chicken.h"
#include "content/models/Ground.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "game/core/Rotations.h"

namespace {

TEST(Chicken, IsASolidFigureOfTheRightSize) {
    const MeshRef chicken = Content::ChickenMesh();
    EXPECT_TRUE(Kit::IsClosed(*chicken));
    Vec3 low{1e9f}, high{-1e9f};
    for (const Mesh::Vertex& v : chicken->vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    // She stands on her origin, reads at the camera's height, and wears her comb and beak toward +z.
    EXPECT_NEAR(low.y, 0, 0.02f);
    EXPECT_GT(high.y, 1.8f);
    EXPECT_LT(high.y, 2.6f);
    float redZ = 0;
    int red = 0;
    for (const Mesh::Vertex& v : chicken->vertices) {
        if (v.color[0] > 150 && v.color[1] < 90) {
            redZ += v.position.z;
            ++red;
        }
    }
    ASSERT_GT(red, 0);
    EXPECT_GT(redZ / static_cast<float>(red), 0.2f);
    EXPECT_NEAR(low.x, -high.x, 0.01f);
    EXPECT_LT(chicken->vertices.size() / 3, 1200u);
}

TEST(Chicken, ClipsMoveHerOwnBonesAndLoopWithoutASeam) {
    const MeshRef chicken = Content::ChickenMesh();
    std::set<std::string> bones;
    for (const Mesh::Bone& bone : chicken->bones) bones.insert(bone.name);
    const ClipSet clips = Content::ChickenClips();

    std::set<std::string> names;
    for (const Clip& clip : *clips) {
        names.insert(clip.name);
        EXPECT_GT(clip.length, 0) << clip.name;
        for (const Clip::Track& track : clip.tracks) {
            EXPECT_TRUE(bones.contains(track.bone)) << clip.name << " moves " << track.bone;
            ASSERT_GE(track.keys.size(), 2u);
            EXPECT_EQ(track.keys.front().at, 0) << clip.name << " " << track.bone;
            EXPECT_EQ(track.keys.back().at, 1) << clip.name << " " << track.bone;
            if (!clip.loops) continue;
            const BonePose& first = track.keys.front().pose;
            const BonePose& last = track.keys.back().pose;
            EXPECT_LT(Length(first.turn - last.turn), 0.01f) << clip.name << " " << track.bone;
            EXPECT_LT(Length(first.move - last.move), 0.001f) << clip.name << " " << track.bone;
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{"Hi-Idle", "Hi-Walk", "Hi-Run", "Hi-Peck", "Hi-Flap"}));
}

// What the game looks for on her: the clips it names, and the bone the knock-out's stars hang from.
TEST(Chicken, TemplateCarriesWhatTheGameFindsOnHer) {
    const Template chicken = Content::ChickenTemplate();
    const Object& hen = chicken.Specimen();
    ASSERT_NE(hen.Get<Renderer>(), nullptr);
    const Animator* animator = hen.GetInChildren<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_GT(animator->ClipLength("Hi-Idle"), 0);
    EXPECT_GT(animator->ClipLength("Hi-Run"), 0);
    const Object* holder = hen.Child("weird holder");
    ASSERT_NE(holder, nullptr);
    const Object* bone = holder->Child("Bone014");
    ASSERT_NE(bone, nullptr);
    const float top = hen.Get<Renderer>()->mesh->center.y + hen.Get<Renderer>()->mesh->radius;
    EXPECT_GT(holder->localPosition.y + bone->localPosition.y, 1.2f);
    EXPECT_LT(holder->localPosition.y + bone->localPosition.y, top);
    Scene::Clear();
}

TEST(Catalog, SolidModelsAreClosedAndEveryModelIsCheapToDraw) {
    for (const Content::Model& model : Content::Models()) {
        SCOPED_TRACE(model.name);
        ASSERT_TRUE(model.mesh);
        ASSERT_FALSE(model.mesh->vertices.empty());
        if (model.solid) {
            EXPECT_TRUE(Kit::IsClosed(*model.mesh));
            EXPECT_GT(Kit::SignedVolume(*model.mesh), 0);
        }
        // A tile of forest is the largest single mesh the farm draws.
        EXPECT_LT(model.mesh->vertices.size() / 3, 6000u);
        for (const Mesh::Vertex& v : model.mesh->vertices) {
            ASSERT_LT(v.bone, std::max<size_t>(model.mesh->bones.size(), 1));
        }
    }
}

// The blob is a decal modelled z-up: it must face +z, and fade to nothing at its rim.
TEST(Shadow, FacesUpAndFadesOut) {
    const MeshRef blob = Kit::BlobShadowMesh(2, 0.5f);
    for (int t = 0; t < static_cast<int>(blob->vertices.size() / 3); ++t) {
        EXPECT_GT(Kit::FaceNormal(*blob, t).z, 0.99f);
    }
    for (const Mesh::Vertex& v : blob->vertices) {
        const float r = Length(Vec2{v.position.x, v.position.y});
        EXPECT_LE(r, 2.0001f);
        if (r > 1.999f) {
            EXPECT_EQ(v.color[3], 0);
        } else if (r < 0.001f) {
            EXPECT_NEAR(v.color[3], 128, 1);
        }
    }
}

// Figures carry the blob as a square faded by a picture. It must lie flat on the ground however it is placed, and
// fade as the disc does: dark in the middle, through the disc's bands, to nothing at its rim and in its corners.
TEST(Shadow, TheFlatBlobLiesOnTheGroundAndFadesAsTheDiscDoes) {
    constexpr float RADIUS = 2;
    struct Case {
        const char* name;
        Template blob;
        Quat placed;
    };
    const Case cases[] = {{"z-up", Kit::BlobShadow("Shadow", RADIUS, 0.5f), Passive::MAXROT},
                          {"flat", Kit::FlatBlobShadow("Shadow", RADIUS, 0.5f), Quat{}}};
    std::shared_ptr<const Image> picture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& shadow = c.blob.Spawn({3, 0.03f, -4}, c.placed);
        const Renderer* renderer = shadow.GetInChildren<Renderer>();
        ASSERT_TRUE(renderer && renderer->mesh);
        const Mat4 world = renderer->Owner().WorldMatrix();
        for (const Mesh::Vertex& v : renderer->mesh->vertices) {
            EXPECT_GT(glm::normalize(glm::mat3(world) * v.normal).y, 0.99f);
            const Vec3 at = TransformPoint(world, v.position);
            EXPECT_NEAR(at.y, 0.03f, 1e-4f);
            EXPECT_NEAR(std::max(std::abs(at.x - 3), std::abs(at.z + 4)), RADIUS, 1e-3f) << "a corner of the square";
            EXPECT_NEAR(v.color[3], 128, 1) << "the darkness is the vertex colour's";
        }
        const Material& material = renderer->materials.at(0);
        ASSERT_TRUE(material.texture);
        EXPECT_EQ(material.shader, Shader::UnlitTransparent);
        EXPECT_FLOAT_EQ(material.textureSpan, 2 * RADIUS) << "the picture spans the square";
        picture = material.texture;
        Destroy(&shadow);
    }

    const int size = picture->width;
    ASSERT_GT(size, 16);
    ASSERT_EQ(picture->height, size);
    // From the middle out along a row, as fractions of the radius, with the disc's opacities there.
    const std::pair<float, int> bands[] = {{0, 255}, {0.45f, 217}, {0.75f, 115}, {1, 0}};
    for (const auto& [fraction, opacity] : bands) {
        const int x = std::min(size - 1, static_cast<int>(static_cast<float>(size) / 2 * (1 + fraction)));
        const Image::Pixel& pixel = picture->At(x, size / 2);
        EXPECT_NEAR(pixel[3], opacity, 12) << "at " << fraction;
        EXPECT_EQ(pixel[0], pixel[3]) << "premultiplied white";
    }
    EXPECT_EQ(picture->At(0, 0)[3], 0);
    EXPECT_EQ(picture->At(size - 1, size - 1)[3], 0);
}

float Brightness(Color c) { return c.r + c.g + c.b; }
bool IsEarthy(Color c) { return c.r > c.g * 0.9f; }  // brown rather than green

TEST(Ground, WearsAlongTheWallsAndDarkensIntoTheForest) {
    struct Spot {
        float x, z;
        bool earth;
    };
    const Spot spots[] = {{36, 0, true},   {-36, 12, true},   {0, 40, true},  {10, -40, true},
                          {20, 10, false}, {-20, -20, false}, {50, 0, false}, {0, -52, false}};
    for (const Spot& s : spots) EXPECT_EQ(IsEarthy(Content::GroundColour(s.x, s.z)), s.earth) << s.x << ", " << s.z;
    EXPECT_GT(Brightness(Content::GroundColour(55, 0)), Brightness(Content::GroundColour(75, 0)));
    EXPECT_GT(Brightness(Content::GroundColour(75, 0)), Brightness(Content::GroundColour(120, 0)));
}

// Where the forest floor's larger facets meet the fine grid, the ground must close up: a corner of one facet that
// lies along the edge of another leaves a crack through which the sky shows.
TEST(Ground, FloorCoversEachTileOnceWithoutCracks) {
    for (Vec2 tile : {Vec2{64, 0}, Vec2{-96, 64}, Vec2{96, 96}, Vec2{0, 0}}) {
        SCOPED_TRACE(testing::Message() << tile.x << ", " << tile.y);
        const MeshRef mesh = Content::GroundTile(tile.x, tile.y);
        std::vector<Vec3> floor;
        for (size_t t = 0; t + 2 < mesh->vertices.size(); t += 3) {
            const Mesh::Vertex* v = &mesh->vertices[t];
            if (v[0].position.y != 0 || v[1].position.y != 0 || v[2].position.y != 0) continue;
            for (int k = 0; k < 3; ++k) floor.push_back(v[k].position);
        }
        float area = 0;
        for (size_t t = 0; t < floor.size(); t += 3) {
            area += 0.5f * Length(glm::cross(floor[t + 1] - floor[t], floor[t + 2] - floor[t]));
        }
        EXPECT_NEAR(area, Content::GROUND_TILE * Content::GROUND_TILE, 0.5f);
        int cracks = 0;
        for (size_t t = 0; t < floor.size(); t += 3) {
            for (int e = 0; e < 3; ++e) {
                const Vec3 a = floor[t + e], b = floor[t + (e + 1) % 3];
                for (const Vec3& p : floor) {
                    const float along = glm::dot(p - a, b - a) / glm::dot(b - a, b - a);
                    const bool inside = along > 1e-3f && along < 1 - 1e-3f;
                    if (inside && Length(a + (b - a) * along - p) < 1e-3f) ++cracks;
                }
            }
        }
        EXPECT_EQ(cracks, 0);
    }
}

TEST(Ground, TilesCoverTheReachAndTreesStandOnlyBeyondTheEdge) {
    float lowX = 1e9f, highX = -1e9f;
    int forests = 0;
    for (Vec2 tile : Content::GroundTiles()) {
        lowX = std::min(lowX, tile.x);
        highX = std::max(highX, tile.x + Content::GROUND_TILE);
        const MeshRef trees = Content::ForestTile(tile.x, tile.y);
        forests += trees->vertices.empty() ? 0 : 1;
        for (const Mesh::Vertex& v : trees->vertices) {
            EXPECT_GT(std::max(std::abs(v.position.x), std::abs(v.position.z)), Content::FOREST_EDGE - 2);
        }
    }
    EXPECT_LE(lowX, -Content::GROUND_REACH);
    EXPECT_GE(highX, Content::GROUND_REACH);
    EXPECT_GT(forests, 20);
    // The clearing's ground is flat, for the taps that find a point on it.
    const MeshRef middle = Content::GroundTile(0, 0);
    for (const Mesh::Vertex& v : middle->vertices) {
        if (v.normal.y > 0.999f) {
            EXPECT_GE(v.position.y, -1e-4f);
        }
    }
}

}  // namespace
// Three hundred zombies can be on the field at once: each figure stays a few chunky limbs.
TEST(Zombies, EachFigureKeepsToItsBudgetOfTriangles) {
    int figures = 0;
    for (const Content::Model& model : Content::Models()) {
        if (!model.clips || !model.name.starts_with("Zombie")) continue;
        ++figures;
        const size_t triangles = model.mesh->vertices.size() / 3;
        EXPECT_GE(triangles, 100u) << model.name;
        EXPECT_LE(triangles, 150u) << model.name;
    }
    EXPECT_EQ(figures, 6);
}
