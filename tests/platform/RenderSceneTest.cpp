#include <gtest/gtest.h>

#include <algorithm>

#include "RenderTest.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/InputFeed.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "platform/Png.h"
#include "platform/SceneSource.h"

using namespace render_test;

namespace {

constexpr Image::Pixel GRASS{0x6F, 0xAE, 0x45, 255};

Image Draw(Graphics& graphics, const SceneFrame& frame, const std::string& shot = {}) {
    graphics.Draw(frame, {});
    Image image = graphics.Capture();
    if (const std::string path = ShotPath(shot); !shot.empty() && !path.empty()) WritePng(image, path);
    return image;
}

struct ShaderCase {
    const char* name;
    Material material;
    Vec3 scale;
    Image::Pixel expected;  // at the middle of the box's top
};

}  // namespace

// The top of a box seen from above, under the default light, shows its own colour under every opaque shader.
TEST(RenderScene, BoxTopShowsItsColourUnderEachOpaqueShader) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    const MeshRef box = Box(GRASS);
    const Color half{0.5f, 0.5f, 0.5f, 1};
    const ShaderCase cases[] = {
        {"lit", {Shader::Lit, Color{0, 0, 0, 1}}, {1, 1, 1}, GRASS},
        {"lit ignores colour, takes paint", {Shader::Lit, Color{0, 0, 1, 1}, half}, {1, 1, 1}, {0x38, 0x57, 0x23}},
        {"tinted neutral", {Shader::Tinted, NEUTRAL_TINT}, {1, 1, 1}, GRASS},
        {"tinted brighter", {Shader::Tinted, Color{1, 0.5f, 0.5f, 1}}, {1, 1, 1}, {0xDE, 0xAE, 0x45}},
        {"unlit red", {Shader::Unlit, Color{1, 0, 0, 1}}, {1, 1, 1}, {0x6F, 0, 0}},
        {"mirrored in x", {Shader::Lit}, {-1, 1, 1}, GRASS},
        {"mirrored in two", {Shader::Lit}, {-1, 1, -1}, GRASS},
        {"mirrored upside down", {Shader::Unlit}, {1, -1, 1}, GRASS},
    };
    for (const ShaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Material> materials{c.material};
        SceneFrame frame;
        frame.views.push_back(TopView());
        frame.items.push_back({&box, &materials, glm::scale(Mat4(1), c.scale)});
        const Image image = Draw(*graphics, frame, std::string("box-") + c.name);
        EXPECT_TRUE(Near(image.At(WIDTH / 2, HEIGHT / 2), c.expected, 8));
        EXPECT_TRUE(Near(image.At(4, 4), {0, 0, 0}, 0)) << "the background";
    }
}

// Multisampling smooths a slanting edge with pixels between its colours; a frame given up to speed, with one sample a
// pixel, has hard edges. Either way the frame is read back whole, and can be switched back and forth.
TEST(RenderScene, MultisamplingSmoothsEdgesUntilItIsGivenUp) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    const MeshRef square = Quad(1.5f, 0, {255, 255, 255, 255});
    const std::vector<Material> unlit{Material{Shader::Unlit, Color{1, 1, 1, 1}}};
    const auto between = [&](bool multisampled) {
        SceneFrame frame;
        frame.views.push_back(TopView());
        frame.items.push_back({&square, &unlit, glm::rotate(Mat4(1), glm::radians(20.0f), Y_AXIS)});
        frame.multisampled = multisampled;
        const Image image = Draw(*graphics, frame, multisampled ? "edges-smoothed" : "edges-hard");
        int white = 0, inBetween = 0;
        for (const auto& p : image.pixels) {
            white += p[0] > 250 ? 1 : 0;
            inBetween += p[0] > 5 && p[0] < 250 ? 1 : 0;
        }
        EXPECT_GT(white, 1000);
        return inBetween;
    };
    EXPECT_GT(between(true), 100);
    EXPECT_EQ(between(false), 0);
    EXPECT_GT(between(true), 100);
}

// Lighting: a face turned from the sun is darker than the top, and the sun's colour warms what it faces.
TEST(RenderScene, SunAndFillLightTheFaces) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    const MeshRef box = Box({200, 200, 200, 255});
    const std::vector<Material> lit{Material{}};
    SceneFrame frame;
    SceneView view = TopView();
    // From the south-west and above, so that the top, the south face and the west face are all in view.
    view.view = glm::lookAtLH(Vec3{-5, 6, -5}, Vec3{0, 0, 0}, Y_AXIS);
    frame.views.push_back(view);
    frame.items.push_back({&box, &lit, Mat4(1)});
    Image bright = Draw(*graphics, frame, "lighting");
    const Image::Pixel top = bright.At(WIDTH / 2, HEIGHT / 2 - 12);
    const Image::Pixel side = bright.At(WIDTH / 2 - 10, HEIGHT / 2 + 12);
    EXPECT_GT(top[0] + top[1] + top[2], side[0] + side[1] + side[2] + 30);

    frame.views[0].lighting.sun = {0, 0, 0, 1};
    const Image dim = Draw(*graphics, frame);
    const Image::Pixel topWithoutSun = dim.At(WIDTH / 2, HEIGHT / 2 - 12);
    EXPECT_LT(topWithoutSun[0] + 40, top[0]) << "the sun adds light";
    EXPECT_GT(top[0] - topWithoutSun[0], top[2] - topWithoutSun[2]) << "the sun is warm";
}

// Two cameras, each in its own part of the screen with its own background; the later order draws over.
TEST(RenderScene, CamerasDrawInOrderIntoTheirViewports) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    const MeshRef box = Box(GRASS);
    const std::vector<Material> lit{Material{}};
    SceneFrame frame;
    frame.views.push_back(TopView(10, {0, 0, WIDTH / 2, HEIGHT}, Color{0, 0, 1, 1}));
    frame.views.push_back(TopView(20, {WIDTH / 2, 0, WIDTH / 2, HEIGHT}, Color{1, 0, 0, 1}));
    // Over the top right corner, with nothing to show but its background.
    SceneView corner = TopView(10, {WIDTH - 32, HEIGHT - 32, 32, 32}, Color{1, 1, 0, 1});
    corner.view = glm::lookAtLH(Vec3{100, 10, 0}, Vec3{100, 0, 0}, Z_AXIS);
    frame.views.push_back(corner);
    frame.items.push_back({&box, &lit, Mat4(1)});
    const Image image = Draw(*graphics, frame, "cameras");

    EXPECT_TRUE(Near(image.At(4, HEIGHT / 2), {0, 0, 255}, 0));
    EXPECT_TRUE(Near(image.At(WIDTH / 4, HEIGHT / 2), GRASS, 8));
    EXPECT_TRUE(Near(image.At(WIDTH - 40, HEIGHT / 2), {255, 0, 0}, 0));
    EXPECT_TRUE(Near(image.At(WIDTH * 3 / 4, HEIGHT / 2), GRASS, 8));
    EXPECT_TRUE(Near(image.At(WIDTH - 10, 10), {255, 255, 0}, 0)) << "screen rows count from the top";
    // The nearer camera shows the box larger.
    const auto boxWidth = [&image](int from, int to) {
        int count = 0;
        for (int x = from; x < to; ++x) count += Near(image.At(x, HEIGHT / 2), GRASS, 8) ? 1 : 0;
        return count;
    };
    EXPECT_GT(boxWidth(0, WIDTH / 2), boxWidth(WIDTH / 2, WIDTH) * 3 / 2);
}

// Transparent things blend over what is behind them, far to near whatever order they come in; a glow adds.
TEST(RenderScene, TransparentQuadsBlendFarToNear) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    const MeshRef floor = Quad(20, 0, {100, 100, 100, 255});
    const MeshRef low = Quad(3, 1), high = Quad(3, 2);
    const std::vector<Material> plain{{Shader::Unlit}};
    const std::vector<Material> red{{Shader::UnlitTransparent, Color{1, 0, 0, 0.5f}}};
    const std::vector<Material> blue{{Shader::LitTransparent, Color{0, 0, 1, 0.5f}}};
    const std::vector<Material> glow{{Shader::Glow, Color{0, 1, 0, 0.5f}}};
    SceneFrame frame;
    frame.views.push_back(TopView());
    frame.items.push_back({&high, &red, glm::translate(Mat4(1), Vec3{-2, 0, 0})});  // nearer, but listed first
    frame.items.push_back({&low, &blue, glm::translate(Mat4(1), Vec3{-2, 0, 0})});
    frame.items.push_back({&high, &glow, glm::translate(Mat4(1), Vec3{3.5f, 0, 0})});
    frame.items.push_back({&floor, &plain, Mat4(1)});
    const Image image = Draw(*graphics, frame, "transparent");

    // Red over (blue over grey): 0.5 red + 0.25 blue + 0.25 grey. Blue is lit, and the light from above is about 1.
    const Image::Pixel both = image.At(WIDTH / 2 - 20, HEIGHT / 2);
    EXPECT_TRUE(Near(both, {128 + 25, 25, 64 + 25}, 10));
    EXPECT_TRUE(Near(image.At(WIDTH / 2 + 40, HEIGHT / 2), {100, 100 + 128, 100}, 6)) << "the glow adds";
    EXPECT_TRUE(Near(image.At(WIDTH / 2 + 5, 10), {100, 100, 100}, 0)) << "the floor between";
}

// A decal or a glow is seen from below as well; an ordinary face is not.
TEST(RenderScene, OnlyDecalsAndGlowsShowTheirBacks) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    const MeshRef quad = Quad(3);
    const std::vector<Material> decal{{Shader::UnlitTransparent, Color{1, 1, 1, 1}}};
    const std::vector<Material> glow{{Shader::Glow, Color{1, 1, 1, 1}}};
    const std::vector<Material> opaque{{Shader::Unlit}};
    for (const auto* materials : {&decal, &glow, &opaque}) {
        SceneFrame frame;
        SceneView below = TopView();
        below.view = glm::lookAtLH(Vec3{0, -10, 0}, Vec3{0, 0, 0}, Z_AXIS);
        frame.views.push_back(below);
        frame.items.push_back({&quad, materials, Mat4(1)});
        const Image image = Draw(*graphics, frame);
        const bool seen = Near(image.At(WIDTH / 2, HEIGHT / 2), {255, 255, 255}, 2);
        EXPECT_EQ(seen, materials != &opaque);
    }
}

// A texture lies over the mesh from above: its top row toward +z, its left column toward -x.
TEST(RenderScene, TextureIsLaidFromAbove) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    auto texture = std::make_shared<Image>(2, 2);
    texture->At(0, 0) = {255, 0, 0, 255};
    texture->At(1, 0) = {0, 255, 0, 255};
    texture->At(0, 1) = {0, 0, 255, 255};
    texture->At(1, 1) = {255, 255, 255, 255};
    const MeshRef quad = Quad(4);
    Material material{Shader::Unlit};
    material.texture = texture;
    material.textureSpan = 8;
    const std::vector<Material> materials{material};
    SceneFrame frame;
    frame.views.push_back(TopView());
    // Moved: the texture stays on the mesh, centred on its origin.
    frame.items.push_back({&quad, &materials, glm::translate(Mat4(1), Vec3{1, 0, 0})});
    const Image image = Draw(*graphics, frame, "texture");
    const int cx = WIDTH / 2 + 14, cy = HEIGHT / 2;  // one unit is about 14 pixels at this height
    const int d = 25;
    EXPECT_TRUE(Near(image.At(cx - d, cy - d), {255, 0, 0}, 40));
    EXPECT_TRUE(Near(image.At(cx + d, cy - d), {0, 255, 0}, 40));
    EXPECT_TRUE(Near(image.At(cx - d, cy + d), {0, 0, 255}, 40));
    EXPECT_TRUE(Near(image.At(cx + d, cy + d), {255, 255, 255}, 40));
}

// Each bone's matrix moves only its own vertices.
TEST(RenderScene, BonesMoveTheirVertices) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    auto mesh = std::make_shared<Mesh>(*Box({255, 0, 0, 255}, 0, {-3, 0, 0}, 0.5f));
    const MeshRef limb = Box({0, 0, 255, 255}, 1, {0, 0, 0}, 0.5f);
    mesh->vertices.insert(mesh->vertices.end(), limb->vertices.begin(), limb->vertices.end());
    mesh->bones = {{"root", {}, 0}, {"limb", {}, 0}};
    mesh->center = {};
    mesh->radius = 4;
    const MeshRef shape = mesh;
    const std::vector<Material> unlit{{Shader::Unlit}};
    SceneFrame frame;
    frame.views.push_back(TopView());
    frame.poses = {Mat4(1), glm::translate(Mat4(1), Vec3{3, 0, 0})};
    frame.items.push_back({&shape, &unlit, Mat4(1), 0, 2});
    const Image image = Draw(*graphics, frame, "bones");
    const int unit = 14;
    EXPECT_TRUE(Near(image.At(WIDTH / 2 - 3 * unit, HEIGHT / 2), {255, 0, 0}, 4));
    EXPECT_TRUE(Near(image.At(WIDTH / 2, HEIGHT / 2), {0, 0, 0}, 0)) << "the limb has left its rest place";
    EXPECT_TRUE(Near(image.At(WIDTH / 2 + 3 * unit, HEIGHT / 2), {0, 0, 255}, 4));
}

// A bone's faces are lit as its pose turns them, whether it scales alike along every axis or not: a stretched limb
// tips its normals the other way from its faces' corners.
TEST(RenderScene, PosedNormalsFollowTheirFaces) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    const std::vector<Material> lit{Material{}};
    const auto slanted = [](Vec3 normal, uint32_t bone) {
        auto mesh = std::make_shared<Mesh>(*Quad(2, 0, {200, 200, 200, 255}));
        for (Mesh::Vertex& v : mesh->vertices) {
            v.normal = glm::normalize(normal);
            v.bone = bone;
        }
        if (bone > 0) mesh->bones = {{"root", {}, 0}, {"limb", {}, 0}};
        return MeshRef(mesh);
    };
    const auto middle = [&](const MeshRef& mesh, const Mat4& world, const Mat4& pose) {
        SceneFrame frame;
        frame.views.push_back(TopView());
        frame.poses = {Mat4(1), pose};
        frame.items.push_back({&mesh, &lit, world, 0, mesh->bones.size() > 1 ? 2 : 0});
        return Draw(*graphics, frame).At(WIDTH / 2, HEIGHT / 2);
    };
    const Vec3 normal{1, 1, 0};
    const MeshRef limb = slanted(normal, 1);
    struct Case {
        const char* name;
        Mat4 world, pose;
    };
    const Mat4 turn = glm::rotate(Mat4(1), glm::radians(120.0f), Y_AXIS);
    const Mat4 stretch = glm::scale(Mat4(1), Vec3{4, 1, 1});
    const Case cases[] = {{"turned", Mat4(1), turn},
                          {"turned on a bigger object", glm::scale(Mat4(1), Vec3{1.5f}), turn},
                          {"stretched", Mat4(1), stretch},
                          {"turned on a stretched object", stretch, turn}};
    for (const Case& c : cases) {
        const glm::mat3 toWorld(c.world * c.pose);
        const Vec3 expected = glm::transpose(glm::inverse(toWorld)) * normal;
        const Image::Pixel want = middle(slanted(expected, 0), Mat4(1), Mat4(1));
        EXPECT_TRUE(Near(middle(limb, c.world, c.pose), want, 3)) << c.name;
        if (c.pose == stretch) {
            EXPECT_FALSE(Near(middle(slanted(toWorld * normal, 0), Mat4(1), Mat4(1)), want, 12))
                << "the stretched normal must light differently, or this case shows nothing";
        }
    }
}

// What no camera can see is not drawn; a mesh is uploaded once however often it is drawn.
TEST(RenderScene, CullsWhatIsOutOfViewAndUploadsOnce) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::unique_ptr<Window> window = Window::Open({.width = WIDTH, .height = HEIGHT, .hidden = true}, nullptr);
    ASSERT_TRUE(window);
    GlScene scene;
    FrameTarget target;
    const MeshRef box = Box(GRASS);
    const std::vector<Material> lit{Material{}};
    SceneFrame frame;
    frame.views.push_back(TopView());
    const Vec3 places[] = {{0, 0, 0}, {5, 0, 0}, {30, 0, 0}, {0, 0, -30}, {0, 20, 0}, {0, -800, 0}};
    for (const Vec3& place : places) frame.items.push_back({&box, &lit, glm::translate(Mat4(1), place)});
    // Built far from its origin and left without bounds: it is still seen where its triangles are.
    auto unbounded = std::make_shared<Mesh>(*Box(GRASS, 0, {30, 0, 0}));
    unbounded->center = {};
    unbounded->radius = 0;
    const MeshRef away = unbounded;
    frame.items.push_back({&away, &lit, glm::translate(Mat4(1), Vec3{-28, 0, 0})});
    for (int i = 0; i < 3; ++i) {
        target.Begin(WIDTH, HEIGHT, 4);
        scene.Draw(frame);
        target.Resolve();
    }
    EXPECT_EQ(scene.SlotsDrawn(), 3) << "two boxes and the unbounded one are in view; the rest are aside, behind, "
                                        "or past the far plane";
    EXPECT_EQ(scene.CachedMeshes(), 2u);
}

// The whole road from the scene: the active cameras in order, the enabled renderers, and the animators' poses.
TEST(RenderScene, RendersTheSceneThroughItsCameras) {
    auto graphics = OpenHidden();
    ASSERT_TRUE(graphics);
    InputFeed::SetScreenSize(graphics->Width(), graphics->Height());

    Object& eye = Object::Create("camera", {0, 10, 0}, LookRotation({0, -1, 0}, Z_AXIS));
    Camera& camera = eye.Add<Camera>();
    camera.background = {0, 0, 1, 1};
    Object& inset = Object::Create("inset", {0, 40, 0}, LookRotation({0, -1, 0}, Z_AXIS));
    Camera& small = inset.Add<Camera>();
    small.viewport = {0, 0, 0.25f, 0.25f};
    small.order = 1;
    small.background = {1, 0, 0, 1};

    Object::Create("box", {-3, 0, 0}).Add<Renderer>(Box(GRASS));
    Object::Create("hidden", {3, 0, 0}).Add<Renderer>(Box({255, 255, 255, 255})).enabled = false;

    // A limb that a clip holds three units to the side of its rest place.
    auto mesh = std::make_shared<Mesh>(*Box({255, 255, 0, 255}, 1, {}, 0.5f));
    mesh->bones = {{"root", {}, 0}, {"limb", {}, 0}};
    mesh->radius = 4;
    Clip clip{"reach", 1, true, {{"limb", {{0, {{}, {0, 0, 3}}}, {1, {{}, {0, 0, 3}}}}}}};
    Object& figure = Object::Create("figure");
    figure.Add<Animator>(std::make_shared<const std::vector<Clip>>(std::vector{clip}), "reach");
    figure.AddChild("body").Add<Renderer>(MeshRef(mesh), Material{Shader::Unlit});

    graphics->Render();
    const Image image = graphics->Capture();
    if (const std::string path = ShotPath("scene"); !path.empty()) WritePng(image, path);
    const int unit = 14;  // pixels to a unit on the ground, from 10 up
    EXPECT_TRUE(Near(image.At(WIDTH / 2 - 3 * unit, HEIGHT / 2), GRASS, 8));
    EXPECT_TRUE(Near(image.At(WIDTH / 2 + 3 * unit, HEIGHT / 2), {0, 0, 255}, 0)) << "a disabled renderer";
    EXPECT_TRUE(Near(image.At(WIDTH / 2, HEIGHT / 2 - 3 * unit), {255, 255, 0}, 8)) << "the limb, moved up the screen";
    EXPECT_TRUE(Near(image.At(WIDTH / 2, HEIGHT / 2), {0, 0, 255}, 0)) << "not at its rest place";
    EXPECT_TRUE(Near(image.At(4, HEIGHT - 4), {255, 0, 0}, 0)) << "the inset, bottom left, over the main camera";
    Scene::Clear();
}

// Gathering leaves out what no camera can see, before working out its pose: most of a horde is out of view.
TEST(RenderScene, GatheringLeavesOutWhatNoCameraSees) {
    Object::Create("main", {0, 10, 0}, LookRotation({0, -1, 0}, Z_AXIS)).Add<Camera>();
    Camera& inset = Object::Create("inset", {100, 10, 0}, LookRotation({0, -1, 0}, Z_AXIS)).Add<Camera>();
    inset.viewport = {0, 0, 0.25f, 0.25f};
    inset.order = 1;

    auto figureMesh = std::make_shared<Mesh>(*Box({255, 255, 0, 255}, 1));
    figureMesh->bones = {{"root", {}, 0}, {"limb", {}, 0}};
    const MeshRef figure = figureMesh;
    const auto clips = std::make_shared<const std::vector<Clip>>();
    auto unbounded = std::make_shared<Mesh>(*Box(GRASS));
    unbounded->radius = 0;
    struct Case {
        const char* name;
        Vec3 at;
        MeshRef mesh;
        bool gathered;
    };
    const Case cases[] = {
        {"under the main camera", {0, 0, 0}, Box(GRASS), true}, {"under the inset only", {100, 0, 0}, Box(GRASS), true},
        {"between them", {50, 0, 0}, Box(GRASS), false},        {"a figure in view", {2, 0, 0}, figure, true},
        {"a figure out of view", {-50, 0, 0}, figure, false},   {"no bounds to tell by", {-50, 0, 30}, unbounded, true},
    };
    for (const Case& c : cases) {
        Object& object = Object::Create(c.name, c.at);
        object.Add<Renderer>(c.mesh);
        if (c.mesh == figure) object.Add<Animator>(clips);
    }

    SceneFrame frame;
    GatherScene(frame, WIDTH, HEIGHT);
    ASSERT_EQ(frame.views.size(), 2u);
    for (const Case& c : cases) {
        const auto at = [&c](const SceneItem& item) { return Length(Vec3(item.world[3]) - c.at) < 1e-4f; };
        EXPECT_EQ(std::any_of(frame.items.begin(), frame.items.end(), at), c.gathered) << c.name;
    }
    EXPECT_EQ(frame.poses.size(), 2u) << "only the figure in view is posed";
    Scene::Clear();
}
