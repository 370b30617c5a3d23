/*
 * Models the hen from simple solids on a small skeleton, writes her clips, and packs them into a
 * template, beside templates for a glowing ground ring and a ring of stars. ChickenMesh adds the
 * bones, then chooses them one at a time while the part functions place their solids. The clips
 * name those same bones, so a name changed in one place must change in the other. Each template
 * builds its mesh once and captures it, so the objects it sets up share that mesh.
 */
#include "content/models/Chicken.h"

#include <cmath>

#include "content/kit/Clips.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Shadow.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace Content {
namespace {

constexpr Color FEATHER = Rgb(0xFBF8F0);
constexpr Color FEATHER_SHADE = Rgb(0xE9E3D6);
constexpr Color COMB = Rgb(0xE3262B);
constexpr Color BEAK = Rgb(0xF7A71E);
constexpr Color LEG = Rgb(0xF08A1C);
constexpr Color EYE = Rgb(0x23201C);

// Built into the mesh through the builder's frame, so the part functions below work in sizes
// before it. Anything placed on the finished model from outside must multiply by it.
constexpr float CHICKEN_SCALE = 1.3f;
// Set on the spawned object only, on top of the scale in the mesh: 1.3 * 1.5 makes her 1.95 times
// her drawn size in play, while the bare mesh stays at 1.3.
constexpr float BASE_SIZE = 1.5f;

// Where her head sits at rest, which the knock-out's stars find through "Bone014".
constexpr Vec3 HEAD{0, 1.32f, 0.46f};

// Everything here is an offset from HEAD, so moving that constant carries the whole face and comb
// along. The neck pivot in ChickenMesh is a separate number and would not follow.
void Head(Kit::MeshBuilder& b) {
    b.SetColor(FEATHER);
    b.Sphere(0.34f, 5, 9, {.at = HEAD, .scale = {1, 1.05f, 1.05f}});
    // The comb: three red lobes along the crown, big enough to read from above.
    b.SetColor(COMB);
    b.Sphere(0.13f, 3, 6, {.at = HEAD + Vec3{0, 0.33f, 0.13f}});
    b.Sphere(0.16f, 3, 6, {.at = HEAD + Vec3{0, 0.38f, -0.02f}, .scale = {0.8f, 1, 1}});
    b.Sphere(0.12f, 3, 6, {.at = HEAD + Vec3{0, 0.31f, -0.17f}});
    // The wattle under her beak.
    b.Sphere(0.09f, 3, 6, {.at = HEAD + Vec3{0, -0.2f, 0.26f}, .scale = {0.8f, 1.5f, 0.8f}});
    b.SetColor(BEAK);
    // A cone stands along +y, and the quarter turn about x lays it along +z, the way she faces.
    b.Cone(0.12f, 0.3f, 5, {.at = HEAD + Vec3{0, -0.04f, 0.27f}, .turn = {90, 0, 0}, .scale = {1, 1, 0.75f}});
    for (float side : {-1.0f, 1.0f}) {
        // Set again for each eye, because the glint leaves the builder on the feather colour and
        // the second eye would come out white.
        b.SetColor(EYE);
        b.Box({0.08f, 0.11f, 0.08f}, {.at = HEAD + Vec3{side * 0.26f, 0.06f, 0.16f}, .turn = {0, side * 35, 0}});
        // A glint, which makes the eye look back at you.
        b.SetColor(FEATHER);
        // Sits further out than the eye along the same 35 degree turn, so it pokes about 0.01
        // through the eye's front face instead of being buried in it.
        b.Box({0.03f, 0.035f, 0.03f}, {.at = HEAD + Vec3{side * 0.295f, 0.09f, 0.18f}, .turn = {0, side * 35, 0}});
    }
}

void Body(Kit::MeshBuilder& b) {
    b.SetColor(FEATHER);
    b.Sphere(0.62f, 6, 10, {.at = {0, 0.82f, -0.05f}, .scale = {0.95f, 0.82f, 1.1f}});
    b.Sphere(0.42f, 4, 8, {.at = {0, 0.82f, 0.38f}});  // her breast, puffed out
    b.SetColor(FEATHER_SHADE);
    // The tail: a fan of three plumes swept up behind.
    for (float fan : {-28.0f, 0.0f, 28.0f}) {
        // Turns go x before y: each plume first tips back 62 degrees from upright, then swings
        // sideways about the vertical. The other order would only spin the cone on its own axis
        // before tipping it.
        b.Cone(0.2f, 0.62f, 5, {.at = {0, 0.95f, -0.55f}, .turn = {-62, fan, 0}, .scale = {0.6f, 1, 1}});
    }
}

// `side` is 1 for her left, at +x, and -1 for her right. A mirror image flips turns about y and z
// but not about x, so the 8 carries the sign and the -12 does not.
void Wing(Kit::MeshBuilder& b, float side) {
    b.SetColor(FEATHER_SHADE);
    b.Sphere(0.42f, 4, 7, {.at = {side * 0.5f, 0.82f, -0.08f}, .turn = {-12, 0, side * 8}, .scale = {0.32f, 0.62f, 1}});
    b.SetColor(FEATHER);
    b.Sphere(0.3f, 3, 6, {.at = {side * 0.56f, 0.92f, 0.02f}, .scale = {0.3f, 0.55f, 0.9f}});
}

void Leg(Kit::MeshBuilder& b, float side) {
    b.SetColor(LEG);
    // Runs from y = 0.04 to 0.46, with its top sunk into the body, whose underside is at about
    // 0.35 there, so no gap shows at the hip.
    b.Cylinder(0.07f, 0.06f, 0.42f, 5, {.at = {side * 0.22f, 0.04f, 0}});
    // Three toes, splayed forward.
    for (float toe : {-35.0f, 0.0f, 35.0f}) {
        // Each box turns about its own middle, so the three cross near the leg. The straight one
        // reaches from z = -0.11 to 0.19, and all rest just above y = 0.
        b.Box({0.07f, 0.05f, 0.3f}, {.at = {side * 0.22f, 0.03f, 0.04f}, .turn = {0, toe, 0}});
    }
}

}  // namespace

MeshRef ChickenMesh() {
    Kit::MeshBuilder b;
    // Drawn at a hen's proportions, then made a little larger than life: she is the one to watch.
    b.PushFrame({.scale = Vec3{CHICKEN_SCALE}});
    // The darkening works on mesh-space heights, which the frame does not scale, so the height is
    // multiplied by hand: 1.4 * 1.3 = 1.82.
    b.DarkenTowardGround(1.4f * CHICKEN_SCALE, 0.72f);
    // Pivots are read in the current frame, so the bones must come after PushFrame to land where
    // the parts are drawn.
    const int body = b.AddBone("body", {0, 0.5f, 0});
    const int head = b.AddBone("head", {0, 1.05f, 0.3f}, body);
    const int wingL = b.AddBone("wingL", {0.48f, 1.02f, 0}, body);
    const int wingR = b.AddBone("wingR", {-0.48f, 1.02f, 0}, body);
    // The legs hang from the root, not the body, so that her feet stay put when the body bobs or
    // leans. A clip that lifts her must therefore move the legs as well.
    const int legL = b.AddBone("legL", {0.22f, 0.5f, 0});
    const int legR = b.AddBone("legR", {-0.22f, 0.5f, 0});

    b.UseBone(body);
    Body(b);
    b.UseBone(head);
    Head(b);
    b.UseBone(wingL);
    Wing(b, 1);
    b.UseBone(wingR);
    Wing(b, -1);
    b.UseBone(legL);
    Leg(b, 1);
    b.UseBone(legR);
    Leg(b, -1);
    return b.Finish();
}

// The legs go up with the body in a hop, tucked under it.
constexpr std::initializer_list<Kit::Key> HOP_LEGS{
    {0, {}, {}},    {0.15f, {0, 0, 0}, {0, -0.08f, 0}}, {0.45f, {-30, 0, 0}, {0, 0.55f, 0}},
    {0.8f, {}, {}}, {0.88f, {0, 0, 0}, {0, -0.06f, 0}}, {1, {}, {}}};

namespace {

using Kit::Track;
using Kit::Waving;

// Never still: she breathes, looks about, pecks once and shakes her wings.
Clip IdleClip() {
    // Every track starts and ends at rest, so the loop joins without a jump. The head rides on the
    // body, so their turns add up: 14 and 62 degrees tip the head 76 degrees forward in the peck.
    return Kit::MakeClip("Hi-Idle", 4.0f, true,
                         {
                             Track("body", {{0, {}, {}},
                                            {0.25f, {0, 0, 0}, {0, 0.03f, 0}},
                                            {0.5f, {14, 0, 0}, {0, -0.03f, 0.05f}},
                                            {0.62f, {14, 0, 0}, {0, -0.03f, 0.05f}},
                                            {0.75f, {0, 0, 0}, {0, 0.03f, 0}},
                                            {0.85f, {0, 0, -4}, {}},
                                            {0.9f, {0, 0, 4}, {}},
                                            {1, {}, {}}}),
                             Track("head", {{0, {}},
                                            {0.1f, {-8, 38, 0}},
                                            {0.22f, {-8, 38, 0}},
                                            {0.3f, {-5, -32, 6}},
                                            {0.42f, {-5, -32, 6}},
                                            {0.5f, {62, 0, 0}},
                                            {0.54f, {20, 0, 0}},
                                            {0.58f, {62, 0, 0}},
                                            {0.64f, {0, 0, 0}},
                                            {0.8f, {-12, 12, -10}},
                                            {1, {}}}),
                             Track("wingL", {{0, {}},
                                             {0.82f, {}},
                                             {0.85f, {0, 0, 38}},
                                             {0.88f, {0, 0, 8}},
                                             {0.91f, {0, 0, 30}},
                                             {0.95f, {}},
                                             {1, {}}}),
                             Track("wingR", {{0, {}},
                                             {0.82f, {}},
                                             {0.85f, {0, 0, -38}},
                                             {0.88f, {0, 0, -8}},
                                             {0.91f, {0, 0, -30}},
                                             {0.95f, {}},
                                             {1, {}}}),
                         });
}

// The legs share one swing, set half a cycle apart by the phase. The wings hang below their
// pivots, so opposite signs about z move both outward together.
Clip WalkClip() {
    return Kit::MakeClip("Hi-Walk", 0.6f, true,
                         {
                             Waving("body", {.turn = {0, 0, 5}, .move = {0, 0.06f, 0}, .beats = 2, .bounces = true}),
                             Waving("head", {.turn = {10, 0, 0}, .move = {0, 0, 0.06f}, .beats = 2}),
                             Waving("legL", {.turn = {32, 0, 0}}),
                             Waving("legR", {.turn = {32, 0, 0}, .phase = 0.5f}),
                             Waving("wingL", {.turn = {0, 0, 6}, .beats = 2}),
                             Waving("wingR", {.turn = {0, 0, -6}, .beats = 2}),
                         });
}

// Running flat out, leaning in, wings flung wide.
Clip RunClip() {
    // The head's centre of -14 nearly cancels the body's lean of 16, which keeps her looking ahead
    // while she leans in.
    return Kit::MakeClip(
        "Hi-Run", 0.36f, true,
        {
            Waving("body",
                   {.turn = {4, 0, 6}, .move = {0, 0.14f, 0}, .turnCentre = {16, 0, 0}, .beats = 2, .bounces = true}),
            Waving("head", {.turn = {8, 0, 0}, .move = {0, 0, 0.08f}, .turnCentre = {-14, 0, 0}, .beats = 2}),
            Waving("legL", {.turn = {48, 0, 0}}),
            Waving("legR", {.turn = {48, 0, 0}, .phase = 0.5f}),
            Waving("wingL", {.turn = {0, 0, 28}, .turnCentre = {0, 0, 40}, .beats = 2}),
            Waving("wingR", {.turn = {0, 0, -28}, .turnCentre = {0, 0, -40}, .beats = 2}),
        });
}

Clip PeckClip() {
    // The body holds its 18 degree bow while the head dips three times, and at the deepest dip the
    // two add up to 90 degrees.
    return Kit::MakeClip("Hi-Peck", 1.0f, false,
                         {
                             Track("body", {{0, {}}, {0.2f, {18, 0, 0}}, {0.8f, {18, 0, 0}}, {1, {}}}),
                             Track("head", {{0, {}},
                                            {0.2f, {70, 0, 0}},
                                            {0.32f, {25, 0, 0}},
                                            {0.45f, {72, 0, 0}},
                                            {0.58f, {25, 0, 0}},
                                            {0.7f, {70, 0, 0}},
                                            {1, {}}}),
                         });
}

// A flustered hop with furious wings.
Clip FlapClip() {
    // The body's heights and key times are repeated in HOP_LEGS, since the legs do not follow the
    // body bone. Change one and the other must change too, or she parts from her legs in mid-air.
    return Kit::MakeClip("Hi-Flap", 0.8f, false,
                         {
                             Track("body", {{0, {}, {}},
                                            {0.15f, {-10, 0, 0}, {0, -0.08f, 0}},
                                            {0.45f, {-16, 0, 0}, {0, 0.55f, 0}},
                                            {0.8f, {0, 0, 0}, {0, 0, 0}},
                                            {0.88f, {6, 0, 0}, {0, -0.06f, 0}},
                                            {1, {}, {}}}),
                             Track("head", {{0, {}}, {0.3f, {-20, 0, 0}}, {0.8f, {-10, 0, 0}}, {1, {}}}),
                             Waving("wingL", {.turn = {0, 0, 40}, .turnCentre = {0, 0, 45}, .beats = 5}),
                             Waving("wingR", {.turn = {0, 0, -40}, .turnCentre = {0, 0, -45}, .beats = 5}),
                             Track("legL", HOP_LEGS),
                             Track("legR", HOP_LEGS),
                         });
}

}  // namespace

ClipSet ChickenClips() {
    return std::make_shared<std::vector<Clip>>(
        std::vector<Clip>{IdleClip(), WalkClip(), RunClip(), PeckClip(), FlapClip()});
}

Template ChickenTemplate() {
    return Template("Chicken", [mesh = ChickenMesh(), clips = ChickenClips()](Object& chicken) {
        // Larger again in the base than her model, which the shop's preview shows close up: from the playing camera
        // high above the yard she must still read as the hen to watch. Her feet stay where she stands.
        chicken.localScale = Vec3{BASE_SIZE};
        chicken.Add<Renderer>(mesh);
        chicken.Add<Animator>(clips, "Hi-Idle");
        // HEAD is in drawn units and the mesh is already scaled, so the offset takes CHICKEN_SCALE
        // here. BASE_SIZE comes from the parent object and must not be multiplied in again.
        Object& holder = chicken.AddChild("weird holder", HEAD * CHICKEN_SCALE);
        holder.AddChild("Bone014", Vec3{0, 0.2f, 0});
    });
}

namespace {

/// Swells and shrinks a little, over and over, so that a mark on the ground catches the eye.
class Breathe : public Component {
  public:
    void Update() override {
        // Swings between 0.92 and 1.08 every 1.1 of the clock, peaking at 0.275. Worked out afresh
        // from the time, it cannot drift, and rings breathe in step whenever they were made.
        const float swell = 1 + 0.08f * std::sin(2 * PI * Time::Now() / 1.1f);
        // Overwrites the whole scale at each update, which is why it sits on the child ring: a
        // scale set on the halo object itself is left alone.
        Owner().localScale = Vec3{swell, 1, swell};
    }
};

}  // namespace

MeshRef ChickenHaloMesh() {
    // A bright line with a soft haze either side of it.
    constexpr Kit::Band BANDS[] = {{0.7f, 0}, {1.15f, 0.35f}, {1.32f, 1}, {1.5f, 0.35f}, {1.95f, 0}};
    // The radii must rise from the middle out, because the last one becomes the mesh's bounding
    // radius.
    return Kit::GlowRing(BANDS, Rgb(0xD8FF7A));
}

Template ChickenHaloTemplate() {
    Material glow;
    // The ring's fade lives in the opacity of its vertex colours, so it needs a see-through
    // shader.
    glow.shader = Shader::UnlitTransparent;
    return Template("ChickenHalo", [mesh = ChickenHaloMesh(), glow](Object& halo) {
        // Just off the ground, so that it never flickers with it.
        Object& ring = halo.AddChild("Ring", {0, 0.05f, 0});
        ring.Add<Renderer>(mesh, glow);
        ring.Add<Breathe>();
    });
}

MeshRef DizzyStarsMesh() {
    Kit::MeshBuilder b;
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / 10;
        // Tips and notches alternate, so ten points make a five-pointed star, which is star-shaped
        // about its centroid as Extrude requires.
        const float r = i % 2 == 0 ? 0.16f : 0.07f;
        star.emplace_back(r * std::sin(angle), r * std::cos(angle));
    }
    const Color colours[] = {Rgb(0xFFD83A), Rgb(0xFFF0A0), Rgb(0xFFC933)};
    for (int i = 0; i < 5; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / 5;
        // The colours run 0, 1, 2, 0, 1, so the last star still differs from the first, its
        // neighbour round the ring.
        b.SetColor(colours[i % 3]);
        // Flat stars standing in a ring about local z, the axis that points up once placed.
        b.Extrude(star, 0.06f,
                  {.at = {0.45f * std::sin(angle), 0.45f * std::cos(angle), 0.05f * static_cast<float>(i % 2)},
                   .turn = {90, 0, 0}});
    }
    return b.Finish();
}

Template DizzyStarsTemplate() {
    Material glow;
    glow.shader = Shader::Unlit;
    return Template("DizzyStars", [mesh = DizzyStarsMesh(), glow](Object& stars) { stars.Add<Renderer>(mesh, glow); });
}

}  // namespace Content
