// Decals on the ground: the auras of boosted zombies, the circles where skills land and a stream's arrows.
#include <cmath>

#include "content/effects/Effects.h"
#include "content/effects/Flat.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/zombies/effects/SpellCircle.h"

namespace Content {
namespace {

Material Decal() { return {.shader = Shader::UnlitTransparent}; }

/// A ring with chevrons running round it: the aura under a zombie that a skill drives on.
MeshRef AuraMesh(Color colour) {
    FlatMesh f;
    f.Disc({0, 0}, 1.25f, colour.WithAlpha(0.05f), colour.WithAlpha(0.3f), 20);
    // The disc reaches out to 1.25 and the ring starts at 1.15, so they overlap; the lift keeps
    // that overlap from lying in one plane.
    f.SetHeight(0.01f);
    f.Ring({0, 0}, 1.15f, 1.45f, colour.WithAlpha(0.95f), colour.WithAlpha(0.35f), 28);
    const Color light = Lerp(colour, Color{1, 1, 1, 1}, 0.55f);
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / 6;
        const Vec2 out{std::sin(a), std::cos(a)};
        // `out` turned a quarter, toward growing angles: at a = 0, out is (0, 1) and along is (1,
        // 0). Each tip is pushed the same way along it, so the marks all run round in one
        // direction.
        const Vec2 along{out.y, -out.x};
        const Vec2 tip = out * 1.3f + along * 0.32f;
        f.Polygon({out * 1.05f - along * 0.1f, tip, out * 1.55f - along * 0.1f, out * 1.3f + along * 0.05f},
                  light.WithAlpha(0.95f));
    }
    return f.Finish();
}

/// The outer ring of a spell: a band with runes set in it.
MeshRef SpellOuterMesh(Color colour) {
    FlatMesh f;
    f.Ring({0, 0}, 0.47f, 0.55f, colour.WithAlpha(0.9f), colour.WithAlpha(0.55f), 48);
    // Meets the bright band at 0.47. Both have 48 sides, so their corners fall on the same angles
    // and no gap opens between them.
    f.Ring({0, 0}, 0.38f, 0.47f, colour.WithAlpha(0.08f), colour.WithAlpha(0.25f), 48);
    f.SetHeight(0.01f);
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / 12;
        const Vec2 out{std::sin(a), std::cos(a)};
        const Vec2 along{out.y, -out.x};
        // Half way between 0.38 and 0.47, the middle of the faint band. The runes reach at most
        // 0.03 from here, which keeps them inside it.
        const Vec2 c = out * 0.425f;
        // Alternate runes: a diamond and a bar.
        if (i % 2 == 0) {
            f.Polygon({c - out * 0.03f, c + along * 0.025f, c + out * 0.03f, c - along * 0.025f}, colour);
        } else {
            f.Stroke(c - along * 0.03f, c + along * 0.03f, 0.018f, colour, colour);
        }
    }
    return f.Finish();
}

/// The inner ring: a six-pointed star in a circle.
MeshRef SpellInnerMesh(Color colour) {
    FlatMesh f;
    f.Ring({0, 0}, 0.3f, 0.33f, colour.WithAlpha(0.9f), colour.WithAlpha(0.9f), 40);
    f.SetHeight(0.01f);
    for (int t = 0; t < 2; ++t) {
        Vec2 corners[3];
        for (int k = 0; k < 3; ++k) {
            // The second triangle is turned by PI: corners at 0, 120 and 240 degrees, then at 180,
            // 300 and 60, which makes six points evenly spaced. At radius 0.3 they touch the inner
            // edge of the ring.
            const float a = 2 * PI * static_cast<float>(k) / 3 + PI * static_cast<float>(t);
            corners[k] = Vec2{std::sin(a), std::cos(a)} * 0.3f;
        }
        for (int k = 0; k < 3; ++k) f.Stroke(corners[k], corners[(k + 1) % 3], 0.02f, colour, colour);
    }
    f.Disc({0, 0}, 0.3f, colour.WithAlpha(0.25f), colour.WithAlpha(0.05f), 24);
    return f.Finish();
}

/// A chevron that points along -y, the way its stream runs once it is stood up.
MeshRef ArrowMesh() {
    FlatMesh f;
    const Color edge = Rgb(0x1F6B1A).WithAlpha(0.9f);
    const Color fill = Rgb(0x8CF03C);
    // The whole chevron is hollow at the back, and Polygon needs a convex outline, so it is drawn
    // as two convex halves that meet on x = 0.
    f.Polygon({{0, -1.25f}, {0.95f, 0.05f}, {0.55f, 0.3f}, {0, -0.45f}}, edge);
    f.Polygon({{0, -1.25f}, {0, -0.45f}, {-0.55f, 0.3f}, {-0.95f, 0.05f}}, edge);
    f.SetHeight(0.01f);
    // The same halves, drawn smaller and a little higher, so that the darker shape shows as a
    // border: 0.2 wide at the tip, from -1.25 to -1.05.
    f.Polygon({{0, -1.05f}, {0.78f, 0.02f}, {0.55f, 0.16f}, {0, -0.58f}}, fill);
    f.Polygon({{0, -1.05f}, {0, -0.58f}, {-0.55f, 0.16f}, {-0.78f, 0.02f}}, fill);
    return f.Finish();
}

Template AuraTemplate(const char* name, Color colour) {
    // The mesh is built once, when the lambda is made; each run of the lambda then shares it
    // through the captured MeshRef.
    return Template(name, [mesh = AuraMesh(colour)](Object& aura) { aura.Add<Renderer>(mesh, Decal()); });
}

}  // namespace

Template SpeedEffectTemplate() { return AuraTemplate("SpeedEffect", Rgb(0xFFC933)); }

Template JumpEffectTemplate() { return AuraTemplate("JumpEffect", Rgb(0xB6F03C)); }

Template SpellTemplate(Color colour) {
    return Template("Spell", [outer = SpellOuterMesh(colour), inner = SpellInnerMesh(colour)](Object& spell) {
        spell.Add<Renderer>(outer, Decal());
        // The inner ring is an object of its own, so that SpellCircle can hold it apart from the
        // outer one. At 0.02 it clears the runes, which lie at 0.01. It must exist before it is
        // assigned to secondCircle.
        Object& second = spell.AddChild("Inner", {0, 0, 0.02f});
        second.Add<Renderer>(inner, Decal());
        spell.Add<SpellCircle>().secondCircle = second;
    });
}

Template FloorArrowTemplate() {
    return Template("FloorArrow", [mesh = ArrowMesh()](Object& arrow) {
        arrow.localScale = Vec3{1.4f};
        arrow.Add<Renderer>(mesh, Decal());
    });
}

// These meshes are built afresh, apart from the templates, so a colour changed in one place must
// be changed in the other. Scales set in a template do not show here: FloorArrow is listed without
// its 1.4.
std::vector<Model> MarkerModels() {
    return {
        {"SpeedEffect", AuraMesh(Rgb(0xFFC933)), nullptr, Decal(), true, false},
        {"JumpEffect", AuraMesh(Rgb(0xB6F03C)), nullptr, Decal(), true, false},
        {"SpellOuter", SpellOuterMesh(Rgb(0xFFC933)), nullptr, Decal(), true, false},
        {"SpellInner", SpellInnerMesh(Rgb(0xFFFFFF)), nullptr, Decal(), true, false},
        {"FloorArrow", ArrowMesh(), nullptr, Decal(), true, false},
    };
}

}  // namespace Content
