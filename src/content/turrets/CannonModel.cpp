// The air cannon: a teal horn with a fan behind it on a square stand. The stand is placed z-up; the horn, y-up,
// turns about its centre 1.8 above the ground.
#include <cmath>
#include <string>

#include "content/turrets/Shots.h"
#include "content/turrets/TurretModels.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/defences/turrets/Cannon.h"

namespace Content::TurretModelsDetail {
namespace {

using Kit::MeshBuilder;
using TurretParts::Look;

constexpr Color ACCENT = Rgb(0x25A18E);
constexpr float TOP_HEIGHT = 1.8f;

MeshRef Base(int level) {
    const TurretParts::LevelLook& look = Look(level);
    MeshBuilder b;
    TurretParts::BeginZUp(b);
    b.DarkenTowardGround(1.5f, 0.62f);
    // Only the four-sided plinth is turned by 45 degrees. Popping the frame before the column and
    // the yoke keeps those square to the axes.
    b.PushFrame({.turn = {0, 45, 0}});
    TurretParts::Plinth(b, level, 1.8f, 0.6f, 4);
    b.PopFrame();
    b.SetColor(look.dark);
    b.Cylinder(0.9f, 0.7f, 0.6f, 8, {.at = {0, 0.7f, 0}});
    b.SetColor(ACCENT);
    for (float side : {-1.0f, 1.0f}) b.Box({0.25f, 1.1f, 0.9f}, {.at = {side * 0.95f, 1.1f, 0}});  // the yoke
    return b.Finish();
}

/// Centred on the pivot, blowing along +z.
MeshRef Top(int level) {
    const TurretParts::LevelLook& look = Look(level);
    // The mouth grows with the level, from 1.0 at level 0 to 1.4 at level 5. The lip further down
    // is sized from it, so the two stay together.
    const float mouth = 1.0f + 0.08f * static_cast<float>(level);
    MeshBuilder b;
    // The horn, widening to its mouth.
    const Kit::Ring horn[] = {{0.55f, -1.4f}, {0.5f, -0.4f}, {0.45f, 0.6f},
                              {0.7f, 1.5f},   {mouth, 2.0f}, {mouth * 0.9f, 2.05f}};
    b.SetColor(look.body);
    // Each ring is a radius and a place along the lathe's y axis. The turn lays that axis along
    // +z, so the last rings form the mouth in front.
    b.Lathe(horn, 10, {.turn = {90, 0, 0}});
    b.SetColor(ACCENT);
    b.Cylinder(0.58f, 0.58f, 0.3f, 10, {.at = {0, 0, 0.1f}, .turn = {90, 0, 0}});
    b.Cylinder(mouth * 1.04f, mouth * 1.04f, 0.16f, 10, {.at = {0, 0, 1.85f}, .turn = {90, 0, 0}});
    // The fan housing and its blades, behind.
    b.SetColor(look.dark);
    // Cylinders rise from their base, so this one runs from z = -1.9 to -1.4, where the horn
    // begins.
    b.Cylinder(0.85f, 0.85f, 0.5f, 10, {.at = {0, 0, -1.9f}, .turn = {90, 0, 0}});
    b.SetColor(look.trim);
    // Each bar crosses the hub, so four bars at 45-degree steps show as eight blades. Their reach
    // of 0.7 stays within the housing's 0.85.
    for (int i = 0; i < 4; ++i) {
        b.Box({0.22f, 1.4f, 0.06f}, {.at = {0, 0, -1.98f}, .turn = {0, 0, 45.0f * static_cast<float>(i)}});
    }
    if (level >= 2) TurretParts::Studs(b, look.dark, 0.55f, 0, 6, 0.12f);
    if (level >= 5) TurretParts::Gem(b, {0, 0.6f, -1.0f}, 0.4f);
    return b.Finish();
}

}  // namespace

Template Cannon() {
    return Template("Cannon", [bases = TurretParts::ByLevel(Base), tops = TurretParts::ByLevel(Top),
                               wind = Shots::Wind(), flash = Shots::MuzzleFlash(Rgb(0xCFF6FF))](Object& cannon) {
        cannon.AddChild("Base").Add<Renderer>(bases[0]);
        // The base mesh is already z-up, but the horn is built y-up, so its child takes the
        // quarter turn and a converted position.
        cannon.AddChild("Top", TurretParts::ZUp({0, TOP_HEIGHT, 0}), Euler(90, 0, 0)).Add<Renderer>(tops[0]);
        ::Cannon& script = cannon.Add<::Cannon>();
        script.upgradeTemplates = TurretParts::Upgrades(bases);
        script.upgradeCannons = TurretParts::Upgrades(tops);
        script.aWind = wind;
        script.muzzleFlash = flash;
    });
}

void CannonModels(std::vector<Model>& models) {
    for (int v = 0; v < TurretParts::LEVELS; ++v) {
        // The first flag is true for the base, built z-up, and false for the y-up horn.
        models.push_back({"CannonBase" + std::to_string(v), Base(v), nullptr, {}, true, true});
        models.push_back({"CannonTop" + std::to_string(v), Top(v), nullptr, {}, false, true});
    }
}

}  // namespace Content::TurretModelsDetail
