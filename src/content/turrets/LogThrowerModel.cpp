// The log thrower: a catapult of two uprights and a long arm with a cup, green pennants on top. Placed z-up, its
// front (+z) to the wall; the arm hinges about its own right axis.
#include <string>

#include "content/turrets/Shots.h"
#include "content/turrets/TurretModels.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/defences/turrets/LogThrower.h"

namespace Content::TurretModelsDetail {
namespace {

using Kit::MeshBuilder;
using TurretParts::Look;

constexpr Color ACCENT = Rgb(0x5DA130);
constexpr Color BEAM = Rgb(0x7A5230);
constexpr Vec3 PIVOT{0, 2.6f, 0};
// The arm's tilt about its hinge: raised after a throw, and lowered to load.
constexpr float RAISED = 100, LOWERED = -18;
constexpr float CUP = -3.5f;

MeshRef Frame(int level) {
    const TurretParts::LevelLook& look = Look(level);
    MeshBuilder b;
    TurretParts::BeginZUp(b);
    b.DarkenTowardGround(2, 0.62f);
    b.SetColor(TurretParts::OUTLINE);
    b.Box({3.3f, 0.14f, 4.6f}, {.at = {0, 0.07f, -0.8f}});
    b.SetColor(look.body);
    b.Box({3.0f, 0.5f, 4.3f}, {.at = {0, 0.35f, -0.8f}});
    for (float side : {-1.0f, 1.0f}) {
        // An A-frame either side of the hinge.
        b.Box({0.3f, 2.9f, 0.3f}, {.at = {side * 1.25f, 1.8f, 0.45f}, .turn = {-16, 0, 0}});
        b.Box({0.3f, 2.9f, 0.3f}, {.at = {side * 1.25f, 1.8f, -0.45f}, .turn = {16, 0, 0}});
        b.SetColor(look.trim);
        b.Box({0.4f, 0.4f, 0.4f}, {.at = {side * 1.25f, PIVOT.y, 0}});
        b.SetColor(ACCENT);
        b.Box({0.06f, 0.6f, 0.7f}, {.at = {side * 1.25f, PIVOT.y + 0.75f, -0.3f}});  // a pennant
        b.SetColor(look.body);
    }
    b.SetColor(look.dark);
    b.Cylinder(0.14f, 0.14f, 2.7f, 6, {.at = {-1.35f, PIVOT.y, 0}, .turn = {0, 0, -90}});  // the axle
    b.SetColor(look.trim);
    b.Box({2.4f, 0.3f, 0.3f}, {.at = {0, 0.75f, -2.8f}});  // the stop the arm rests on when lowered
    if (level >= 2) {
        b.SetColor(look.dark);
        for (float x : {-1.3f, 1.3f}) {
            for (float z : {-2.8f, 1.2f}) b.Box(Vec3{0.22f}, {.at = {x, 0.65f, z}});
        }
    }
    if (level >= 4) {
        b.SetColor(look.trim);
        for (float side : {-1.0f, 1.0f}) b.Cone(0.2f, 0.6f, 4, {.at = {side * 1.25f, PIVOT.y + 0.2f, 0}});
    }
    if (level >= 5) TurretParts::Gem(b, {0, 0.7f, 1.3f}, 0.45f);
    return b.Finish();
}

/// About its hinge, the beam reaching back along -z to the cup.
MeshRef Arm() {
    MeshBuilder b;
    b.SetColor(BEAM);
    b.Box({0.34f, 0.3f, 4.4f}, {.at = {0, 0, -1.5f}});
    b.SetColor(Rgb(0x5A3A1E));
    b.Box({1.8f, 0.14f, 1.0f}, {.at = {0, 0.22f, CUP}});  // the cup's floor
    for (float side : {-1.0f, 1.0f}) b.Box({0.14f, 0.4f, 1.0f}, {.at = {side * 0.9f, 0.4f, CUP}});
    b.SetColor(ACCENT);
    b.Box({0.6f, 0.6f, 0.6f}, {.at = {0, 0, 0.8f}});  // the counterweight
    return b.Finish();
}

}  // namespace

Template LogThrower() {
    std::array<MeshRef, TurretParts::LEVELS> frames;
    for (int v = 0; v < TurretParts::LEVELS; ++v) frames[static_cast<size_t>(v)] = Frame(v);
    return Template("LogThrower", [frames, arm = Arm(), log = Shots::Log(), shadow = Shots::LogShadow(),
                                   dust = Shots::DustKick()](Object& thrower) {
        const Quat upright = Euler(90, 0, 0);
        thrower.AddChild("Frame").Add<Renderer>(frames[0]);
        Object& beam = thrower.AddChild("Arm", TurretParts::ZUp(PIVOT), upright * Euler(RAISED, 0, 0));
        beam.Add<Renderer>(arm);
        thrower.AddChild("LoadMarker", TurretParts::ZUp(PIVOT), upright * Euler(LOWERED, 0, 0));
        // Seen from the raised arm, the logs leave from the top of its swing.
        const Vec3 top = PIVOT + Euler(RAISED, 0, 0) * Vec3{0, 0.6f, CUP};
        thrower.AddChild("LaunchMarker", TurretParts::ZUp(top));
        for (int i = 0; i < ::LogThrower::MAXLOGS; ++i) {
            const float row = static_cast<float>(i / 3), column = static_cast<float>(i % 3) - 1;
            beam.AddChild("Log" + std::to_string(i), {0, 0.65f + 0.55f * row, CUP + 0.32f * column});
        }
        ::LogThrower& script = thrower.Add<::LogThrower>();
        script.upgradeFrames = TurretParts::Upgrades(frames);
        script.aLog = log;
        script.aLogShadow = shadow;
        script.aDustKick = dust;
    });
}

void LogThrowerModels(std::vector<Model>& models) {
    for (int v = 0; v < TurretParts::LEVELS; ++v) {
        models.push_back({"ThrowerFrame" + std::to_string(v), Frame(v), nullptr, {}, true, true});
    }
    models.push_back({"ThrowerArm", Arm(), nullptr, {}, false, true});
    models.push_back({"Log", Shots::LogMesh(), nullptr, {}, false, true});
}

}  // namespace Content::TurretModelsDetail
