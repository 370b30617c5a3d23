// The sniper: a long rifle with a violet scope on a hexagonal stand. The stand is placed z-up; the rifle, y-up, turns
// about its own centre, from which the range is measured.
#include <string>

#include "content/turrets/Shots.h"
#include "content/turrets/TurretModels.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/defences/turrets/Sniper.h"

namespace Content::TurretModelsDetail {
namespace {

using Kit::MeshBuilder;
using TurretParts::Look;

constexpr Color ACCENT = Rgb(0x7E57C2);
constexpr Color GUNMETAL = Rgb(0x33363C);
constexpr float TOP_HEIGHT = 2.1f;

MeshRef Base(int level) {
    const TurretParts::LevelLook& look = Look(level);
    MeshBuilder b;
    TurretParts::BeginZUp(b);
    b.DarkenTowardGround(1.6f, 0.62f);
    TurretParts::Plinth(b, level, 1.15f, 0.55f, 6);
    // A tripod under the swivel.
    b.SetColor(look.dark);
    for (int i = 0; i < 3; ++i) {
        b.Box({0.18f, 1.6f, 0.18f}, {.at = {0, 1.2f, 0}, .turn = {22, 120.0f * static_cast<float>(i), 0}});
    }
    b.SetColor(ACCENT);
    b.Box({0.5f, 0.3f, 0.5f}, {.at = {0, 0.75f, -0.85f}});  // the spotter's crate
    return b.Finish();
}

/// The steel bearing on the tripod that the top swivels on. A part of its own, so that a tint leaves it bare.
MeshRef Swivel() {
    MeshBuilder b;
    TurretParts::BeginZUp(b);
    b.DarkenTowardGround(1.6f, 0.62f);
    b.SetColor(GUNMETAL);
    b.Cylinder(0.32f, 0.26f, 0.5f, 6, {.at = {0, 1.35f, 0}});
    b.SetColor(Rgb(0x23201C));
    b.Cylinder(0.36f, 0.36f, 0.08f, 6, {.at = {0, 1.82f, 0}});
    return b.Finish();
}

/// Centred on the swivel, looking along +z.
MeshRef Top(int level) {
    const TurretParts::LevelLook& look = Look(level);
    const float length = 2.8f + 0.25f * static_cast<float>(level);
    MeshBuilder b;
    b.SetColor(look.body);
    b.Box({0.75f, 0.55f, 1.5f}, {.at = {0, 0, -0.2f}});  // the receiver
    b.SetColor(level >= 4 ? look.trim : Rgb(0x7A4E2A));
    b.Box({0.4f, 0.55f, 1.1f}, {.at = {0, -0.1f, -1.3f}, .turn = {-8, 0, 0}});  // the stock
    b.SetColor(GUNMETAL);
    b.Cylinder(0.16f, 0.12f, length, 6, {.at = {0, 0.05f, 0.3f}, .turn = {90, 0, 0}});
    b.SetColor(Rgb(0x23201C));
    b.Cylinder(0.25f, 0.25f, 0.45f, 6, {.at = {0, 0.05f, 0.3f + length - 0.4f}, .turn = {90, 0, 0}});  // muzzle brake
    // The scope: the one violet thing seen from above.
    b.SetColor(ACCENT);
    b.Cylinder(0.2f, 0.2f, 1.2f, 6, {.at = {0, 0.45f, -0.75f}, .turn = {90, 0, 0}});
    b.Cylinder(0.26f, 0.26f, 0.2f, 6, {.at = {0, 0.45f, 0.35f}, .turn = {90, 0, 0}});
    b.SetColor(look.trim);
    b.Box({0.7f, 0.12f, 0.3f}, {.at = {0, 0.2f, 0.9f}});  // bipod mount
    if (level >= 2) TurretParts::Studs(b, look.dark, 0.32f, -0.1f, 4, 0.1f);
    if (level >= 5) TurretParts::Gem(b, {0, 0.65f, -0.7f}, 0.35f);
    return b.Finish();
}

}  // namespace

Template Sniper() {
    return Template("Sniper", [bases = TurretParts::ByLevel(Base), tops = TurretParts::ByLevel(Top), swivel = Swivel(),
                               flash = Shots::MuzzleFlash(Rgb(0xFFE08A))](Object& sniper) {
        Object& base = sniper.AddChild("Base");
        base.Add<Renderer>(bases[0], Kit::SlotMaterials(*bases[0]));
        base.AddChild("Swivel").Add<Renderer>(swivel);
        sniper.AddChild("Top", TurretParts::ZUp({0, TOP_HEIGHT, 0}), Euler(90, 0, 0)).Add<Renderer>(tops[0]);
        ::Sniper& script = sniper.Add<::Sniper>();
        script.upgradeTemplates = TurretParts::Upgrades(bases);
        script.upgradeCannons = TurretParts::Upgrades(tops);
        script.muzzleFlash = flash;
    });
}

void SniperModels(std::vector<Model>& models) {
    for (int v = 0; v < TurretParts::LEVELS; ++v) {
        models.push_back({"SniperBase" + std::to_string(v), Base(v), nullptr, {}, true, true});
        models.push_back({"SniperTop" + std::to_string(v), Top(v), nullptr, {}, false, true});
    }
    models.push_back({"SniperSwivel", Swivel(), nullptr, {}, true, true});
}

}  // namespace Content::TurretModelsDetail
