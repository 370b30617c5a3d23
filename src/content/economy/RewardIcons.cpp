#include "content/economy/RewardIcons.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/kit/MeshBuilder.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/economy/Deliveries.h"
#include "game/ui/Celebrations.h"

namespace Content {
namespace {

constexpr Color GOLD = Rgb(0xFFC933);
constexpr Color GOLD_DARK = Rgb(0xC98A12);
constexpr Color GOLD_LIGHT = Rgb(0xFFE88A);
constexpr Color GEM = Rgb(0xB65CF2);
constexpr Color GEM_DARK = Rgb(0x7A2FB8);
constexpr Color GEM_LIGHT = Rgb(0xE2B8FF);
constexpr Color MANA = Rgb(0x3FA9F5);
constexpr Color MANA_DARK = Rgb(0x1D6FB8);
constexpr Color MANA_LIGHT = Rgb(0xBFE6FF);
constexpr Color PETAL = Rgb(0xFFFDF4);
constexpr Color PETAL_TIP = Rgb(0xFFD6E8);

/// A fat coin that faces along z, with a raised rim and a dollar sign standing out of both faces.
MeshRef CoinMesh() {
    Kit::MeshBuilder b;
    b.PushFrame({.turn = {90, 0, 0}});
    b.SetColor(GOLD_DARK);
    b.Cylinder(0.62f, 0.62f, 0.22f, 14, {.at = {0, -0.11f, 0}});
    b.SetColor(GOLD);
    b.Cylinder(0.5f, 0.5f, 0.26f, 14, {.at = {0, -0.13f, 0}});
    b.PopFrame();
    b.SetColor(GOLD_LIGHT);
    for (const float face : {-1.0f, 1.0f}) {
        const float z = face * 0.15f;
        // An S of three bars and two uprights, with the stroke through it.
        for (const float y : {-0.24f, 0.0f, 0.24f}) b.Box({0.3f, 0.08f, 0.05f}, {.at = {0, y, z}});
        b.Box({0.08f, 0.2f, 0.05f}, {.at = {-0.11f, 0.12f, z}});
        b.Box({0.08f, 0.2f, 0.05f}, {.at = {0.11f, -0.12f, z}});
        b.Box({0.06f, 0.68f, 0.04f}, {.at = {0, 0, z}});
    }
    return b.Finish();
}

/// A cut gem: a flat table on a crown, a girdle, and a pavilion down to a point.
MeshRef GemMesh() {
    Kit::MeshBuilder b;
    b.SetColor(GEM_DARK);
    const std::array<Kit::Ring, 3> pavilion{{{0, -0.55f}, {0.56f, 0.05f}, {0.56f, 0.1f}}};
    b.Lathe(pavilion, 8);
    b.SetColor(GEM);
    const std::array<Kit::Ring, 2> crown{{{0.56f, 0.1f}, {0.32f, 0.38f}}};
    b.Lathe(crown, 8);
    b.SetColor(GEM_LIGHT);
    b.Box({0.12f, 0.04f, 0.3f}, {.at = {-0.14f, 0.4f, 0.02f}, .turn = {0, 0, 20}});
    return b.Finish();
}

/// A drop of mana, round below and drawn to a point above, with a glint.
MeshRef ManaMesh() {
    Kit::MeshBuilder b;
    b.SetColor(MANA_DARK);
    const std::array<Kit::Ring, 3> base{{{0, -0.5f}, {0.3f, -0.42f}, {0.44f, -0.2f}}};
    b.Lathe(base, 10);
    b.SetColor(MANA);
    const std::array<Kit::Ring, 4> top{{{0.44f, -0.2f}, {0.38f, 0.12f}, {0.18f, 0.42f}, {0, 0.68f}}};
    b.Lathe(top, 10);
    b.SetColor(MANA_LIGHT);
    b.Sphere(0.09f, 3, 6, {.at = {-0.16f, 0.08f, 0.33f}, .scale = {1, 1.8f, 0.6f}});
    return b.Finish();
}

/// A daisy in the xy plane, facing +z: eight petals round a golden heart.
MeshRef DaisyMesh() {
    Kit::MeshBuilder b;
    // A burst puts it just in front of the camera, so it is small.
    b.PushFrame({.scale = {0.4f, 0.4f, 0.4f}});
    constexpr int PETALS = 8;
    for (int i = 0; i < PETALS; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / PETALS;
        b.PushFrame({.turn = {0, 0, angle}});
        b.SetColor(PETAL);
        b.Sphere(0.5f, 3, 6, {.at = {0, 0.62f, 0}, .scale = {0.42f, 1, 0.16f}});
        b.SetColor(PETAL_TIP);
        b.Sphere(0.14f, 2, 5, {.at = {0, 1.02f, 0.02f}, .scale = {1, 0.8f, 0.5f}});
        b.PopFrame();
    }
    b.SetColor(GOLD_DARK);
    b.Sphere(0.36f, 3, 8, {.at = {0, 0, 0.04f}, .scale = {1, 1, 0.5f}});
    b.SetColor(GOLD);
    b.Sphere(0.28f, 3, 8, {.at = {0, 0, 0.12f}, .scale = {1, 1, 0.45f}});
    b.PopFrame();
    return b.Finish();
}

/// A gold star in the xy plane, facing +z, with a pale heart: a piece of the burst when something is upgraded.
MeshRef UpgradeStarMesh() {
    Kit::MeshBuilder b;
    b.PushFrame({.scale = {0.45f, 0.45f, 0.45f}});
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / 10;
        const float r = i % 2 == 0 ? 1.0f : 0.45f;
        outline.emplace_back(r * std::sin(a), r * std::cos(a));
    }
    b.SetColor(GOLD_DARK);
    b.Extrude(outline, 0.12f, {.turn = {90, 0, 0}});
    b.SetColor(GOLD);
    b.Extrude(outline, 0.08f, {.at = {0, 0, 0.06f}, .turn = {90, 0, 0}, .scale = {0.8f, 1, 0.8f}});
    b.SetColor(PETAL);
    b.Sphere(0.16f, 2, 6, {.at = {0, 0, 0.12f}, .scale = {1, 1, 0.4f}});
    b.PopFrame();
    return b.Finish();
}

Material Bright() { return {.shader = Shader::Unlit}; }

/// Lit, so that a cut stone's facets and a drop's roundness show.
Material Shaded() { return {}; }

Template IconTemplate(const char* name, const MeshRef& mesh, const Material& material) {
    return Template(name, [mesh, material](Object& icon) { icon.Add<Renderer>(mesh, material); });
}

}  // namespace

void InstallRewardIcons() {
    Passive::aDollar = IconTemplate("Dollar", CoinMesh(), Bright());
    Passive::aGem = IconTemplate("Gem", GemMesh(), Shaded());
    Passive::aMana = IconTemplate("Mana", ManaMesh(), Shaded());
    Passive::daisy = IconTemplate("Daisy", DaisyMesh(), Bright());
    Passive::upgradeStars = IconTemplate("UpgradeStar", UpgradeStarMesh(), Bright());
}

std::vector<Model> RewardIconModels() {
    return {
        {"Dollar", CoinMesh(), nullptr, Bright(), false, true},
        {"Gem", GemMesh(), nullptr, Shaded(), false, true},
        {"Mana", ManaMesh(), nullptr, Shaded(), false, true},
        {"Daisy", DaisyMesh(), nullptr, Bright(), true, true},
        {"UpgradeStar", UpgradeStarMesh(), nullptr, Bright(), true, true},
    };
}

}  // namespace Content
