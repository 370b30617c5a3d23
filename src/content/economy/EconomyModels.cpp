#include "content/economy/EconomyModels.h"

#include <cmath>
#include <vector>

#include "content/kit/MeshBuilder.h"

namespace Content {
namespace {

using Kit::MeshBuilder;
using Kit::Ring;

constexpr Color OUTLINE = Rgb(0x23201C);
constexpr Color MONEY = Rgb(0xFFC933);
constexpr Color MONEY_DARK = Rgb(0xD89A1C);
constexpr Color MANA = Rgb(0x3FA9F5);
constexpr Color MANA_LIGHT = Rgb(0x9FD8FF);
constexpr Color ENERGY = Rgb(0xB6F03C);
constexpr Color ENERGY_DARK = Rgb(0x6FA81E);
constexpr Color MOLTEN = Rgb(0xFF7A1A);
constexpr Color MOLTEN_HOT = Rgb(0xFFD25A);
constexpr Color GLASS = Rgb(0xA8E8F0);

/// What a level is made of: its body, its trim, and a darker shade for joints and feet.
struct Look {
    Color body, trim, dark;
};

// Wood, stone, iron, steel, gold, crystal.
constexpr std::array<Look, NUMLOOKS> LOOKS{{
    {Rgb(0x9A6A3B), Rgb(0xB9844E), Rgb(0x6E4A28)},
    {Rgb(0xA9A9A0), Rgb(0xC4C4BA), Rgb(0x85857D)},
    {Rgb(0x5C5F66), Rgb(0x7B7E86), Rgb(0x43464C)},
    {Rgb(0x5E7385), Rgb(0x8CA3B5), Rgb(0x435463)},
    {Rgb(0xE8B830), Rgb(0xFFE07A), Rgb(0xB07E14)},
    {Rgb(0x8A6FD0), Rgb(0xB65CF2), Rgb(0x5A3FA0)},
}};

/// Authored y-up; placed objects stand z-up.
void Upright(MeshBuilder& b) { b.PushFrame({.turn = {90, 0, 0}}); }

/// The plinth that every building stands on: grander, and with more on its corners, at each level.
void Plinth(MeshBuilder& b, int level, float half, float height) {
    const Look look = LOOKS[static_cast<size_t>(level)];
    b.SetColor(look.dark);
    b.Box({2 * half + 0.3f, 0.25f, 2 * half + 0.3f}, {.at = {0, 0.125f, 0}});
    b.SetColor(look.body);
    b.Box({2 * half, height, 2 * half}, {.at = {0, 0.25f + height / 2, 0}});
    if (level < 1) return;
    // Corner posts from the second level, crowned more richly as it rises.
    const float post = 0.22f + 0.04f * static_cast<float>(level);
    const float top = 0.25f + height + 0.3f * static_cast<float>(level);
    for (int sx = -1; sx <= 1; sx += 2) {
        for (int sz = -1; sz <= 1; sz += 2) {
            const Vec3 at{static_cast<float>(sx) * half, 0, static_cast<float>(sz) * half};
            b.SetColor(look.trim);
            b.Box({post * 2, top, post * 2}, {.at = at + Vec3{0, top / 2, 0}});
            b.SetColor(level >= 4 ? MONEY : look.dark);
            if (level >= 5) {
                b.SetColor(Rgb(0xE8D8FF));
                b.Cone(post * 1.4f, 1.2f, 5, {.at = at + Vec3{0, top, 0}});
            } else if (level >= 3) {
                b.Cone(post * 1.3f, 0.6f, 4, {.at = at + Vec3{0, top, 0}, .turn = {0, 45, 0}});
            } else {
                b.Box({post * 2.6f, 0.2f, post * 2.6f}, {.at = at + Vec3{0, top + 0.1f, 0}});
            }
        }
    }
}

MeshRef MinterFrame(int level) {
    const Look look = LOOKS[static_cast<size_t>(level)];
    MeshBuilder b;
    b.DarkenTowardGround(1.5f, 0.7f);
    Upright(b);
    const float grow = 0.08f * static_cast<float>(level);
    const float half = 1.9f + grow;
    Plinth(b, level, half, 0.5f);
    // Two posts and a beam hold the stamp; the beam carries a big coin, the minter's mark from above.
    const float height = 4.2f + 0.3f * static_cast<float>(level);
    for (int side = -1; side <= 1; side += 2) {
        b.SetColor(look.body);
        b.Box({0.6f, height, 1.2f}, {.at = {static_cast<float>(side) * (half - 0.5f), 0.75f + height / 2, -0.6f}});
        b.SetColor(look.dark);
        b.Box({0.7f, 0.3f, 1.3f}, {.at = {static_cast<float>(side) * (half - 0.5f), 0.9f, -0.6f}});
    }
    b.SetColor(look.trim);
    b.Box({2 * half, 0.7f, 1.5f}, {.at = {0, 0.75f + height, -0.6f}});
    b.NextSlot();  // the frame above, the coin and the chute below: each takes a tint of its own
    b.SetColor(OUTLINE);
    b.Cylinder(1.15f + grow, 1.15f + grow, 0.15f, 16, {.at = {0, 1.1f + height, -0.6f}});
    b.SetColor(MONEY_DARK);
    b.Cylinder(1.05f + grow, 1.05f + grow, 0.3f, 16, {.at = {0, 1.15f + height, -0.6f}});
    b.SetColor(MONEY);
    b.Cylinder(0.8f + grow, 0.8f + grow, 0.34f, 16, {.at = {0, 1.2f + height, -0.6f}});
    // A chute in front, where the coins come out, and a heap of them.
    b.SetColor(look.dark);
    b.Box({1.4f, 0.5f, 1.2f}, {.at = {0, 1.0f, half + 0.3f}, .turn = {20, 0, 0}});
    b.SetColor(MONEY);
    for (int i = 0; i < 3 + level; ++i) {
        const float a = static_cast<float>(i) * 2.4f;
        b.Cylinder(
            0.3f, 0.3f, 0.1f, 8,
            {.at = {std::cos(a) * 0.5f, 0.3f + 0.1f * static_cast<float>(i % 3), half + 0.9f + std::sin(a) * 0.3f}});
    }
    return b.Finish();
}

MeshRef Stamp() {
    MeshBuilder b;
    Upright(b);
    b.SetColor(Rgb(0x43464C));
    b.Box({1.6f, 0.9f, 1.0f}, {.at = {0, 0, 0}});
    b.NextSlot();
    b.SetColor(Rgb(0x7B7E86));
    b.Cylinder(0.2f, 0.2f, 0.8f, 6, {.at = {0, 0.45f, 0}});
    b.NextSlot();
    b.SetColor(MONEY_DARK);
    b.Box({1.3f, 0.15f, 0.8f}, {.at = {0, -0.5f, 0}});
    b.NextSlot();
    // The insignia plate, which each level repaints.
    b.SetColor(Rgb(0xF4F1E8));
    b.Box({0.7f, 0.5f, 0.08f}, {.at = {0, 0, 0.53f}});
    return b.Finish();
}

MeshRef Tray() {
    MeshBuilder b;
    Upright(b);
    b.SetColor(Rgb(0x6E4A28));
    b.Box({1.8f, 0.2f, 1.4f});
    b.SetColor(MONEY);
    b.Cylinder(0.45f, 0.45f, 0.12f, 10, {.at = {0, 0.1f, 0}});
    return b.Finish();
}

MeshRef SpringBody(int level) {
    const Look look = LOOKS[static_cast<size_t>(level)];
    MeshBuilder b;
    b.DarkenTowardGround(1.2f, 0.7f);
    Upright(b);
    const float r = 1.6f + 0.08f * static_cast<float>(level);
    // A pool of mana in a ring of stones or plates: blue from above, whatever the level.
    b.SetColor(look.dark);
    b.Cylinder(r + 0.5f, r + 0.4f, 0.3f, 12);
    b.SetColor(Rgb(0x1E6FB0));
    b.Cylinder(r, r, 1.1f, 12);
    b.SetColor(MANA);
    b.Cylinder(r - 0.35f, r - 0.35f, 1.16f, 12);
    const int stones = 10 + 2 * level;
    for (int i = 0; i < stones; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / static_cast<float>(stones);
        const float tall = 1.2f + 0.08f * static_cast<float>(level) + 0.12f * static_cast<float>(i % 3);
        b.SetColor(i % 2 ? look.body : look.trim);
        b.Box({0.5f, tall, 6.2832f * (r + 0.25f) / static_cast<float>(stones) + 0.05f},
              {.at = {std::cos(a) * (r + 0.25f), tall / 2, std::sin(a) * (r + 0.25f)}, .turn = {0, -a * 57.3f, 0}});
    }
    // A little arch over it from the third level, and a spire of crystal on the last.
    if (level >= 2) {
        for (int side = -1; side <= 1; side += 2) {
            b.SetColor(look.dark);
            b.Box({0.3f, 3.0f, 0.3f}, {.at = {static_cast<float>(side) * (r + 0.25f), 1.5f, 0}});
        }
        b.SetColor(look.trim);
        b.Box({2 * r + 0.9f, 0.25f, 0.35f}, {.at = {0, 3.1f, 0}});
        b.SetColor(MANA_LIGHT);
        b.Sphere(0.3f, 3, 6, {.at = {0, 2.8f, 0}});
    }
    if (level >= 5) {
        b.SetColor(MANA_LIGHT);
        b.Cone(0.35f, 1.4f, 5, {.at = {0, 3.2f, 0}});
    }
    return b.Finish();
}

MeshRef Swirl() {
    MeshBuilder b;
    Upright(b);
    // Arms of lighter water that the spring turns, bright on the dark pool.
    for (int arm = 0; arm < 3; ++arm) {
        for (int i = 0; i < 5; ++i) {
            const float a = 2.094f * static_cast<float>(arm) + 0.45f * static_cast<float>(i);
            const float d = 0.3f + 0.25f * static_cast<float>(i);
            b.SetColor(i < 2 ? Rgb(0xE6F6FF) : MANA_LIGHT);
            b.Box({0.45f - 0.04f * static_cast<float>(i), 0.06f, 0.22f},
                  {.at = {std::cos(a) * d, 0, std::sin(a) * d}, .turn = {0, -a * 57.3f - 60, 0}});
        }
    }
    b.SetColor(MANA);
    b.Sphere(0.25f, 2, 6, {.at = {0, 0.05f, 0}, .scale = {1, 0.3f, 1}});
    return b.Finish();
}

MeshRef HotPotBody(int level) {
    const Look look = LOOKS[static_cast<size_t>(level)];
    MeshBuilder b;
    b.DarkenTowardGround(1.4f, 0.65f);
    Upright(b);
    const float s = 1 + 0.05f * static_cast<float>(level);
    // A fire pit under a bellied cauldron of molten metal.
    b.SetColor(look.dark);
    b.Cylinder(1.9f * s, 1.8f * s, 0.5f, 8);
    b.SetColor(MOLTEN);
    for (int i = 0; i < 5; ++i) {
        const float a = 1.2566f * static_cast<float>(i);
        b.Cone(0.35f, 0.9f, 4, {.at = {std::cos(a) * 1.3f * s, 0.4f, std::sin(a) * 1.3f * s}});
    }
    const std::vector<Ring> pot{
        {0.9f * s, 0.5f}, {1.6f * s, 1.2f}, {1.75f * s, 2.0f}, {1.5f * s, 2.7f}, {1.6f * s, 2.9f}};
    b.SetColor(Rgb(0x2E2C2A));
    b.Lathe(pot, 10);
    b.SetColor(look.trim);
    b.Cylinder(1.78f * s, 1.78f * s, 0.3f, 10, {.at = {0, 1.85f, 0}});
    b.SetColor(MOLTEN);
    b.Cylinder(1.4f * s, 1.4f * s, 0.06f, 10, {.at = {0, 2.86f, 0}});
    b.SetColor(MOLTEN_HOT);
    b.Sphere(0.45f * s, 2, 6, {.at = {0.3f, 2.92f, -0.2f}, .scale = {1, 0.3f, 1}});
    // Legs, and from the third level a chimney hood above it.
    for (int i = 0; i < 3; ++i) {
        const float a = 2.094f * static_cast<float>(i) + 0.5f;
        b.SetColor(look.body);
        b.Box({0.4f, 1.2f, 0.4f}, {.at = {std::cos(a) * 1.5f * s, 0.6f, std::sin(a) * 1.5f * s}});
    }
    for (int side = -1; side <= 1; side += 2) {
        b.SetColor(look.body);
        b.Box({0.3f, 3.6f + 0.2f * static_cast<float>(level), 0.3f},
              {.at = {static_cast<float>(side) * 2.1f * s, 1.8f + 0.1f * static_cast<float>(level), 0}});
    }
    b.SetColor(look.trim);
    b.Box({4.5f * s, 0.3f, 0.4f}, {.at = {0, 3.7f + 0.2f * static_cast<float>(level), 0}});
    if (level >= 3) {
        b.SetColor(look.dark);
        b.Cylinder(0.5f, 0.35f, 1.2f, 6, {.at = {1.4f * s, 3.8f + 0.2f * static_cast<float>(level), 0}});
    }
    if (level >= 4) {
        b.SetColor(level >= 5 ? Rgb(0xE8D8FF) : MONEY);
        b.Cone(0.3f, 0.8f, 5, {.at = {-2.1f * s, 3.6f + 0.3f * static_cast<float>(level), 0}});
        b.Cone(0.3f, 0.8f, 5, {.at = {2.1f * s, 3.6f + 0.3f * static_cast<float>(level), 0}});
    }
    return b.Finish();
}

MeshRef Lab() {
    const Look look = LOOKS[1];
    MeshBuilder b;
    b.DarkenTowardGround(2.0f, 0.7f);
    Upright(b);
    b.SetColor(look.dark);
    b.Box({5.4f, 0.3f, 4.4f}, {.at = {0, 0.15f, 0}});
    b.SetColor(Rgb(0xE9E2D0));
    b.Box({5, 2.6f, 4}, {.at = {0, 1.6f, 0}});
    b.NextSlot();  // the walls above, the roof and all on it below: each takes a tint of its own
    // A lime roof, the lab's mark from above, with a glass dome and a chimney.
    b.SetColor(ENERGY_DARK);
    b.Box({5.4f, 0.3f, 4.4f}, {.at = {0, 3.05f, 0}});
    b.SetColor(ENERGY);
    b.Box({4.6f, 0.25f, 3.6f}, {.at = {0, 3.3f, 0}});
    b.SetColor(GLASS);
    b.Sphere(1.0f, 3, 8, {.at = {-1.4f, 3.4f, -0.9f}, .scale = {1, 0.8f, 1}});
    b.SetColor(Rgb(0x5C5F66));
    b.Cylinder(0.35f, 0.3f, 1.6f, 6, {.at = {1.8f, 3.3f, -1.3f}});
    // Flasks by the door.
    b.SetColor(Rgb(0x7B7E86));
    b.Box({1.2f, 1.4f, 0.2f}, {.at = {0, 1.0f, 2.05f}});
    const Color flasks[] = {ENERGY, Rgb(0xB65CF2), MANA};
    for (int i = 0; i < 3; ++i) {
        b.SetColor(flasks[i]);
        b.Sphere(0.28f, 2, 6, {.at = {-2 + 0.6f * static_cast<float>(i), 0.6f, 2.3f}});
    }
    return b.Finish();
}

MeshRef Gear(float radius, int teeth) {
    MeshBuilder b;
    Upright(b);
    b.SetColor(Rgb(0xC9A227));
    b.Cylinder(radius, radius, 0.25f, teeth * 2);
    b.SetColor(Rgb(0x8A6A10));
    for (int i = 0; i < teeth; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / static_cast<float>(teeth);
        b.Box({0.25f, 0.25f, 0.3f},
              {.at = {std::cos(a) * radius, 0.12f, std::sin(a) * radius}, .turn = {0, -a * 57.3f, 0}});
    }
    b.SetColor(OUTLINE);
    b.Cylinder(0.15f, 0.15f, 0.35f, 6);
    return b.Finish();
}

MeshRef Rod() {
    MeshBuilder b;
    b.SetColor(Rgb(0x7B7E86));
    b.Box({0.15f, 0.15f, 1.4f}, {.at = {0, 0, 0.7f}});
    return b.Finish();
}

MeshRef Coin(float radius, int stack) {
    MeshBuilder b;
    Upright(b);
    for (int i = 0; i < stack; ++i) {
        b.SetColor(i % 2 ? MONEY : MONEY_DARK);
        b.Cylinder(radius, radius, 0.18f, 12,
                   {.at = {0.08f * static_cast<float>(i % 2), 0.18f * static_cast<float>(i), 0}});
    }
    b.SetColor(Rgb(0xFFF0A0));
    b.Box({radius * 0.5f, 0.04f, radius * 0.9f}, {.at = {0, 0.18f * static_cast<float>(stack), 0}});
    return b.Finish();
}

MeshRef EnergyShell() {
    MeshBuilder b;
    Upright(b);
    b.SetColor(ENERGY);
    b.Sphere(0.6f, 2, 4, {.scale = {1, 1.5f, 1}});
    return b.Finish();
}

MeshRef EnergyCore() {
    // A little larger than the shell's waist, so that its corners glint through the faces as it tumbles.
    MeshBuilder b;
    b.SetColor(Rgb(0xF4FFD0));
    b.Box({0.56f, 0.56f, 0.56f});
    return b.Finish();
}

MeshRef Halo() {
    MeshBuilder b;
    Upright(b);
    b.SetColor(MONEY);
    for (int i = 0; i < 14; ++i) {
        const float a = 6.2832f * static_cast<float>(i) / 14;
        b.Box({0.9f, 0.22f, 0.3f},
              {.at = {std::cos(a) * 2.6f, 0, std::sin(a) * 2.6f}, .turn = {0, -a * 57.3f + 90, 0}});
    }
    return b.Finish();
}

MeshRef Zed() {
    MeshBuilder b;
    // Flat in the plane that faces up once placed, so that it reads from above.
    b.SetColor(Rgb(0xF4F1E8));
    b.Box({1.0f, 0.22f, 0.1f}, {.at = {0, 0.45f, 0}});
    b.Box({1.0f, 0.22f, 0.1f}, {.at = {0, -0.45f, 0}});
    b.Box({1.2f, 0.2f, 0.1f}, {.turn = {0, 0, -42}});
    return b.Finish();
}

}  // namespace

EconomyMeshes MakeEconomyMeshes() {
    EconomyMeshes m;
    for (int level = 0; level < NUMLOOKS; ++level) {
        m.minter[static_cast<size_t>(level)] = MinterFrame(level);
        m.spring[static_cast<size_t>(level)] = SpringBody(level);
        m.hotPot[static_cast<size_t>(level)] = HotPotBody(level);
    }
    m.stamp = Stamp();
    m.tray = Tray();
    m.swirl = Swirl();
    m.lab = Lab();
    m.bigGear = Gear(0.9f, 9);
    m.smallGear = Gear(0.6f, 6);
    m.rod = Rod();
    m.smallCoin = Coin(0.75f, 1);
    m.bigCoin = Coin(0.9f, 3);
    m.energy = EnergyShell();
    m.energyCore = EnergyCore();
    m.halo = Halo();
    m.zed = Zed();
    return m;
}

}  // namespace Content
