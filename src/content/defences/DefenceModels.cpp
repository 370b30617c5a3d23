/*
 * Models the base's defences in code and wraps them in templates that the game can spawn.
 * MakeDefenceMeshes builds each mesh once; MakeDefenceTemplates takes that set and returns
 * templates whose objects share those meshes. Some positions are agreed between the two steps: the
 * saw wheels are separate child objects, and have to land on the bearings that the frame's mesh
 * already contains. Not all the meshes use the same up axis, so check a builder's axes before
 * changing its numbers.
 */
#include "content/defences/DefenceModels.h"

#include <array>
#include <cmath>
#include <utility>

#include "content/kit/MeshBuilder.h"
#include "engine/Renderer.h"
#include "game/core/Rotations.h"

namespace Content {
namespace {

constexpr Color WOOD = Rgb(0x9A6A3B);
constexpr Color WOOD_DARK = Rgb(0x6E4A28);
constexpr Color SPIKE = Rgb(0xD9DCE0);
constexpr Color SPIKE_DARK = Rgb(0x8D949C);
constexpr Color BLOOD_TIP = Rgb(0xB0302A);
constexpr Color STEEL = Rgb(0x5E7385);
constexpr Color STEEL_DARK = Rgb(0x3C4A57);
constexpr Color COPPER = Rgb(0xD07A3A);
constexpr Color ENERGY = Rgb(0xB6F03C);
constexpr Color BOLT = Rgb(0xFFE14A);
constexpr Color CERAMIC = Rgb(0xF2EEE4);
constexpr Color DYNAMITE = Rgb(0xD8322A);
constexpr Color DYNAMITE_DARK = Rgb(0xA82420);
constexpr Color FUSE = Rgb(0x2B2622);
constexpr Color PLUNGER = Rgb(0xFFC933);
constexpr Color HAZARD = Rgb(0x23201C);
constexpr Color BLADE = Rgb(0xC9D1D8);
constexpr Color BLADE_EDGE = Rgb(0xF4F7FA);
constexpr Color HUB = Rgb(0xE3262B);
constexpr Color MUD = Rgb(0x6B4A2A);

// The slot models stand on the wall line, x outward, z along the wall, y up.

/// Spike pieces lie in a band outside the wall, rows staggered, about as far apart as a zombie is wide.
constexpr std::array<float, 3> SPIKEROWS{5, 8, 11};
// Half the length of a row: pieces run from -30 to 30 along the wall.
constexpr float SPIKESPAN = 30;
// Eleven pieces have ten gaps between them, so they stand 60 / 10 = 6 apart.
constexpr int SPIKESPERROW = 11;

MeshRef SpikePiece() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(1.6f, 0.7f);
    // A wooden cross-frame with sharpened stakes raked outward: a zombie walks into it.
    b.SetColor(WOOD_DARK);
    b.Box({0.3f, 0.3f, 2.2f}, {.at = {0, 0.25f, 0}});
    b.SetColor(WOOD);
    b.Box({1.3f, 0.22f, 0.22f}, {.at = {0, 0.3f, 0.7f}, .turn = {0, 0, 12}});
    b.Box({1.3f, 0.22f, 0.22f}, {.at = {0, 0.3f, -0.7f}, .turn = {0, 0, -12}});
    for (int i = 0; i < 3; ++i) {
        const float z = -0.8f + 0.8f * static_cast<float>(i);
        b.SetColor(i == 1 ? SPIKE : SPIKE_DARK);
        // A turn of -35 degrees about z leans the stake toward +x, away from the wall.
        b.Cone(0.2f, 1.5f, 4, {.at = {0.1f, 0.3f, z}, .turn = {0, 0, -35}});
        b.SetColor(BLOOD_TIP);
        // The red tip starts 1.2 up the leaning stake, hence the sine and cosine of the same 35
        // degrees, and its 0.3 ends at the stake's own point. Its radius of 0.07 covers the stake,
        // which has narrowed to 0.04 there. A change of the rake or the length has to be made in
        // both cones.
        b.Cone(0.07f, 0.3f, 4,
               {.at = {0.1f + 1.2f * std::sin(35 * DEG_TO_RAD), 0.3f + 1.2f * std::cos(35 * DEG_TO_RAD), z},
                .turn = {0, 0, -35}});
    }
    return b.Finish();
}

MeshRef Generator() {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(3.5f, 0.65f);
    // A humming box inside the wall with two coils and a lightning sign, its cables climbing to the wall's top.
    constexpr float IN = -3.2f;
    b.SetColor(STEEL_DARK);
    b.Box({2.4f, 0.4f, 3.4f}, {.at = {IN, 0.2f, 0}});
    b.SetColor(STEEL);
    b.Box({2.0f, 1.8f, 3.0f}, {.at = {IN, 1.3f, 0}});
    b.SetColor(BOLT);
    // The cabinet's face is at IN - 1.0, and this plate, a square turned into a diamond, stands
    // 0.07 out from it. The dark mark below reaches 0.11, so that no two faces share a plane and
    // flicker.
    b.Box({0.1f, 1.0f, 1.0f}, {.at = {IN - 1.02f, 1.3f, 0}, .turn = {45, 0, 0}});
    b.SetColor(HAZARD);
    b.Box({0.12f, 0.45f, 0.18f}, {.at = {IN - 1.05f, 1.38f, 0.05f}, .turn = {25, 0, 0}});
    for (float z : {-0.8f, 0.8f}) {
        b.SetColor(COPPER);
        b.Cylinder(0.42f, 0.42f, 1.2f, 7, {.at = {IN, 2.2f, z}});
        b.SetColor(CERAMIC);
        for (int k = 0; k < 3; ++k)
            b.Cylinder(0.5f, 0.5f, 0.14f, 7, {.at = {IN, 2.3f + 0.38f * static_cast<float>(k), z}});
        b.SetColor(ENERGY);
        // The coil ends at 3.4 and the ball reaches down to 3.28, so it sits in the coil without a
        // gap.
        b.Sphere(0.32f, 3, 6, {.at = {IN, 3.6f, z}});
    }
    b.SetColor(HAZARD);
    b.Box({0.18f, 0.18f, 3.0f}, {.at = {-1.6f, 4.6f, 0}, .turn = {0, 0, 30}});
    b.Box({2.2f, 0.16f, 0.16f}, {.at = {-2.2f, 4.0f, 0}, .turn = {0, 0, -28}});
    return b.Finish();
}

MeshRef Charge() {
    Kit::MeshBuilder b;
    // Modelled z-up: -x is into the base, y along the wall. Bundles of dynamite against the inner face, with a
    // plunger box.
    b.DarkenTowardGround(0, 1);
    // Everything up to PopFrame is enlarged by half: the crate's middle at x = -1.0 ends up at
    // -1.5.
    b.PushFrame({.scale = Vec3{1.5f}});
    constexpr float IN = -1.0f;
    b.SetColor(WOOD);
    b.Box({0.9f, 1.9f, 0.7f}, {.at = {IN, 0, 0.35f}});
    for (int k = 0; k < 5; ++k) {
        // Sticks 0.34 thick stand 0.36 apart, from -0.72 to 0.72, and just fit on the crate's
        // length of 1.9.
        const float y = -0.72f + 0.36f * static_cast<float>(k);
        b.SetColor(k % 2 ? DYNAMITE : DYNAMITE_DARK);
        // The quarter turn stands the cylinder up along z. It starts at 0.7, the crate's top, and
        // ends at 1.9, where the fuse is sunk in slightly.
        b.Cylinder(0.17f, 0.17f, 1.2f, 6, {.at = {IN + 0.1f, y, 0.7f}, .turn = {90, 0, 0}});
        b.SetColor(FUSE);
        b.Box({0.05f, 0.05f, 0.35f}, {.at = {IN + 0.1f, y, 2.05f}});
    }
    b.SetColor(HAZARD);
    b.Box({0.42f, 1.9f, 0.18f}, {.at = {IN + 0.1f, 0, 1.25f}});
    b.SetColor(PLUNGER);
    b.Box({0.6f, 0.6f, 0.5f}, {.at = {IN - 0.8f, 0.6f, 0.25f}});
    b.SetColor(HAZARD);
    b.Box({0.1f, 0.1f, 0.6f}, {.at = {IN - 0.8f, 0.6f, 0.8f}});
    b.Box({0.5f, 0.1f, 0.1f}, {.at = {IN - 0.8f, 0.6f, 1.1f}});
    b.PopFrame();
    return b.Finish();
}

/// A saw wheel about its own z: teeth round its rim, a red hub.
MeshRef SawWheel() {
    Kit::MeshBuilder b;
    constexpr float R = 2.0f;
    b.SetColor(BLADE);
    // Turned so that its axis is z, and started at -0.09 so that the disc's middle lies in the
    // plane z = 0, about which the wheel is placed and turned.
    b.Cylinder(R, R, 0.18f, 14, {.at = {0, 0, -0.09f}, .turn = {90, 0, 0}});
    b.SetColor(BLADE_EDGE);
    for (int t = 0; t < 12; ++t) {
        const float angle = 30.0f * static_cast<float>(t);
        const float a = angle * DEG_TO_RAD;
        // A turn of angle - 90 would point the tooth straight out from the rim; the further 20
        // degrees rake it to one side. The tooth at 90 degrees, for example, gets a turn of -20
        // and leans toward +x. The scale flattens it to the thinness of a blade.
        b.Cone(0.32f, 0.6f, 3,
               {.at = {R * std::cos(a), R * std::sin(a), 0}, .turn = {0, 0, angle - 90 - 20}, .scale = {1, 1, 0.35f}});
    }
    b.SetColor(HUB);
    b.Cylinder(0.55f, 0.55f, 0.5f, 8, {.at = {0, 0, -0.25f}, .turn = {90, 0, 0}});
    b.SetColor(STEEL_DARK);
    for (int s = 0; s < 3; ++s) {
        // Each bar runs right through the centre, so three of them, 60 degrees apart, make six
        // spokes. They are 0.24 thick against the disc's 0.18 and so show on both faces.
        b.Box({0.25f, R * 1.6f, 0.24f}, {.at = {0, 0, 0}, .turn = {0, 0, 60.0f * static_cast<float>(s)}});
    }
    return b.Finish();
}

/// The frame that carries the wheels on top of the wall, and the motor inside it.
MeshRef WheelFrame(bool alongZ) {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(4, 0.65f);
    // Places a part by its distance along the wall, its distance outward and its height, so that
    // one set of numbers serves both directions of wall. Box sizes do not go through it and have
    // to be swapped by hand, as in the beam.
    const auto along = [alongZ](float s, float out, float y) { return alongZ ? Vec3{out, y, s} : Vec3{s, y, out}; };
    const Vec3 beam = alongZ ? Vec3{0.5f, 0.5f, 9} : Vec3{9, 0.5f, 0.5f};
    b.SetColor(STEEL);
    b.Box(beam, {.at = along(0, -1.0f, 5.4f)});
    b.Box(beam, {.at = along(0, 1.0f, 5.4f)});
    b.SetColor(STEEL_DARK);
    // The bearings. MakeDefenceTemplates hangs the wheels at the same 3 to either side and 5.4 up,
    // so these numbers must change together. A wheel with its teeth reaches less than 2.6 from its
    // axle, which keeps the two apart.
    for (float s : {-3.0f, 3.0f}) b.Box({0.9f, 0.9f, 0.9f}, {.at = along(s, 0, 5.4f)});
    for (float s : {-4.3f, 4.3f}) b.Box({0.5f, 5.4f, 0.5f}, {.at = along(s, -1.4f, 2.7f)});
    // The motor, yellow and black, inside the wall.
    b.SetColor(PLUNGER);
    b.Box(alongZ ? Vec3{1.8f, 1.6f, 2.4f} : Vec3{2.4f, 1.6f, 1.8f}, {.at = along(0, -2.6f, 0.8f)});
    b.SetColor(HAZARD);
    b.Box(alongZ ? Vec3{1.9f, 0.3f, 2.5f} : Vec3{2.5f, 0.3f, 1.9f}, {.at = along(0, -2.6f, 1.2f)});
    return b.Finish();
}

// A flat fan of triangles in the xy plane, opaque up to `alpha` in the middle and fading to
// nothing at the rim. The rim keeps the same colour with zero alpha, so that only the opacity
// changes on the way out.
MeshRef Decal(Color colour, float radius, float alpha, int sides, Vec3 centre = {}) {
    Kit::MeshBuilder b;
    Color inner = colour;
    inner.a = alpha;
    Color outer = colour;
    outer.a = 0;
    for (int s = 0; s < sides; ++s) {
        const float a0 = 2 * PI * static_cast<float>(s) / static_cast<float>(sides);
        const float a1 = 2 * PI * static_cast<float>(s + 1) / static_cast<float>(sides);
        // A ragged edge, so that no two splashes look drawn with a compass.
        const float r0 = radius * (0.9f + 0.1f * std::sin(static_cast<float>(s) * 2.7f));
        // The remainder makes the last corner use the first one's radius, which closes the
        // outline. With 12 sides it would otherwise end at about 0.98 of the radius where it began
        // at 0.9.
        const float r1 = radius * (0.9f + 0.1f * std::sin(static_cast<float>((s + 1) % sides) * 2.7f));
        b.Triangle(centre, centre + Vec3{r0 * std::cos(a0), r0 * std::sin(a0), 0},
                   centre + Vec3{r1 * std::cos(a1), r1 * std::sin(a1), 0}, Z_AXIS, {inner, outer, outer});
    }
    return b.Finish();
}

MeshRef Ring() {
    // One unit across, z-up; drawn in the placement's colour.
    Kit::MeshBuilder b;
    constexpr int SIDES = 48;
    constexpr float OUTER = 0.5f, INNER = 0.47f;
    const Color edge{1, 1, 1, 1};
    const Color fade{1, 1, 1, 0.25f};
    for (int s = 0; s < SIDES; ++s) {
        const float a0 = 2 * PI * static_cast<float>(s) / SIDES;
        const float a1 = 2 * PI * static_cast<float>(s + 1) / SIDES;
        const Vec3 o0{OUTER * std::cos(a0), OUTER * std::sin(a0), 0}, o1{OUTER * std::cos(a1), OUTER * std::sin(a1), 0};
        const Vec3 i0{INNER * std::cos(a0), INNER * std::sin(a0), 0}, i1{INNER * std::cos(a1), INNER * std::sin(a1), 0};
        // Two triangles make one piece of the solid band between the radii. The fill below goes
        // from 0.06 in the middle to 0.25 at the band.
        b.Triangle(o0, o1, i1, Z_AXIS, {edge, edge, edge});
        b.Triangle(o0, i1, i0, Z_AXIS, {edge, edge, edge});
        // A faint fill inside the edge.
        b.Triangle({0, 0, 0}, i0, i1, Z_AXIS, {Color{1, 1, 1, 0.06f}, fade, fade});
    }
    return b.Finish();
}

Material SeeThrough() { return {.shader = Shader::UnlitTransparent}; }

}  // namespace

DefenceMeshes MakeDefenceMeshes() {
    // The values are matched to the struct's fields by position. They are all mesh references, so
    // two swapped lines would still compile and show the wrong model.
    return {SpikePiece(),
            Generator(),
            Charge(),
            SawWheel(),
            WheelFrame(false),
            WheelFrame(true),
            Decal(MUD, 1.1f, 0.7f, 12),
            Decal(Rgb(0x1E1A16), 2.0f, 0.8f, 12, {-1.6f, 0, 0.02f}),
            Ring()};
}

DefenceTemplates MakeDefenceTemplates(const DefenceMeshes& m) {
    DefenceTemplates t;
    t.spikes = Template("Spikes", [piece = m.spikePiece](Object& spikes) {
        for (size_t row = 0; row < SPIKEROWS.size(); ++row) {
            for (int k = 0; k < SPIKESPERROW; ++k) {
                // Odd rows are shifted by half a gap, 3 units, to cover the openings in the rows
                // beside them.
                const float along = -SPIKESPAN + 2 * SPIKESPAN * (static_cast<float>(k) + (row % 2 ? 0.5f : 0.0f)) /
                                                     static_cast<float>(SPIKESPERROW - 1);
                // The shift carries the last piece of an odd row to 33, past the end of the wall
                // line, so that row has ten pieces and not eleven.
                if (along > SPIKESPAN) continue;
                Object& part = spikes.AddChild("SpikePiece", {SPIKEROWS[row], 0, along});
                // The frame's length of 2.2 grows to about 3.1, which leaves nearly 3 of the 6
                // units between neighbours open.
                part.localScale = Vec3{1.4f};
                part.Add<Renderer>(piece);
                // The splash of mud that the piece has churned up, a decal on the ground.
                part.AddChild("mud", {0, 0.03f, 0}, Passive::MAXROT);
            }
        }
    });
    t.fence = Template("Electricity", [mesh = m.generator](Object& fence) { fence.Add<Renderer>(mesh); });
    t.charge = Template("Explosives", [mesh = m.charge](Object& charge) { charge.Add<Renderer>(mesh); });
    // Holding `m` by reference is fine here because this helper is called only below, within the
    // function. The inner lambda outlives the call and therefore takes its own references to the
    // meshes.
    const auto wheel = [&m](std::string name, bool alongZ) {
        return Template(
            std::move(name), [frame = alongZ ? m.sideFrame : m.wheelFrame, saw = m.sawWheel, alongZ](Object& model) {
                model.Add<Renderer>(frame);
                // The saw is modelled in the xy plane, along a wall that runs in x. A quarter turn
                // about y brings it into line with a wall that runs in z.
                const Quat turn = alongZ ? Euler(0, 90, 0) : Quat{};
                for (const auto& [name, at] : {std::pair{"GrindWheelA", -3.0f}, std::pair{"GrindWheelB", 3.0f}}) {
                    Object& wheelPart = model.AddChild(name, alongZ ? Vec3{0, 5.4f, at} : Vec3{at, 5.4f, 0}, turn);
                    wheelPart.Add<Renderer>(saw);
                }
            });
    };
    t.grindWheel = wheel("Grind-Wheel", false);
    t.grindSides = wheel("Grind-Wheel Sides", true);
    t.mud = Template("Mud", [mesh = m.mud](Object& mud) { mud.Add<Renderer>(mesh, SeeThrough()); });
    t.scorch = Template("Scorch", [mesh = m.scorch](Object& scorch) { scorch.Add<Renderer>(mesh, SeeThrough()); });
    t.ring = Template("Range", [mesh = m.ring](Object& ring) { ring.Add<Renderer>(mesh, SeeThrough()); });
    return t;
}

}  // namespace Content
