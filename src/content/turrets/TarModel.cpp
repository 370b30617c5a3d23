// The tar slick: a glossy black pool with bubbles, ringed by stones that grow grander with the level. Placed z-up.
#include <cmath>
#include <string>

#include "content/turrets/Shots.h"
#include "content/turrets/TurretModels.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/defences/turrets/Tar.h"

namespace Content::TurretModelsDetail {
namespace {

using Kit::MeshBuilder;
using TurretParts::Look;

constexpr Color TAR = Rgb(0x1E1A1C);
constexpr Color SHEEN = Rgb(0x4A4452);
constexpr Color ACCENT = Rgb(0xF2C230);  // the warning posts
// The rim uses this too, to turn a stone's index into an outline index, so that stones and pool
// bend together.
constexpr int EDGE = 14;

// Depends on i alone, so pool and rim get the same bumps without sharing any state. The factor
// stays between 0.86 and 1.14; at i = 0 it is 1 + 0 + 0.05 = 1.05.
float Wobble(int i) {
    return 1 + 0.09f * std::sin(static_cast<float>(i) * 2.3f) + 0.05f * std::cos(static_cast<float>(i) * 5.1f);
}

MeshRef Pool() {
    MeshBuilder b;
    TurretParts::BeginZUp(b);
    std::vector<Vec2> outline;
    for (int i = 0; i < EDGE; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / EDGE;
        outline.push_back(Vec2{std::sin(a), std::cos(a)} * (2.5f * Wobble(i)));
    }
    b.SetColor(TAR);
    b.Extrude(outline, 0.1f, {.at = {0, 0.02f, 0}});
    b.SetColor(SHEEN);
    b.Sphere(0.7f, 2, 7, {.at = {-0.6f, 0.08f, 0.5f}, .scale = {1.3f, 0.08f, 0.7f}});
    b.Sphere(0.4f, 2, 6, {.at = {0.9f, 0.08f, -0.6f}, .scale = {1, 0.08f, 0.6f}});
    b.SetColor(Rgb(0x2E2830));
    for (const Vec3& at : {Vec3{0.6f, 0.12f, 0.9f}, Vec3{-1.1f, 0.12f, -0.7f}, Vec3{0.2f, 0.12f, -1.4f}}) {
        b.Sphere(0.18f, 2, 5, {.at = at});
    }
    return b.Finish();
}

MeshRef Rim(int level) {
    const TurretParts::LevelLook& look = Look(level);
    MeshBuilder b;
    TurretParts::BeginZUp(b);
    b.DarkenTowardGround(0.6f, 0.7f);
    // From 8 at level 0 to 18 at level 5. The count has to stay even, or the alternating body and
    // trim colours would put two alike side by side where the ring closes.
    const int stones = 8 + 2 * level;
    for (int i = 0; i < stones; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / static_cast<float>(stones);
        // Integer division picks the outline point at or just before the stone: at level 0, stone
        // 3 of 8 gives 3 * 14 / 8 = 5. The result stays below EDGE, and 2.55 against the pool's
        // 2.5 sets the stones just over its edge.
        const float r = 2.55f * Wobble(i * EDGE / stones);
        b.SetColor(i % 2 == 0 ? look.body : look.trim);
        b.Sphere(0.32f + 0.03f * static_cast<float>(level), 2, 5,
                 {.at = {r * std::sin(a), 0.12f, r * std::cos(a)}, .scale = {1.2f, 0.7f, 1}});
    }
    // Warning posts at the four corners, capped with the level's trim.
    for (int i = 0; i < 4; ++i) {
        const float a = PI / 4 + PI / 2 * static_cast<float>(i);
        const Vec3 at{2.9f * std::sin(a), 0, 2.9f * std::cos(a)};
        b.SetColor(ACCENT);
        b.Cylinder(0.1f, 0.1f, 0.9f, 5, {.at = at});
        b.SetColor(level >= 4 ? look.trim : TurretParts::OUTLINE);
        b.Cone(0.18f, 0.3f, 5, {.at = at + Vec3{0, 0.9f, 0}});
    }
    if (level >= 5) TurretParts::Gem(b, {0, 0.1f, 2.9f}, 0.4f);
    return b.Finish();
}

}  // namespace

Template Tar() {
    std::array<MeshRef, TurretParts::LEVELS> rims;
    for (int v = 0; v < TurretParts::LEVELS; ++v) rims[static_cast<size_t>(v)] = Rim(v);
    return Template("Tar", [pool = Pool(), rims](Object& tar) {
        tar.AddChild("Pool").Add<Renderer>(pool);
        tar.AddChild("Rim").Add<Renderer>(rims[0]);
        // The leading :: is needed, as plain Tar here means the template function. The rim of
        // level 0 is already shown, so the upgrades hold the rims of levels 1 to 5.
        tar.Add<::Tar>().upgradeRims = TurretParts::Upgrades(rims);
    });
}

void TarModels(std::vector<Model>& models) {
    models.push_back({"TarPool", Pool(), nullptr, {}, true, true});
    for (int v = 0; v < TurretParts::LEVELS; ++v) {
        models.push_back({"TarRim" + std::to_string(v), Rim(v), nullptr, {}, true, true});
    }
}

}  // namespace Content::TurretModelsDetail
