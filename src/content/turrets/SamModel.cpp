// The rocket battery: a rack of eight tubes with orange bands on a hexagonal stand. The stand is placed z-up; the
// rack, y-up, turns about its centre, from which the range is measured.
#include <string>

#include "content/turrets/Shots.h"
#include "content/turrets/TurretModels.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/defences/turrets/Sam.h"

namespace Content::TurretModelsDetail {
namespace {

using Kit::MeshBuilder;
using TurretParts::Look;

constexpr Color ACCENT = Rgb(0xF28C28);
constexpr float RACK_HEIGHT = 1.9f;
constexpr float TILT = -28;         // the tubes point up and out
constexpr float RACK_SCALE = 0.8f;  // the rack swells with each level; this is its first size

/// The mouth of tube `i` on the rack: two rows of four.
Vec3 TubeAt(int i) { return Vec3{-0.9f + 0.6f * static_cast<float>(i % 4), i < 4 ? 0.05f : 0.65f, 0.3f} * RACK_SCALE; }

MeshRef Base(int level) {
    const TurretParts::LevelLook& look = Look(level);
    MeshBuilder b;
    TurretParts::BeginZUp(b);
    b.DarkenTowardGround(1.5f, 0.62f);
    TurretParts::Plinth(b, level, 1.5f, 0.6f, 6);
    b.SetColor(look.dark);
    b.Cylinder(0.6f, 0.5f, 1.0f, 6, {.at = {0, 0.6f, 0}});
    b.SetColor(ACCENT);
    b.Box({1.4f, 0.2f, 0.35f}, {.at = {0, 0.75f, -1.05f}});  // a hazard bar at the back
    return b.Finish();
}

/// Centred on its pivot, firing along +z and up.
MeshRef Rack(int level) {
    const TurretParts::LevelLook& look = Look(level);
    MeshBuilder b;
    b.PushFrame({.turn = {TILT, 0, 0}, .scale = Vec3{RACK_SCALE}});
    b.SetColor(look.body);
    b.Box({2.7f, 1.5f, 1.9f}, {.at = {0, 0.35f, -0.55f}});
    b.SetColor(look.dark);
    for (int i = 0; i < Sam::MAXROCKETS; ++i) {
        b.Cylinder(0.24f, 0.24f, 0.2f, 6, {.at = TubeAt(i) / RACK_SCALE + Vec3{0, 0, -0.05f}, .turn = {90, 0, 0}});
    }
    // Orange bands over the top, between which the level's material shows.
    b.SetColor(ACCENT);
    for (float z : {0.2f, -0.55f, -1.3f}) b.Box({2.78f, 0.16f, 0.3f}, {.at = {0, 1.1f, z}});
    b.Box({2.78f, 0.22f, 0.3f}, {.at = {0, 0.35f, -1.45f}});
    if (level >= 2) TurretParts::Studs(b, look.trim, 1.05f, -0.35f, 6, 0.14f);
    if (level >= 4) {
        b.SetColor(look.trim);
        for (float side : {-1.0f, 1.0f}) b.Box({0.2f, 1.7f, 2.0f}, {.at = {side * 1.45f, 0.35f, -0.55f}});
    }
    if (level >= 5) TurretParts::Gem(b, {0, 1.2f, -1.1f}, 0.45f);
    b.PopFrame();
    b.SetColor(look.dark);
    b.Box({0.9f, 0.5f, 0.9f}, {.at = {0, -0.6f, -0.3f}});  // the swivel
    return b.Finish();
}

}  // namespace

Template Sam() {
    return Template("Sam", [bases = TurretParts::ByLevel(Base), racks = TurretParts::ByLevel(Rack),
                            rocket = Shots::Rocket(false), heavy = Shots::Rocket(true), trail = Shots::RocketTrail(),
                            blast = Shots::Explosion(), flash = Shots::MuzzleFlash(Rgb(0xFFC060))](Object& sam) {
        sam.AddChild("Base").Add<Renderer>(bases[0]);
        Object& rack = sam.AddChild("Rack", TurretParts::ZUp({0, RACK_HEIGHT, 0}), Euler(90, 0, 0));
        rack.Add<Renderer>(racks[0]);
        const Quat tilt = Euler(TILT, 0, 0);
        for (int i = 0; i < ::Sam::MAXROCKETS; ++i) {
            rack.AddChild("Rocket" + std::to_string(i), tilt * (TubeAt(i) + Vec3{0, 0, -0.35f}), tilt);
        }
        ::Sam& script = sam.Add<::Sam>();
        script.upgradeBits = TurretParts::Upgrades(racks);
        script.aRocket = rocket;
        script.aFatRocket = heavy;
        script.rocketTrail = trail;
        script.anExplosion = blast;
        script.muzzleFlash = flash;
    });
}

void SamModels(std::vector<Model>& models) {
    for (int v = 0; v < TurretParts::LEVELS; ++v) {
        models.push_back({"SamBase" + std::to_string(v), Base(v), nullptr, {}, true, true});
        models.push_back({"SamRack" + std::to_string(v), Rack(v), nullptr, {}, false, true});
    }
    models.push_back({"Rocket", Shots::RocketMesh(false), nullptr, {}, false, true});
    models.push_back({"HeavyRocket", Shots::RocketMesh(true), nullptr, {}, false, true});
    models.push_back(
        {"RocketBlast", Shots::ExplosionMesh(), nullptr, {.shader = Shader::UnlitTransparent}, true, true});
}

}  // namespace Content::TurretModelsDetail
