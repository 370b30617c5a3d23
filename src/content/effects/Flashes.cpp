// Blasts, sparks and the crackle over a jammed turret: light that adds to what lies under it.
#include <cmath>

#include "content/effects/Effects.h"
#include "content/effects/Flat.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/zombies/effects/ElectricityEffect.h"
#include "game/zombies/effects/Explosion.h"
#include "game/zombies/effects/Spark.h"

namespace Content {
namespace {

constexpr Color FLAME_CORE = {1.0f, 0.95f, 0.7f, 1};
constexpr Color FLAME = {1.0f, 0.45f, 0.08f, 0.95f};
constexpr Color FLAME_EDGE = {0.9f, 0.2f, 0.05f, 0};
constexpr Color SMOKE_EDGE = {0.25f, 0.2f, 0.18f, 0};

Material Glow() { return {.shader = Shader::Glow}; }

/// Slot 0 is the fire, which shows its colour on any ground; slot 1 its white-hot heart, which adds light.
MeshRef FireballMesh() {
    FlatMesh f;
    f.Disc({0, 0}, 1, FLAME, FLAME_EDGE, 20);
    f.NextSlot();
    f.SetHeight(0.02f);
    f.Star({0, 0}, 7, 0.8f, 0.42f, FLAME_CORE, FLAME.WithAlpha(0), 0.2f);
    return f.Finish();
}

Material Fire() { return {.shader = Shader::UnlitTransparent}; }

MeshRef SootMesh() {
    // A dark ring under the flash, so that the blast reads on bright grass.
    FlatMesh f;
    f.Ring({0, 0}, 0.55f, 1, Color{0.35f, 0.18f, 0.08f, 0.6f}, SMOKE_EDGE, 24);
    return f.Finish();
}

/// A puff of dust and smoke thrown out round the fire: it darkens the ground, so that a blast never reads as a
/// flower on the grass.
MeshRef PuffMesh() {
    FlatMesh f;
    const Color heart{0.2f, 0.17f, 0.15f, 0.85f}, body{0.28f, 0.24f, 0.21f, 0.6f}, edge{0.36f, 0.31f, 0.27f, 0};
    f.Disc({0, 0}, 0.65f, heart, body, 14);
    f.Ring({0, 0}, 0.65f, 1, body, edge, 14);
    return f.Finish();
}

MeshRef SparkMesh() {
    FlatMesh f;
    f.Star({0, 0}, 4, 8, 2.2f, Color{1, 1, 0.85f, 1}, Color{1, 0.8f, 0.2f, 0});
    f.SetHeight(0.01f);
    f.Star({0, 0}, 4, 5, 1.6f, Color{1, 1, 1, 1}, Color{1, 0.9f, 0.5f, 0}, PI / 4);
    return f.Finish();
}

MeshRef BoltsMesh() {
    // Zigzag arcs leaping out from the middle, seen from above.
    FlatMesh f;
    const Color core{0.45f, 0.75f, 1, 1};
    const Color tip{0.2f, 0.45f, 1, 0};
    for (int arm = 0; arm < 6; ++arm) {
        const float a = 2 * PI * static_cast<float>(arm) / 6 + 0.3f * static_cast<float>(arm % 2);
        const Vec2 out{std::sin(a), std::cos(a)};
        const Vec2 side{-out.y, out.x};
        Vec2 at{0, 0};
        const float jags[] = {0.35f, -0.3f, 0.25f, -0.15f};
        for (int j = 0; j < 4; ++j) {
            const Vec2 next = out * (0.45f * static_cast<float>(j + 1)) + side * jags[j];
            f.Stroke(at, next, 0.14f - 0.025f * static_cast<float>(j), Lerp(core, tip, 0.25f * static_cast<float>(j)),
                     Lerp(core, tip, 0.25f * static_cast<float>(j + 1)));
            at = next;
        }
    }
    f.Disc({0, 0}, 0.35f, core, tip);
    return f.Finish();
}

}  // namespace

Template ExplosionTemplate() {
    // A cluster of fireballs over a scorch and a ring of smoke, each of which swells and fades on its own time.
    return Template("Explosion", [fire = FireballMesh(), soot = SootMesh(), puff = PuffMesh()](Object& blast) {
        const Vec2 spots[] = {{0, 0}, {1.1f, 0.4f}, {-0.9f, 0.8f}, {-0.3f, -1.2f}, {0.8f, -0.9f}, {-1.3f, -0.2f}};
        Object& scorch = blast.AddChild("Scorch", {0, 0, 0.01f});
        scorch.localScale = Vec3{0.4f};
        scorch.Add<Renderer>(soot, Fire());
        // The smoke lies under the fire and spreads past its edge.
        const Vec2 puffs[] = {{1.6f, 1.1f}, {-1.8f, 0.6f}, {0.2f, -1.9f}, {-0.6f, 1.7f}};
        for (const Vec2& at : puffs) {
            Object& smoke = blast.AddChild("Smoke", {at.x, at.y, 0.03f});
            smoke.localScale = Vec3{0.5f};
            smoke.Add<Renderer>(puff, Fire());
        }
        for (size_t i = 0; i < std::size(spots); ++i) {
            Object& bit = blast.AddChild("Fireball", {spots[i].x, spots[i].y, 0.06f + 0.05f * static_cast<float>(i)});
            bit.localScale = Vec3{i == 0 ? 0.6f : 0.35f};
            bit.Add<Renderer>(fire, std::vector<Material>{Fire(), Glow()});
        }
        blast.Add<Explosion>();
    });
}

Template SparkTemplate() {
    return Template("Spark", [mesh = SparkMesh()](Object& spark) {
        spark.Add<Renderer>(mesh, Glow());
        spark.Add<Spark>();
    });
}

Template ElecEffectTemplate() {
    return Template("Electricity", [mesh = BoltsMesh()](Object& crackle) {
        crackle.localScale = Vec3{2.2f};
        Material bright = Glow();
        Material dim = Glow();
        dim.color = {0.6f, 0.8f, 1, 0.6f};
        Material violet = Glow();
        violet.color = {0.8f, 0.6f, 1, 0.9f};
        crackle.Add<Renderer>(mesh, bright);
        crackle.Add<ElectricityEffect>().electricityMats = {bright, dim, violet};
    });
}

std::vector<Model> FlashModels() {
    return {
        {"Explosion", FireballMesh(), nullptr, Glow(), true, false},
        {"ExplosionSmoke", PuffMesh(), nullptr, Fire(), true, false},
        {"Spark", SparkMesh(), nullptr, Glow(), true, false},
        {"Electricity", BoltsMesh(), nullptr, Glow(), true, false},
    };
}

}  // namespace Content
