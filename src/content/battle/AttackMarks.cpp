#include "content/battle/AttackMarks.h"

#include <cmath>

#include "content/effects/Flat.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/battle/Aiming.h"
#include "game/battle/Projection.h"
#include "game/core/Rotations.h"

namespace Content {
namespace {

constexpr float LINELENGTH = 50;  ///< The game stretches the line to the distance it covers.
constexpr Color LINERED = Rgb(0xE8453C);
constexpr Color LINEGLOW = Rgb(0xFFD83A);
constexpr Color BOLT = Rgb(0xFFE45C);
constexpr Color SPARK = Rgb(0x3FA9F5);

Material Decal() { return {.shader = Shader::UnlitTransparent}; }

/// Built z-up, running from the origin along -y: a dark-edged red band with chevrons that point down its length,
/// bright where the zombies enter and fading toward the base.
MeshRef FloorLineMesh() {
    FlatMesh f;
    f.Stroke({0, 0}, {0, -LINELENGTH}, 1.5f, Rgb(0x23201C).WithAlpha(0.55f), Rgb(0x23201C).WithAlpha(0));
    f.SetHeight(0.01f);
    f.Stroke({0, 0}, {0, -LINELENGTH}, 1.0f, LINERED.WithAlpha(0.95f), LINERED.WithAlpha(0.1f));
    f.SetHeight(0.02f);
    for (int i = 0; i < 12; ++i) {
        const float y = -2.0f - 4.0f * static_cast<float>(i);
        const float fade = 1 - static_cast<float>(i) / 12;
        const Color c = LINEGLOW.WithAlpha(0.95f * fade);
        f.Stroke({-0.6f, y + 0.6f}, {0, y - 0.25f}, 0.28f, c, c);
        f.Stroke({0.6f, y + 0.6f}, {0, y - 0.25f}, 0.28f, c, c);
    }
    f.Disc({0, 0}, 1.2f, LINEGLOW.WithAlpha(0.9f), LINERED.WithAlpha(0.2f), 20);
    return f.Finish();
}

/// Built z-up: a yellow lightning bolt on a blue, crackling disc, to hover over a turret.
MeshRef EmpMarkerMesh() {
    FlatMesh f;
    f.Disc({0, 0}, 1.15f, SPARK.WithAlpha(0.55f), SPARK.WithAlpha(0.05f), 24);
    f.SetHeight(0.01f);
    f.Ring({0, 0}, 0.85f, 1.0f, Rgb(0x23201C), Rgb(0x23201C), 28);
    f.SetHeight(0.02f);
    f.Ring({0, 0}, 0.88f, 0.97f, SPARK, Rgb(0xBFE6FF), 28);
    for (int i = 0; i < 8; ++i) {
        const float a = 2 * PI * (static_cast<float>(i) + 0.5f) / 8;
        const Vec2 out{std::sin(a), std::cos(a)};
        f.Stroke(out * 1.02f, out * 1.3f, 0.08f, Rgb(0xBFE6FF), SPARK.WithAlpha(0));
    }
    f.SetHeight(0.03f);
    // The bolt in two convex halves, outlined by a slightly larger dark copy below it.
    const Vec2 top[] = {{0.12f, 0.72f}, {-0.42f, -0.08f}, {-0.02f, -0.08f}, {0.32f, 0.72f}};
    const Vec2 bottom[] = {{0.02f, 0.08f}, {0.42f, 0.08f}, {-0.12f, -0.72f}, {-0.32f, -0.72f}};
    auto grown = [](const Vec2* corners, float by) {
        std::vector<Vec2> outline(corners, corners + 4);
        Vec2 centre{};
        for (const Vec2& c : outline) centre += c * 0.25f;
        for (Vec2& c : outline) c = centre + (c - centre) * by;
        return outline;
    };
    f.Polygon(grown(top, 1.25f), Rgb(0x23201C));
    f.Polygon(grown(bottom, 1.25f), Rgb(0x23201C));
    f.SetHeight(0.04f);
    f.Polygon(grown(top, 1), BOLT);
    f.Polygon(grown(bottom, 1), BOLT);
    f.Polygon({{-0.42f, -0.08f}, {-0.02f, -0.08f}, {0.42f, 0.08f}, {0.02f, 0.08f}}, BOLT);
    return f.Finish();
}

}  // namespace

Template FloorLineTemplate() {
    return Template("FloorLine", [mesh = FloorLineMesh()](Object& line) {
        // The band lies flat under a root that the game turns to face the base.
        Object& band = line.AddChild("Band", {0, 0.06f, 0}, Passive::MAXROT);
        band.Add<Renderer>(mesh, Decal());
    });
}

Template EmpMarkerTemplate() {
    return Template("EmpMarker", [mesh = EmpMarkerMesh()](Object& marker) {
        marker.localScale = Vec3{1.3f};
        marker.Add<Renderer>(mesh, Decal());
    });
}

void InstallAttackMarks() {
    Passive::aFloorLine = FloorLineTemplate();
    Passive::empDecal = EmpMarkerTemplate();
}

std::vector<Model> AttackMarkModels() {
    return {
        {"FloorLine", FloorLineMesh(), nullptr, Decal(), true, false},
        {"EmpMarker", EmpMarkerMesh(), nullptr, Decal(), true, false},
    };
}

}  // namespace Content
