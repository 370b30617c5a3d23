#include "content/defences/WallModels.h"

#include <array>
#include <cmath>

#include "content/kit/MeshBuilder.h"

namespace Content {
namespace {

// A segment is built along x, centred on its origin, facing +z (into the base). Each runs a little past its ends so
// that neighbours meet without a gap, and corners close.
constexpr float HALF = 7.2f + 0.8f;
constexpr float THICK = 1.6f;

constexpr Color WOOD = Rgb(0x9A6A3B);
constexpr Color WOOD_DARK = Rgb(0x6E4A28);
constexpr Color WOOD_LIGHT = Rgb(0xB9844E);
constexpr Color STONE = Rgb(0xA9A9A0);
constexpr Color STONE_DARK = Rgb(0x8A8A82);
constexpr Color STONE_LIGHT = Rgb(0xC4C4BA);
constexpr Color IRON = Rgb(0x5C5F66);
constexpr Color IRON_DARK = Rgb(0x43464C);
constexpr Color RIVET = Rgb(0x7B7E86);
constexpr Color STEEL = Rgb(0x5E7385);
constexpr Color STEEL_LIGHT = Rgb(0x8CA3B5);
constexpr Color STEEL_DARK = Rgb(0x435463);
constexpr Color MARBLE = Rgb(0xEEE8DA);
constexpr Color MARBLE_SHADE = Rgb(0xD8D0BE);
constexpr Color GOLD = Rgb(0xFFC933);
constexpr Color GOLD_DARK = Rgb(0xD89A1C);
constexpr Color CRYSTAL_BASE = Rgb(0x6A4FB0);
constexpr Color CRYSTAL = Rgb(0xB65CF2);
constexpr Color CRYSTAL_ICE = Rgb(0x7FE6FF);
constexpr Color CRYSTAL_WHITE = Rgb(0xE8D8FF);
constexpr Color EARTH = Rgb(0xB08A57);
constexpr Color EARTH_DARK = Rgb(0x8E6C40);
constexpr Color FLAG = Rgb(0xE3262B);

/// The same colour, a shade lighter or darker, so that repeated pieces do not look stamped out.
Color Vary(Color colour, int i, float amount = 0.06f) {
    const float f = 1 + amount * static_cast<float>((i * 7919) % 5 - 2) / 2;
    return {colour.r * f, colour.g * f, colour.b * f, colour.a};
}

// Every wall model has two material slots: first the wire along its inner top edge, which the electric fence
// lights, then the body.

void Wire(Kit::MeshBuilder& b, float y) {
    b.SetColor(Rgb(0x2A2A2E));
    b.Box({2 * HALF, 0.12f, 0.12f}, {.at = {0, y, THICK / 2 + 0.1f}});
}

MeshRef Stakes() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(1.2f, 0.75f);
    Wire(b, 0.78f);
    b.NextSlot();
    // Surveyor's stakes with a worn strip between them and red and white tape strung along them: where the wall
    // will stand, plain to see from high above.
    constexpr float TAPE = 2 * HALF - 1.6f;
    constexpr int PIECES = 8;
    for (int i = 0; i < PIECES; ++i) {
        b.SetColor(i % 2 ? Rgb(0xF4F1EA) : FLAG);
        b.Box({TAPE / PIECES, 0.05f, 0.16f},
              {.at = {-TAPE / 2 + TAPE * (static_cast<float>(i) + 0.5f) / PIECES, 0.8f, 0}});
    }
    b.SetColor(EARTH_DARK);
    b.Box({2 * HALF - 1.0f, 0.04f, 1.3f}, {.at = {0, 0.02f, 0}});
    for (int i = 0; i < 4; ++i) {
        const float x = -HALF + 0.8f + static_cast<float>(i) * (2 * HALF - 1.6f) / 3;
        b.SetColor(Vary(WOOD, i));
        b.Box({0.22f, 1.0f, 0.22f}, {.at = {x, 0.5f, 0}});
        b.SetColor(Rgb(0xF4F1EA));
        b.Box({0.26f, 0.12f, 0.26f}, {.at = {x, 1.04f, 0}});  // a painted top
        b.SetColor(FLAG);
        b.Box({0.05f, 0.3f, 0.5f}, {.at = {x, 0.86f, 0.26f}});
    }
    return b.Finish();
}

MeshRef Palisade() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(4.5f, 0.62f);
    Wire(b, 3.9f);
    b.NextSlot();
    // Two cross rails hold the logs together on the inside.
    b.SetColor(WOOD_DARK);
    for (float y : {1.3f, 3.4f}) b.Box({2 * HALF, 0.35f, 0.3f}, {.at = {0, y, 0.55f}});
    constexpr int LOGS = 22;
    for (int i = 0; i < LOGS; ++i) {
        const float x = -HALF + (static_cast<float>(i) + 0.5f) * 2 * HALF / LOGS;
        const float height = 4.1f + 0.35f * static_cast<float>((i * 5) % 3);
        b.SetColor(Vary(i % 2 ? WOOD : WOOD_LIGHT, i));
        b.Cylinder(0.4f, 0.37f, height, 6, {.at = {x, 0, 0}, .turn = {0, 15.0f * static_cast<float>(i % 3), 0}});
        b.SetColor(WOOD_LIGHT);
        b.Cone(0.37f, 0.75f, 6, {.at = {x, height, 0}});
    }
    return b.Finish();
}

void Crenels(Kit::MeshBuilder& b, float top, float depth, Color colour, int count) {
    for (int i = 0; i < count; ++i) {
        const float x = -HALF + 0.9f + static_cast<float>(i) * (2 * HALF - 1.8f) / static_cast<float>(count - 1);
        b.SetColor(Vary(colour, i));
        b.Box({1.1f, 0.8f, depth}, {.at = {x, top + 0.4f, 0}});
    }
}

/// Courses of blocks, each course shifted by half a block.
void Courses(Kit::MeshBuilder& b, float bottom, float top, float depth, Color colour, int perCourse) {
    const int courses = 3;
    const float courseHeight = (top - bottom) / courses;
    for (int c = 0; c < courses; ++c) {
        const float blockLength = 2 * HALF / static_cast<float>(perCourse);
        const float shift = c % 2 ? blockLength / 2 : 0;
        for (int k = 0; k < perCourse + (c % 2); ++k) {
            const float start = std::max(-HALF, -HALF - shift + static_cast<float>(k) * blockLength);
            const float end = std::min(HALF, start + blockLength - (c % 2 && k == 0 ? shift : 0));
            if (end - start < 0.1f) continue;
            b.SetColor(Vary(colour, c * 11 + k, 0.1f));
            b.Box({end - start - 0.06f, courseHeight - 0.06f, depth},
                  {.at = {(start + end) / 2, bottom + courseHeight * (static_cast<float>(c) + 0.5f), 0}});
        }
    }
}

MeshRef StoneWall() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(4.5f, 0.62f);
    Wire(b, 4.3f);
    b.NextSlot();
    b.SetColor(STONE_LIGHT);
    b.Box({2 * HALF, 0.3f, THICK + 0.3f}, {.at = {0, 4.15f, 0}});
    b.SetColor(STONE_DARK);
    b.Box({2 * HALF, 0.5f, THICK + 0.6f}, {.at = {0, 0.25f, 0}});
    Courses(b, 0.5f, 4.0f, THICK, STONE, 6);
    Crenels(b, 4.3f, THICK + 0.1f, STONE, 7);
    return b.Finish();
}

MeshRef IronWall() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(4.8f, 0.62f);
    Wire(b, 4.68f);
    b.NextSlot();
    b.SetColor(IRON_DARK);
    b.Box({2 * HALF, 0.35f, THICK + 0.4f}, {.at = {0, 4.5f, 0}});
    b.SetColor(STONE_DARK);
    b.Box({2 * HALF, 0.6f, THICK + 0.7f}, {.at = {0, 0.3f, 0}});
    Courses(b, 0.6f, 2.4f, THICK, STONE, 5);
    // Riveted plates over the upper half, each a shade apart.
    for (int k = 0; k < 6; ++k) {
        const float x = -HALF + (static_cast<float>(k) + 0.5f) * 2 * HALF / 6;
        b.SetColor(Vary(IRON, k, 0.12f));
        b.Box({2 * HALF / 6 - 0.1f, 2.0f, THICK + 0.16f}, {.at = {x, 3.4f, 0}});
        b.SetColor(RIVET);
        for (float dx : {-0.9f, 0.9f}) {
            for (float y : {2.7f, 4.1f}) b.Box({0.2f, 0.2f, THICK + 0.3f}, {.at = {x + dx, y, 0}});
        }
    }
    // Iron spikes along the top.
    b.SetColor(IRON_DARK);
    for (int i = 0; i < 12; ++i) {
        const float x = -HALF + 0.6f + static_cast<float>(i) * (2 * HALF - 1.2f) / 11;
        b.Cone(0.2f, 0.9f, 4, {.at = {x, 4.65f, 0}});
    }
    return b.Finish();
}

MeshRef SteelWall() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(5.0f, 0.62f);
    Wire(b, 5.1f);
    b.NextSlot();
    b.SetColor(STEEL_LIGHT);
    b.Box({2 * HALF, 0.4f, THICK + 0.8f}, {.at = {0, 4.9f, 0}});
    b.SetColor(STEEL_DARK);
    b.Box({2 * HALF, 0.7f, THICK + 0.8f}, {.at = {0, 0.35f, 0}});
    // Panels between ribs, and a walkway of chequered plate on top.
    for (int k = 0; k < 5; ++k) {
        const float x = -HALF + (static_cast<float>(k) + 0.5f) * 2 * HALF / 5;
        b.SetColor(Vary(STEEL, k, 0.08f));
        b.Box({2 * HALF / 5 - 0.3f, 4.0f, THICK}, {.at = {x, 2.7f, 0}});
        b.SetColor(STEEL_DARK);
        b.Box({0.45f, 4.3f, THICK + 0.5f}, {.at = {x - HALF / 5, 2.85f, 0}});
        b.SetColor(STEEL_LIGHT);
        b.Box({2 * HALF / 5 - 0.8f, 0.25f, THICK + 0.1f}, {.at = {x, 2.6f, 0}});
    }
    // Blades along the top, raked outward.
    b.SetColor(STEEL_LIGHT);
    for (int i = 0; i < 10; ++i) {
        const float x = -HALF + 0.8f + static_cast<float>(i) * (2 * HALF - 1.6f) / 9;
        b.Box({0.12f, 1.1f, 0.7f}, {.at = {x, 5.5f, -0.5f}, .turn = {-25, 0, 0}});
    }
    return b.Finish();
}

MeshRef GoldWall() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(5.2f, 0.66f);
    Wire(b, 4.78f);
    b.NextSlot();
    b.SetColor(GOLD);
    b.Box({2 * HALF, 0.35f, THICK + 0.6f}, {.at = {0, 4.6f, 0}});
    b.SetColor(GOLD_DARK);
    b.Box({2 * HALF, 0.5f, THICK + 0.9f}, {.at = {0, 0.25f, 0}});
    Courses(b, 0.5f, 4.45f, THICK, MARBLE, 4);
    // Gilded merlons with golden orbs, and pilasters with golden capitals.
    for (int i = 0; i < 6; ++i) {
        const float x = -HALF + 1.2f + static_cast<float>(i) * (2 * HALF - 2.4f) / 5;
        b.SetColor(MARBLE_SHADE);
        b.Box({1.3f, 1.0f, THICK + 0.3f}, {.at = {x, 5.25f, 0}});
        b.SetColor(GOLD);
        b.Box({1.5f, 0.2f, THICK + 0.5f}, {.at = {x, 5.8f, 0}});
        b.Sphere(0.35f, 3, 6, {.at = {x, 6.2f, 0}});
        b.SetColor(MARBLE);
        b.Box({0.7f, 4.0f, THICK + 0.4f}, {.at = {x, 2.4f, 0}});
        b.SetColor(GOLD_DARK);
        b.Box({0.9f, 0.3f, THICK + 0.6f}, {.at = {x, 4.2f, 0}});
    }
    return b.Finish();
}

MeshRef CrystalWall() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(5.5f, 0.7f);
    Wire(b, 4.7f);
    b.NextSlot();
    b.SetColor(CRYSTAL_ICE);
    b.Box({2 * HALF, 0.3f, THICK + 0.5f}, {.at = {0, 4.55f, 0}});
    b.SetColor(CRYSTAL_BASE);
    b.Box({2 * HALF, 0.8f, THICK + 1.0f}, {.at = {0, 0.4f, 0}});
    Courses(b, 0.8f, 4.4f, THICK, Rgb(0x9C82E0), 5);
    // Clusters of prisms, tall in the middle of each, tilted apart.
    for (int i = 0; i < 7; ++i) {
        const float x = -HALF + 1.0f + static_cast<float>(i) * (2 * HALF - 2.0f) / 6;
        const float tall = 2.2f + 0.6f * static_cast<float>((i * 3) % 4);
        b.SetColor(i % 2 ? CRYSTAL : CRYSTAL_ICE);
        b.Cylinder(0.45f, 0.0f, tall, 5, {.at = {x, 4.6f, 0}});
        b.SetColor(CRYSTAL_WHITE);
        b.Cylinder(0.28f, 0.0f, tall * 0.6f, 4, {.at = {x + 0.55f, 4.6f, 0.2f}, .turn = {0, 0, -22}});
        b.SetColor(CRYSTAL);
        b.Cylinder(0.25f, 0.0f, tall * 0.5f, 4, {.at = {x - 0.5f, 4.6f, -0.2f}, .turn = {0, 0, 24}});
    }
    return b.Finish();
}

MeshRef Rubble() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(1.5f, 0.6f);
    Wire(b, 0.2f);
    b.NextSlot();
    b.SetColor(STONE_DARK);
    b.Box({1.0f, 0.5f, 0.6f}, {.at = {-HALF + 1, 0.6f, 0}});
    // Stumps of the wall at both ends and a spill of blocks and splinters through the breach.
    b.SetColor(STONE);
    b.Box({2.0f, 1.6f, THICK}, {.at = {-HALF + 1.4f, 0.8f, 0}, .turn = {0, 0, 4}});
    b.Box({1.8f, 1.1f, THICK}, {.at = {HALF - 1.3f, 0.55f, 0}, .turn = {0, 0, -6}});
    for (int i = 0; i < 12; ++i) {
        const float x = -HALF + 2.6f + static_cast<float>(i) * (2 * HALF - 5.2f) / 11;
        const float z = 0.9f * std::sin(static_cast<float>(i) * 2.3f);
        b.SetColor(Vary(i % 3 ? STONE : STONE_DARK, i, 0.15f));
        const float size = 0.5f + 0.25f * static_cast<float>(i % 3);
        b.Box(
            {size, size * 0.7f, size},
            {.at = {x, size * 0.3f, z}, .turn = {static_cast<float>(i * 37 % 40), static_cast<float>(i * 53 % 90), 0}});
    }
    b.SetColor(WOOD_DARK);
    b.Box({2.4f, 0.2f, 0.3f}, {.at = {-1.5f, 0.25f, 0.6f}, .turn = {0, 30, 8}});
    b.Box({1.8f, 0.2f, 0.3f}, {.at = {2.0f, 0.2f, -0.5f}, .turn = {0, -50, -6}});
    b.SetColor(EARTH);
    b.Box({2 * HALF - 2, 0.08f, THICK + 1.2f}, {.at = {0, 0.04f, 0}});
    return b.Finish();
}

// Buttresses are modelled z-up: +y leans against the wall, x runs along it. The base of the slope rests on the
// ground, and the top reaches the wall's walkway.
void ButtressBody(Kit::MeshBuilder& b, Color body, Color edge, float height, float width) {
    // A stepped slope, each step a block narrowing toward the top.
    const int steps = 4;
    for (int s = 0; s < steps; ++s) {
        const float t = static_cast<float>(s) / steps;
        const float depth = 3.0f * (1 - t);
        const float h = height / steps;
        b.SetColor(Vary(body, s, 0.1f));
        b.Box({width * (1 - 0.12f * t), depth, h}, {.at = {0, 0.9f - depth / 2, h * (static_cast<float>(s) + 0.5f)}});
    }
    b.SetColor(edge);
    b.Box({width + 0.25f, 0.4f, 0.35f}, {.at = {0, 0.75f, height + 0.1f}});
}

MeshRef Buttress(int level) {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(3.0f, 0.65f);
    struct Look {
        Color body, edge;
    };
    constexpr std::array<Look, 6> LOOKS{{{WOOD, WOOD_DARK},
                                         {STONE, STONE_LIGHT},
                                         {IRON, RIVET},
                                         {STEEL, STEEL_LIGHT},
                                         {MARBLE, GOLD},
                                         {CRYSTAL_BASE, CRYSTAL_ICE}}};
    const Look look = LOOKS[static_cast<size_t>(level)];
    ButtressBody(b, look.body, look.edge, 3.4f + 0.25f * static_cast<float>(level),
                 2.4f + 0.1f * static_cast<float>(level));
    if (level >= 4) {
        b.SetColor(level == 4 ? GOLD : CRYSTAL);
        b.Sphere(0.38f, 3, 6, {.at = {0, 0.75f, 4.5f + 0.25f * static_cast<float>(level)}});
    }
    return b.Finish();
}

MeshRef BrokenButtress() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(1.5f, 0.65f);
    b.SetColor(STONE_DARK);
    b.Box({2.2f, 2.2f, 0.8f}, {.at = {0, -0.2f, 0.4f}, .turn = {0, 0, 8}});
    b.SetColor(STONE);
    b.Box({0.9f, 0.8f, 0.6f}, {.at = {0.9f, -1.4f, 0.3f}, .turn = {20, 0, 30}});
    b.Box({0.7f, 0.6f, 0.5f}, {.at = {-1.0f, -1.6f, 0.25f}, .turn = {0, 15, -25}});
    return b.Finish();
}

}  // namespace

std::vector<MeshRef> WallMeshes() {
    return {Stakes(), Palisade(), StoneWall(), IronWall(), SteelWall(), GoldWall(), CrystalWall()};
}

MeshRef BrokenWallMesh() { return Rubble(); }

std::array<MeshRef, 6> ButtressMeshes() {
    std::array<MeshRef, 6> meshes;
    for (int level = 0; level < 6; ++level) meshes[static_cast<size_t>(level)] = Buttress(level);
    return meshes;
}

MeshRef BrokenButtressMesh() { return BrokenButtress(); }

MeshRef WallShadowMesh() {
    // A dark band that the sun throws inward from the wall: modelled z-up, x along the wall, +y into the base.
    Kit::MeshBuilder b;
    const float half = HALF - 0.4f;
    const std::array<Color, 3> near{Color{0, 0, 0, 0.38f}, Color{0, 0, 0, 0.38f}, Color{0, 0, 0, 0.0f}};
    // Just above the ground, which would otherwise hide it.
    constexpr float LIFT = 0.05f;
    const Vec3 a{-half, 0.8f, LIFT}, c{half, 0.8f, LIFT}, d{half, 4.2f, LIFT}, e{-half, 4.2f, LIFT};
    b.Triangle(a, c, d, Z_AXIS, {near[0], near[1], near[2]});
    b.Triangle(a, d, e, Z_AXIS, {near[0], near[2], near[2]});
    return b.Finish();
}

}  // namespace Content
