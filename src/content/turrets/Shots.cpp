/*
 * Builds the meshes for what the turrets fire and leave behind, and wraps them in templates that
 * give a new object its renderer and material. A template's mesh is built once, when the template
 * is made, and its setup function captures it for the objects it sets up. Blasts and dust also
 * carry a component that grows and fades them from the moment it starts; the other templates only
 * set up a look, and nothing here moves or removes an object. Tracers, flashes, rockets and gusts
 * point along +z, while a log lies across, along x.
 */
#include "content/turrets/Shots.h"

#include <cmath>

#include "content/kit/Shadow.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace Content::Shots {
namespace {

using Kit::MeshBuilder;

// One colour a level. If LEVELS grew past this list, the added entries would be default colours,
// with no compile error.
constexpr std::array<Color, TurretParts::LEVELS> TRACERS{Rgb(0xFF9A2E), Rgb(0xFFD23F), Rgb(0xFFF3B0),
                                                         Rgb(0x9FE8FF), Rgb(0xFFE066), Rgb(0xE2A6FF)};

/// Swells from a small start to its full size over its life, and fades: blasts and dust.
class Swell : public Component {
  public:
    // The scale found here is taken as the full size, so it must be set before this runs.
    // Shrinking at once keeps the full size from showing before the first Update. `seconds` is not
    // read here, since the templates set it only after Add returns.
    void Init() override {
        start_ = Time::Now();
        full_ = Owner().localScale;
        Owner().localScale = full_ * 0.3f;
    }
    void Update() override {
        // Clamped at 1, so an object that outlives its time stays at full size and fully clear.
        // `seconds` must be above zero, as it divides.
        const float t = std::min((Time::Now() - start_) / seconds, 1.0f);
        // The root makes it burst out fast and then slow, while the fade below starts gently: at t
        // = 0.25 the scale is 0.3 + 0.7 * 0.5 = 0.65 of full and the alpha still about 0.94.
        Owner().localScale = full_ * (0.3f + 0.7f * std::sqrt(t));
        if (Renderer* rend = Owner().Get<Renderer>()) {
            for (Material& m : rend->materials) m.color.a = 1 - t * t;
        }
    }
    float seconds = 0.5f;

  private:
    float start_ = 0;
    Vec3 full_{1.0f};
};

// Mesh and material are captured by copy, because callers pass temporaries that may be gone by the
// time the setup function runs.
Template Plain(const char* name, const MeshRef& mesh, const Material& material) {
    return Template(name, [mesh, material](Object& object) { object.Add<Renderer>(mesh, material); });
}

}  // namespace

Material Unlit() { return {.shader = Shader::Unlit}; }

Material Glow(float opacity) {
    Material m;
    m.shader = Shader::Glow;
    m.color = Color{}.WithAlpha(opacity);
    return m;
}

Material SeeThrough(float opacity) {
    Material m;
    m.shader = Shader::LitTransparent;
    m.color = Color{}.WithAlpha(opacity);
    return m;
}

MeshRef BulletMesh(int level) {
    MeshBuilder b;
    const Color hot = TRACERS[static_cast<size_t>(level)];
    b.SetColor(hot);
    b.Cylinder(0.12f, 0.05f, 1.4f, 5, {.at = {0, 0, -1.0f}, .turn = {90, 0, 0}});
    b.SetColor(Color{1, 1, 0.9f});
    b.Sphere(0.14f, 2, 5, {.at = {0, 0, 0.45f}, .scale = {1, 1, 1.6f}});
    return b.Finish();
}

Template Bullet(int level) { return Plain("Bullet", BulletMesh(level), Unlit()); }

MeshRef FlashMesh(Color hot) {
    MeshBuilder b;
    b.SetColor(Color{1, 1, 0.85f});
    b.Sphere(0.35f, 2, 6);
    b.SetColor(hot);
    b.Cone(0.45f, 1.6f, 6, {.turn = {90, 0, 0}});
    for (float side : {-1.0f, 1.0f}) {
        b.Cone(0.22f, 0.9f, 4, {.turn = {90, side * 55, 0}});
        b.Cone(0.22f, 0.8f, 4, {.turn = {90 - side * 50, 0, 0}});
    }
    return b.Finish();
}

Template MuzzleFlash(Color hot) { return Plain("MuzzleFlash", FlashMesh(hot), Glow(0.95f)); }

MeshRef RocketMesh(bool heavy) {
    MeshBuilder b;
    const float r = heavy ? 0.26f : 0.18f, length = heavy ? 1.7f : 1.3f;
    // The rocket is built standing on y = 0, then turned onto +z and moved back by half its
    // length, so the origin is its middle: the light one runs from -0.65 to 0.65.
    b.PushFrame({.at = {0, 0, -length * 0.5f}, .turn = {90, 0, 0}});
    b.SetColor(heavy ? Rgb(0xB8342A) : Rgb(0xF4F1EA));
    b.Cylinder(r, r, length * 0.72f, 6);
    b.SetColor(Rgb(0xF28C28));
    b.Cone(r, length * 0.28f, 6, {.at = {0, length * 0.72f, 0}});
    if (heavy) {
        b.SetColor(Rgb(0xFFC933));
        b.Cylinder(r * 1.06f, r * 1.06f, 0.16f, 6, {.at = {0, length * 0.45f, 0}});
    }
    b.SetColor(Rgb(0x3A3A40));
    for (int i = 0; i < 4; ++i) {
        b.Box({0.05f, 0.36f, r * 2.6f}, {.at = {0, 0.18f, 0}, .turn = {0, 45.0f + 90.0f * static_cast<float>(i), 0}});
    }
    b.PopFrame();
    return b.Finish();
}

Template Rocket(bool heavy) { return Plain("Rocket", RocketMesh(heavy), {}); }

Template RocketTrail() {
    MeshBuilder fire;
    fire.SetColor(Rgb(0xFFD23F));
    fire.Cone(0.24f, 1.6f, 6, {.at = {0, 0, -0.6f}, .turn = {-90, 0, 0}});
    fire.SetColor(Rgb(0xFF7A1A));
    fire.Cone(0.34f, 2.6f, 6, {.at = {0, 0, -0.65f}, .turn = {-90, 0, 0}});
    MeshBuilder smoke;
    smoke.SetColor(Rgb(0xDAD6CF));
    for (int i = 0; i < 5; ++i) {
        const float z = -2.4f - 0.75f * static_cast<float>(i);
        const float side = 0.12f * static_cast<float>(i % 2 * 2 - 1);
        smoke.Sphere(0.22f + 0.07f * static_cast<float>(i), 3, 6, {.at = {side, -side, z}});
    }
    return Template("RocketTrail", [flame = fire.Finish(), puffs = smoke.Finish()](Object& trail) {
        trail.Add<Renderer>(flame, Glow(0.9f));
        trail.AddChild("Smoke").Add<Renderer>(puffs, SeeThrough(0.55f));
    });
}

MeshRef ExplosionMesh() {
    // Placed z-up. Slot 0 is the fire and the smoke round it, which show their own colours on any ground; slot 1
    // the white-hot heart, which adds light.
    MeshBuilder b;
    b.PushFrame({.turn = {90, 0, 0}});
    b.SetColor(Rgb(0x3E342D));
    b.SoftSphere(3.6f, 3, 8, 0.8f, 0, {.scale = {1, 0.1f, 1}});  // the smoke thrown out along the ground
    // Fewer, rounder lumps than facets would need: each is shaded dark toward its rim, so it reads as a ball of
    // smoke or fire even from low down.
    for (int i = 0; i < 3; ++i) {
        // The half step puts the smoke at 60, 180 and 300 degrees, in the gaps between the fire at
        // 0, 120 and 240.
        const float a = 2 * PI * (static_cast<float>(i) + 0.5f) / 3;
        b.SetColor(i % 2 ? Rgb(0x5A4E45) : Rgb(0x6A5F55));
        b.SoftSphere(1.5f, 3, 6, 0.55f, 0, {.at = {2.7f * std::sin(a), 0.6f, 2.7f * std::cos(a)}});
    }
    for (int i = 0; i < 3; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / 3;
        b.SetColor(i % 2 ? Rgb(0xFF7A1A) : Rgb(0xFFA030));
        b.SoftSphere(1.6f, 3, 6, 0.6f, 0.1f, {.at = {1.6f * std::sin(a), 0.9f, 1.6f * std::cos(a)}});
    }
    b.NextSlot();
    b.SetColor(Rgb(0xFFE9A0));
    b.SoftSphere(1.6f, 3, 6, 0.3f, 0.1f, {.at = {0, 1.4f, 0}});
    b.PopFrame();
    return b.Finish();
}

Template Explosion() {
    return Template("RocketBlast", [mesh = ExplosionMesh()](Object& blast) {
        // One material a slot, in the order in which the mesh fills them; swapping them would make
        // the smoke glow.
        blast.Add<Renderer>(mesh, std::vector<Material>{{.shader = Shader::UnlitTransparent}, Glow(0.95f)});
        blast.Add<Swell>().seconds = 0.55f;
    });
}

MeshRef WindMesh() {
    MeshBuilder b;
    b.SetColor(Rgb(0xE8F6FF));
    // A cone opening along +z, with rings of streaks.
    b.Cylinder(0.6f, 3.2f, 1, 10, {.turn = {90, 0, 0}, .scale = {1, 12, 1}});
    b.SetColor(Rgb(0xB7E4F5));
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / 6;
        // Each streak runs from z = 5.5 to 10.5. At its middle the cone's radius is 0.6 + 2.6 * 8
        // / 12 = 2.33, so the streak lies inside it there.
        b.Box({0.18f, 0.18f, 5}, {.at = {2.0f * std::sin(a), 2.0f * std::cos(a), 8}});
    }
    return b.Finish();
}

Template Wind() { return Plain("Wind", WindMesh(), SeeThrough(0.35f)); }

MeshRef LogMesh() {
    MeshBuilder b;
    b.SetColor(Rgb(0x6B4423));
    b.Cylinder(0.4f, 0.36f, 3.2f, 7, {.at = {-1.6f, 0, 0}, .turn = {0, 0, -90}});
    b.SetColor(Rgb(0xD8B074));
    // Each cap grows 0.06 toward +x from its start, so the left one starts at -1.65 to cover the
    // trunk's end at -1.6, while the right one starts at the end itself.
    for (float end : {-1.65f, 1.6f}) b.Cylinder(0.34f, 0.34f, 0.06f, 7, {.at = {end, 0, 0}, .turn = {0, 0, -90}});
    b.SetColor(Rgb(0x4F7A2A));
    b.Box({0.3f, 0.25f, 0.25f}, {.at = {0.5f, 0.38f, 0}, .turn = {0, 0, 20}});  // a stub of a branch
    return b.Finish();
}

Template Log() { return Plain("Log", LogMesh(), {}); }

Template LogShadow() {
    return Template("LogShadow", [mesh = Kit::BlobShadowMesh(1, 0.45f)](Object& shadow) {
        Material m;
        m.shader = Shader::UnlitTransparent;
        shadow.Add<Renderer>(mesh, m);
        shadow.localScale = {1.8f, 0.6f, 1};
    });
}

Template DustKick(float seconds) {
    // Pale, soft puffs of two sizes rolling out round a taller one, so that it billows rather than sits in lumps. Few
    // but round: each fades out toward its edge.
    MeshBuilder b;
    for (int i = 0; i < 4; ++i) {
        const float a = 2 * PI * (static_cast<float>(i) + 0.25f) / 4;
        const float size = i % 2 ? 1.1f : 1.35f;
        b.SetColor(i % 2 ? Rgb(0xEADBB8) : Rgb(0xDCC598));
        b.SoftSphere(size, 3, 8, 0.8f, 0.05f, {.at = {2.0f * std::sin(a), 0.4f + 0.2f * size, 2.0f * std::cos(a)}});
    }
    b.SetColor(Rgb(0xF2E6CA));
    b.SoftSphere(1.6f, 3, 8, 0.8f, 0.1f, {.at = {0, 1.0f, 0}, .scale = {1, 0.85f, 1}});
    return Template("DustKick", [mesh = b.Finish(), seconds](Object& dust) {
        dust.Add<Renderer>(mesh, SeeThrough(0.6f));
        dust.Add<Swell>().seconds = seconds;
    });
}

MeshRef RangeRingMesh() {
    MeshBuilder b;
    b.SetColor(Rgb(0x9BE35A));
    constexpr int SEGMENTS = 40;
    for (int i = 0; i < SEGMENTS; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / SEGMENTS;
        // The box's long side must follow the circle, so it turns by -a, converted to degrees: at
        // 90 degrees it sits at (1, 0) and stands along y. A step round the circle is 2 * PI / 40
        // = 0.157, just under the box's 0.16, so the ring closes; fewer segments would need longer
        // boxes.
        b.Box({0.16f, 0.04f, 0.02f}, {.at = {std::sin(a), std::cos(a), 0}, .turn = {0, 0, -a / DEG_TO_RAD}});
    }
    return b.Finish();
}

}  // namespace Content::Shots
