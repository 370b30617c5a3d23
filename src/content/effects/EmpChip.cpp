// The EMP chip that an attacker drops: a little circuit board with a light, its halos and the ring of its beeps.
#include "game/zombies/effects/EMPChip.h"

#include "content/effects/Effects.h"
#include "content/effects/Flat.h"
#include "content/kit/MeshBuilder.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace Content {
namespace {

constexpr Color BOARD = Rgb(0x2E8B57);
constexpr Color TRACE = Rgb(0xE8C15A);
constexpr Color PART = Rgb(0x23201C);

/// Built z-up: the board lies in the xy plane. Slot 0 the board, 1 its parts, 2 the light.
MeshRef ChipMesh() {
    // NextSlot starts the next material slot, so the order of the parts here must match the
    // material list in EmpTemplate.
    Kit::MeshBuilder b;
    b.SetColor(BOARD);
    b.Box({1.6f, 1.6f, 0.16f}, {.at = {0, 0, 0.08f}});
    b.SetColor(TRACE);
    // The board's top is at 0.16 and these strips span 0.155 to 0.185, so they sink in slightly
    // and share no face with it.
    for (float y : {-0.5f, -0.15f, 0.2f}) b.Box({1.2f, 0.06f, 0.03f}, {.at = {0, y, 0.17f}});
    b.Box({0.06f, 1.2f, 0.03f}, {.at = {-0.55f, 0, 0.17f}});
    b.NextSlot();
    b.SetColor(PART);
    b.Box({0.7f, 0.5f, 0.22f}, {.at = {0.2f, -0.3f, 0.27f}});
    for (float x : {-0.05f, 0.2f, 0.45f}) {
        for (float side : {-1.0f, 1.0f}) {
            b.SetColor(Rgb(0xB8BCC2));
            // Legs stick out from both long sides of the part: with side -1 the centre is y =
            // -0.61, so the leg spans -0.69 to -0.53 and tucks 0.02 under the edge at -0.55.
            b.Box({0.08f, 0.16f, 0.06f}, {.at = {x, -0.3f + side * 0.31f, 0.2f}});
        }
    }
    b.SetColor(Rgb(0x5E7385));
    b.Cylinder(0.14f, 0.14f, 0.35f, 6, {.at = {-0.45f, 0.45f, 0.16f}, .turn = {90, 0, 0}});
    b.NextSlot();
    b.SetColor(Rgb(0xF4F4F4));
    b.Cylinder(0.3f, 0.3f, 0.1f, 10, {.at = {0.35f, 0.4f, 0.16f}, .turn = {-90, 0, 0}});
    b.Sphere(0.26f, 3, 10, {.at = {0.35f, 0.4f, 0.28f}, .scale = {1, 1, 0.8f}});
    return b.Finish();
}

// The colour is baked into the mesh and fades to zero alpha at the rim, so the disc shows no hard
// edge. That is why its materials stay white.
MeshRef HaloMesh(Color colour) {
    FlatMesh f;
    f.Disc({0, 0}, 1.3f, colour.WithAlpha(0.9f), colour.WithAlpha(0), 20);
    return f.Finish();
}

MeshRef WaveMesh() {
    FlatMesh f;
    f.Ring({0, 0}, 0.4f, 0.5f, Color{1, 0.85f, 0.8f, 0.15f}, Color{1, 0.95f, 0.9f, 0.95f}, 40);
    return f.Finish();
}

Material Glow(Color colour) {
    Material m;
    m.shader = Shader::Glow;
    m.color = colour;
    return m;
}

// The lambda copies mesh and material, because the references passed in may end before the
// template is used.
Template FlatTemplate(const char* name, const MeshRef& mesh, const Material& material) {
    return Template(name, [mesh, material](Object& o) { o.Add<Renderer>(mesh, material); });
}

}  // namespace

Template EmpTemplate() {
    // Serves twice: as the light's material on a new chip and as BLACKMAT, so both give the same
    // dark look.
    Material off;
    off.shader = Shader::Tinted;
    off.color = {0.18f, 0.18f, 0.2f, 1};
    Material lit;
    const Template red = FlatTemplate("RedHalo", HaloMesh(Rgb(0xFF4030)), Glow({1, 1, 1, 1}));
    const Template green = FlatTemplate("GreenHalo", HaloMesh(Rgb(0x6CFF50)), Glow({1, 1, 1, 1}));
    Material waveMaterial;
    waveMaterial.shader = Shader::UnlitTransparent;
    const Template wave = FlatTemplate("SoundWave", WaveMesh(), waveMaterial);
    return Template("EMP", [mesh = ChipMesh(), off, lit, red, green, wave](Object& chip) {
        chip.localScale = Vec3{1.6f};
        // One material per mesh slot, in order: board and parts lit, the light starting dark.
        chip.Add<Renderer>(mesh, std::vector<Material>{lit, lit, off});
        EMPChip& look = chip.Add<EMPChip>();
        look.BLACKMAT = off;
        look.REDMAT = Glow({1, 0.25f, 0.2f, 1});
        look.GREENMAT = Glow({0.4f, 1, 0.35f, 1});
        look.aRedHalo = red;
        look.aGreenHalo = green;
        look.aSoundWave = wave;
    });
}

std::vector<Model> EmpModels() {
    // Only the red halo is listed, as the green one differs in nothing but the colour given to
    // HaloMesh.
    return {
        {"EMPChip", ChipMesh(), nullptr, {}, true, true},
        {"EMPHalo", HaloMesh(Rgb(0xFF4030)), nullptr, Glow({1, 1, 1, 1}), true, false},
        {"EMPWave", WaveMesh(), nullptr, Glow({1, 1, 1, 1}), true, false},
    };
}

}  // namespace Content
