// The machine gun: a squat turret with twin rotary barrels and a red crest, y-up, turning whole on its round plinth.
#include <string>

#include "content/kit/Shadow.h"
#include "content/turrets/Shots.h"
#include "content/turrets/TurretModels.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Rotations.h"
#include "game/defences/turrets/MachineGun.h"

namespace Content::TurretModelsDetail {
namespace {

using Kit::MeshBuilder;
using TurretParts::Look;

constexpr Color ACCENT = Rgb(0xD9412B);
constexpr Color BRASS = Rgb(0xC89B3C);
constexpr Color GUNMETAL = Rgb(0x3B3F45);
// The barrels mirror each other in x. Their roots at z = 0.55 sit 0.05 inside the housing, whose
// front face is at -0.05 + 0.65 = 0.6, so no gap shows.
constexpr Vec3 BARREL1{0.42f, 1.62f, 0.55f};
constexpr Vec3 BARREL2{-0.42f, 1.62f, 0.55f};

// Holds what turns with the gun except the barrels, which are separate children so that each can
// spin on its own axis. It is built y-up, hence no BeginZUp here.
MeshRef Body(int level) {
    const TurretParts::LevelLook& look = Look(level);
    MeshBuilder b;
    b.DarkenTowardGround(1.6f, 0.62f);
    b.SetColor(look.dark);
    b.Cylinder(0.85f, 0.75f, 0.45f, 8, {.at = {0, 0.8f, 0}});
    // The housing, with the crest that reads from above.
    b.SetColor(look.body);
    b.Box({1.5f, 0.75f, 1.3f}, {.at = {0, 1.6f, -0.05f}});
    b.SetColor(ACCENT);
    // Slightly larger than the housing, 1.56 by 1.36 against 1.5 by 1.3, so its sides stand 0.03
    // proud and share no plane with the housing's.
    b.Box({1.56f, 0.14f, 1.36f}, {.at = {0, 1.94f, -0.05f}});
    b.Box({0.5f, 0.2f, 1.0f}, {.at = {0, 2.1f, -0.15f}});
    b.SetColor(look.trim);
    b.Box({0.3f, 0.35f, 0.5f}, {.at = {0.95f, 1.5f, -0.2f}});  // ammunition box
    b.SetColor(BRASS);
    b.Box({0.32f, 0.12f, 0.12f}, {.at = {0.62f, 1.5f, 0.2f}, .turn = {0, 0, 30}});  // the belt
    if (level >= 3) {
        // An armoured shield in front of the barrels' roots.
        b.SetColor(look.trim);
        b.Box({1.7f, 0.6f, 0.12f}, {.at = {0, 1.5f, 0.62f}, .turn = {-12, 0, 0}});
    }
    if (level >= 5) TurretParts::Gem(b, {0, 2.2f, -0.4f}, 0.5f);
    return b.Finish();
}

// Kept apart from the body because it stays still while the body turns. Both darken toward the
// ground with the same values, so their shading agrees where they meet.
MeshRef Plinth(int level) {
    MeshBuilder b;
    b.DarkenTowardGround(1.6f, 0.62f);
    TurretParts::Plinth(b, level, 1.3f, 0.7f, 10);
    return b.Finish();
}

/// Along its own +y: the barrel's spin axis.
MeshRef Barrel() {
    MeshBuilder b;
    b.SetColor(GUNMETAL);
    b.Cylinder(0.2f, 0.2f, 0.22f, 8);
    // Three tubes at 0, 120 and 240 degrees, set off the axis, which makes the spin visible. Their
    // outer edge, 0.11 + 0.07 = 0.18, lies within the 0.2 of the root and the clamp.
    for (int i = 0; i < 3; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / 3;
        b.Cylinder(0.07f, 0.07f, 1.5f, 5, {.at = {0.11f * std::sin(a), 0.1f, 0.11f * std::cos(a)}});
    }
    b.SetColor(Rgb(0x23201C));
    b.Cylinder(0.2f, 0.2f, 0.12f, 8, {.at = {0, 1.2f, 0}});
    b.Cylinder(0.17f, 0.17f, 0.1f, 8, {.at = {0, 1.52f, 0}});
    return b.Finish();
}

std::array<MeshRef, TurretParts::LEVELS> Bodies() {
    std::array<MeshRef, TurretParts::LEVELS> bodies;
    for (int v = 0; v < TurretParts::LEVELS; ++v) bodies[static_cast<size_t>(v)] = Body(v);
    return bodies;
}

std::array<MeshRef, TurretParts::LEVELS> Plinths() {
    std::array<MeshRef, TurretParts::LEVELS> plinths;
    for (int v = 0; v < TurretParts::LEVELS; ++v) plinths[static_cast<size_t>(v)] = Plinth(v);
    return plinths;
}

}  // namespace

Template MachineGun() {
    std::array<Template, TurretParts::LEVELS> bullets;
    for (int v = 0; v < TurretParts::LEVELS; ++v) bullets[static_cast<size_t>(v)] = Shots::Bullet(v);
    const Template flash = Shots::MuzzleFlash(Rgb(0xFFB030));
    return Template("MachineGun", [bodies = Bodies(), plinths = Plinths(), barrel = Barrel(), bullets, flash,
                                   shadow = Kit::BlobShadowMesh(1.6f, 0.5f)](Object& gun) {
        gun.AddChild("Plinth").Add<Renderer>(plinths[0], Kit::SlotMaterials(*plinths[0]));
        // Turning this child carries the body and both barrels round together, while the plinth
        // and the shadow, hung on the gun itself, stay put.
        Object& turning = gun.AddChild("Turning");
        turning.AddChild("Body").Add<Renderer>(bodies[0]);
        for (const auto& [name, at] : {std::pair{"Barrel1", BARREL1}, std::pair{"Barrel2", BARREL2}}) {
            // The quarter turn lays the barrel's +y along +z, so it points forward and still spins
            // about its own y.
            turning.AddChild(name, at, Euler(90, 0, 0)).Add<Renderer>(barrel);
        }
        Material decal;
        decal.shader = Shader::UnlitTransparent;
        // Lifted 0.03 so that it does not fight with the ground for depth.
        gun.AddChild("Shadow", {-0.35f, 0.03f, -0.35f}, Passive::MAXROT).Add<Renderer>(shadow, decal);
        ::MachineGun& script = gun.Add<::MachineGun>();
        // The bodies, plinths and bullets are all built in level order and go through the same
        // call, so their entries keep matching by level.
        script.upgradeTemplates = TurretParts::Upgrades(bodies);
        script.upgradePlinths = TurretParts::Upgrades(plinths);
        script.upgradeBullets = TurretParts::Upgrades(bullets);
        script.myBullet = bullets[0];
        script.muzzleFlash = flash;
    });
}

void MachineGunModels(std::vector<Model>& models) {
    for (int v = 0; v < TurretParts::LEVELS; ++v) {
        models.push_back({"MachineGun" + std::to_string(v), Body(v), nullptr, {}, false, true});
        models.push_back({"GunPlinth" + std::to_string(v), Plinth(v), nullptr, {}, false, true});
    }
    models.push_back({"GunBarrel", Barrel(), nullptr, {}, false, true});
}

}  // namespace Content::TurretModelsDetail
