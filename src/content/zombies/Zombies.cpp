/*
 * Builds the zombies' meshes in code and fills the entries that the game spawns them from: meshes,
 * clip names, drop and figure template for each kind, then armour, bits and what zombies carry or
 * leave behind. Each template's meshes are made once at installation and captured by its lambda,
 * so what it spawns shares them. Figures, worn armour and carried things are raised by the same
 * lift, which keeps them aligned on one model. InstallZombies must run before
 * InstallEnemyPortraits, which reads the bodies filled here. ZombieModels makes its own copies of
 * the shapes as a list and installs nothing.
 */
#include "content/zombies/Zombies.h"

#include <array>
#include <cmath>

#include "content/kit/MeshBuilder.h"
#include "content/kit/Shadow.h"
#include "content/zombies/Figures.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Rotations.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieBody.h"
#include "game/zombies/ZombieLooks.h"
#include "game/zombies/effects/Explosion.h"

namespace Content {
namespace {

constexpr Color WOOD = Rgb(0x9A6A3B);
constexpr Color WOOD_DARK = Rgb(0x6E4A27);
constexpr Color STEEL = Rgb(0x5E7385);
constexpr Color STEEL_LIGHT = Rgb(0x8FA3B3);
constexpr Color MONEY = Rgb(0xFFC933);
// Used here as the vertex colour of the tar splat.
constexpr Color OUTLINE = Rgb(0x23201C);

// How far each figure hangs below the zombie's reference point.
constexpr std::array<float, ZombieBody::NUMKINDS> DROPS{1.92f, 1.71f, 2.8f, 2.8f, 1.92f, 2.71f};

/// How high a figure stands on its own origin, so that hung that far below the zombie its feet touch the ground.
float Lift(ZombieBody::Kind kind) { return DROPS[kind] - Zombie::BASEHEIGHT; }

Material Glow(Color colour) { return {.shader = Shader::Glow, .color = colour}; }
Material Decal(Color colour) { return {.shader = Shader::UnlitTransparent, .color = colour}; }

// Where the shambler's hands meet in front of it, and the top of its head, in its own frame.
constexpr Vec3 HANDS{0, 1.5f, 1.02f};
// Measured before scaling, so users multiply it by FIGURESCALE and then add the lift: 2.45 becomes
// 3.43 above the figure's feet.
constexpr float HEADTOP = 2.45f;

MeshRef GoldBagMesh(float lift) {
    Kit::MeshBuilder b;
    // The same frame as the figures' own, scaled about the feet and then lifted. HANDS can
    // therefore be used unscaled inside it, and its height of 1.5 ends up at 2.1 above the lift.
    b.PushFrame({.at = {0, lift, 0}, .scale = Vec3{FIGURESCALE}});
    // A sack of coins hugged to its chest, big enough to see from the sky.
    b.SetColor(MONEY);
    b.Sphere(0.55f, 3, 6, {.at = HANDS + Vec3{0, 0, 0.05f}, .scale = {1, 0.85f, 0.9f}});
    b.SetColor(Rgb(0xC98E12));
    b.Cylinder(0.2f, 0.28f, 0.26f, 5, {.at = HANDS + Vec3{0, 0.42f, 0.05f}});  // the knot
    b.SetColor(Rgb(0xFFF0A0));
    b.Cylinder(0.16f, 0.16f, 0.06f, 6, {.at = HANDS + Vec3{0.2f, 0.38f, 0.3f}, .turn = {30, 0, 20}});  // a coin
    b.PopFrame();
    return b.Finish();
}

/// Two rails and five rungs, running along +z from its foot, placed in the frame given.
MeshRef LadderMesh(float length, const Kit::Place& place = {}) {
    Kit::MeshBuilder b;
    // The length is not multiplied by FIGURESCALE here; a caller that wants a larger ladder passes
    // a longer one or a scale in the place.
    b.PushFrame(place);
    b.SetColor(WOOD);
    for (float side : {-0.42f, 0.42f}) b.Box({0.14f, 0.12f, length}, {.at = {side, 0, length / 2}});
    b.SetColor(WOOD_DARK);
    for (int i = 0; i < 5; ++i) {
        // Each rung sits in the middle of its fifth of the length, so the ends keep half a gap: a
        // ladder of 6.2 has rungs at 0.62, 1.86, 3.1, 4.34 and 5.58.
        b.Box({0.84f, 0.08f, 0.1f}, {.at = {0, 0, length * (static_cast<float>(i) + 0.5f) / 5}});
    }
    b.PopFrame();
    return b.Finish();
}

// Helmet, crest, breastplate and pauldrons as one rigid mesh, placed around a point at the head.
// The scale enlarges the pieces and the gaps between them but not the point itself, so callers
// must scale that themselves before adding the lift.
MeshRef HelmetAndPlateMesh(float scale, Vec3 at) {
    Kit::MeshBuilder b;
    b.PushFrame({.at = at, .scale = Vec3{scale}});
    b.SetColor(STEEL_LIGHT);
    b.Box({0.7f, 0.4f, 0.7f}, {.at = {0, 0.32f, 0.12f}});  // the helmet
    b.SetColor(Rgb(0xD43B2C));
    b.Box({0.14f, 0.2f, 0.66f}, {.at = {0, 0.6f, 0.1f}});  // its red crest
    b.SetColor(STEEL);
    b.Box({0.92f, 0.62f, 0.56f}, {.at = {0, -0.42f, 0.05f}, .turn = {12, 0, 0}});  // the breastplate
    // Broad pauldrons, which widen its outline from above.
    b.SetColor(STEEL_LIGHT);
    for (float side : {-1.0f, 1.0f}) {
        b.Box({0.42f, 0.16f, 0.5f}, {.at = {side * 0.55f, -0.12f, 0.02f}, .turn = {0, 0, side * -20}});
    }
    b.PopFrame();
    return b.Finish();
}

/// A chunk of each limb for a dead zombie's bits to throw about.
Template BitsTemplate(const char* name, Color skin, Color shirt, float size) {
    Kit::MeshBuilder b;
    b.SetColor(skin);
    b.Box(Vec3{0.5f * size});
    MeshRef head = b.Finish();
    b.SetColor(shirt);
    b.Box({0.7f * size, 0.7f * size, 0.4f * size});
    MeshRef torso = b.Finish();
    b.SetColor(skin);
    b.Box({0.2f * size, 0.2f * size, 0.7f * size});
    MeshRef limb = b.Finish();
    // The offsets grow with the size just as the boxes do, so the pieces keep their arrangement:
    // at 1.8 the head starts 0.9 above the torso instead of 0.5. Both arms and both legs share the
    // one limb mesh.
    return Template(name, [head, torso, limb, size](Object& bits) {
        bits.AddChild("Head", {0, 0.5f * size, 0}).Add<Renderer>(head);
        bits.AddChild("Torso").Add<Renderer>(torso);
        bits.AddChild("Arm", {0.4f * size, 0.2f * size, 0}).Add<Renderer>(limb);
        bits.AddChild("Arm", {-0.4f * size, 0.2f * size, 0}).Add<Renderer>(limb);
        bits.AddChild("Leg", {0.2f * size, -0.5f * size, 0}).Add<Renderer>(limb);
        bits.Add<ZombieExplosion>();
    });
}

// Declared ahead because BonesTemplate needs it for the halo, before its definition below.
MeshRef RingMesh(float inner);

/// The figure under the zombie, with its clips and blob shadow.
Template BonesTemplate(std::string name, const MeshRef& mesh, const ClipSet& clips, std::string_view first, float lift,
                       float shadowRadius, bool halo) {
    // The radius comes in at a person's size, like the figure's own measures, and is enlarged to
    // match it: 0.85 becomes 1.19.
    Template shadow = Kit::FlatBlobShadow("Shadow", shadowRadius * FIGURESCALE, 0.38f);
    const MeshRef haloMesh = halo ? RingMesh(0.72f) : nullptr;
    // The clip name is copied into a string that the lambda owns, since the template outlives the
    // text that the view points to.
    return Template(std::move(name), [=, first = std::string(first)](Object& model) {
        model.Add<Renderer>(mesh);
        model.Add<Animator>(clips, first);
        // The figure's feet are at the lift, not at the model's origin, so the shadow goes there
        // too, a hair higher to keep it from flickering against the ground.
        shadow.SpawnUnder(model, {0, lift + 0.03f, 0});
        if (haloMesh) {
            // The outer object holds the position and the inner one the rotation and size. The
            // offset is scaled first and lifted after, as the mesh is; the ring of radius 1
            // shrinks to 0.45.
            Object& ring = model.AddChild("CheetahHalo", Vec3{0, 1.95f, 1.05f} * FIGURESCALE + Vec3{0, lift, 0});
            Object& glow = ring.AddChild("Halo", {}, Passive::MAXROT);
            glow.localScale = Vec3{0.45f};
            glow.Add<Renderer>(haloMesh, Glow(Rgb(0xFFE766)));
        }
    });
}

/// A flat ring of radius 1 in the xy plane, for the cheetah's aura.
MeshRef RingMesh(float inner) {
    Mesh mesh;
    mesh.bones.push_back({"root", Vec3{}, 0});
    constexpr int SIDES = 32;
    const auto at = [](float r, int s) {
        // The remainder makes step 32 the same point as step 0, so the last quad closes on the
        // first without a rounding gap. Angles start at +y and run toward +x.
        const float a = 2 * PI * static_cast<float>(s % SIDES) / SIDES;
        return Vec3{r * std::sin(a), r * std::cos(a), 0};
    };
    for (int s = 0; s < SIDES; ++s) {
        const Vec3 quad[] = {at(inner, s), at(1, s), at(1, s + 1), at(inner, s + 1)};
        // Two triangles for each quad, with no shared vertices: 32 sides give 192 vertices.
        for (int t : {0, 1, 2, 0, 2, 3}) {
            Mesh::Vertex v;
            v.position = quad[t];
            v.normal = Z_AXIS;
            v.color = {255, 255, 255, 255};
            mesh.vertices.push_back(v);
        }
    }
    // The corners run clockwise seen from +z, which would make the triangles face away from their
    // stored normal. Any triangle whose cross product points to -z has two corners swapped. At
    // step 0 with an inner radius of 0.72, the first triangle's product is about -0.05, so it is
    // turned over.
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const Vec3 n = glm::cross(mesh.vertices[i + 1].position - mesh.vertices[i].position,
                                  mesh.vertices[i + 2].position - mesh.vertices[i].position);
        if (n.z < 0) std::swap(mesh.vertices[i + 1], mesh.vertices[i + 2]);
    }
    mesh.slots.push_back({0, static_cast<int>(mesh.vertices.size())});
    // Matches the outer edge, which is always at 1 whatever the inner radius; change both
    // together.
    mesh.radius = 1;
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// A splat on the ground, modelled z-up: a lobed disc.
MeshRef SplatMesh(Color colour, float radius) {
    std::vector<Vec2> outline;
    // Points alternate between the full radius and 0.72 of it, giving seven lobes: for 1.1 they
    // lie at 1.1 and 0.79. The count must stay even, or two long points would meet where the
    // outline closes.
    for (int i = 0; i < 14; ++i) {
        const float a = 2 * PI * static_cast<float>(i) / 14;
        const float r = radius * (i % 2 == 0 ? 1.0f : 0.72f);
        outline.emplace_back(r * std::sin(a), r * std::cos(a));
    }
    Kit::MeshBuilder b;
    b.SetColor(colour);
    b.Extrude(outline, 0.03f, {.turn = {-90, 0, 0}});
    return b.Finish();
}

MeshRef RubbleMesh() {
    Kit::MeshBuilder b;
    const Vec3 stones[] = {{0.5f, 0.3f, 0}, {-0.4f, 0.5f, 0}, {0.1f, -0.55f, 0}, {-0.55f, -0.3f, 0}};
    for (int i = 0; i < 4; ++i) {
        b.SetColor(i % 2 ? Rgb(0xA9A9A0) : Rgb(0x85857D));
        // The stones grow from 0.22 to 0.37 and turn by a further 30 degrees each, so the four do
        // not look alike. Their centres are at z = 0, so half of each lies below the surface.
        b.Box(Vec3{0.22f + 0.05f * static_cast<float>(i)},
              {.at = stones[i], .turn = {0, 0, 30.0f * static_cast<float>(i)}});
    }
    return b.Finish();
}

/// The fence's arc: a jagged line of thin glowing bolts along +z, one unit long.
MeshRef ArcMesh() {
    Kit::MeshBuilder b;
    // White, so that the material alone decides the hue and one mesh serves all the electricity
    // materials.
    b.SetColor({1, 1, 1, 1});
    const float bends[] = {12, -18, 15, -10};
    for (int i = 0; i < 4; ++i) {
        // Centres are 0.25 apart but each bolt is 0.3 long, so neighbours overlap along z while x
        // jumps between 0.08 and -0.08.
        b.Box({0.06f, 0.06f, 0.3f}, {.at = {0.08f * (i % 2 ? -1.0f : 1.0f), 0, 0.125f + 0.25f * static_cast<float>(i)},
                                     .turn = {0, bends[i], 0}});
    }
    return b.Finish();
}

// One row of the tables below. The mesh is kept as a function so that a row can be built in
// several looks and at different lifts; the shadow radius is before scaling.
struct Figure {
    const char* name;
    MeshRef (*mesh)(SkinLook, float);
    ClipSet clips;
    float shadow;
};

// The clips that a body plays as it walks, runs, strikes, is stuck and jumps.
void NameClips(ZombieBody::Kind kind, ZombieBody& body) {
    // Every name must exist in the clip set that the kind's row in the figures table carries.
    // Kinds with fewer clips reuse them: the giant runs with its third walk and jumps with its
    // second, and the hounds have just two clips. The shaman's run and jump names are left as they
    // were.
    switch (kind) {
        case ZombieBody::GIANT:
            body.walkAnimation1 = "GiantWalk1";
            body.runAnimation = "GiantWalk3";
            body.hitAnimation = "GiantHit";
            body.stuckAnimation = "GiantStuck";
            body.jumpAnimation = "GiantWalk2";
            break;
        case ZombieBody::DOG:
        case ZombieBody::CHEETAH:
            body.walkAnimation1 = body.runAnimation = "Dog_RunLeg";
            body.hitAnimation = body.stuckAnimation = body.jumpAnimation = "Dog_JumpLeg";
            break;
        case ZombieBody::SHAMAN:
            body.walkAnimation1 = "ShamanWalk";
            body.hitAnimation = "Cast";
            body.stuckAnimation = "ShamanIdle";
            break;
        default:
            body.walkAnimation1 = "ZombieWalk1";
            body.runAnimation = "ZombieRun";
            body.hitAnimation = "ZombieHit";
            body.stuckAnimation = body.jumpAnimation = "ZombieStuck";
            break;
    }
}

// The armour that knights wear, and the bits that each figure bursts into.
void InstallArmourAndBits() {
    using ZombieSpawner::bodies;
    bodies[ZombieBody::PLAIN].armour =
        Template("Armour", [mesh = HelmetAndPlateMesh(
                                FIGURESCALE, Vec3{0, 1.9f, 0.1f} * FIGURESCALE + Vec3{0, Lift(ZombieBody::PLAIN), 0})](
                               Object& armour) { armour.Add<Renderer>(mesh); });
    // The giant's plates are 2.45 times the modelled size, 1.75 for its bulk and 1.4 for
    // FIGURESCALE, while the point they surround takes only the 1.4.
    bodies[ZombieBody::GIANT].armour = Template(
        "ArmourGiant", [mesh = HelmetAndPlateMesh(1.75f * FIGURESCALE, Vec3{0, 3.1f, 0.4f} * FIGURESCALE +
                                                                           Vec3{0, Lift(ZombieBody::GIANT), 0})](
                           Object& armour) { armour.Add<Renderer>(mesh); });
    // These colours repeat the skin and shirt of the figures' own meshes, so a recoloured figure
    // needs its bits changed too. The cheetah's torso takes its darker skin shade instead.
    bodies[ZombieBody::PLAIN].explosion = BitsTemplate("ZombieBits", Rgb(0x8FB89A), Rgb(0x4F7CAC), 1);
    bodies[ZombieBody::GIANT].explosion = BitsTemplate("GiantBits", Rgb(0x6F9A5E), Rgb(0xD9772B), 1.8f);
    bodies[ZombieBody::DOG].explosion = BitsTemplate("DogBits", Rgb(0x6A5F55), Rgb(0x574D45), 0.7f);
    bodies[ZombieBody::CHEETAH].explosion = BitsTemplate("CheetahBits", Rgb(0xE8B43A), Rgb(0xB98A2A), 0.7f);
    bodies[ZombieBody::BLOOD].explosion = BitsTemplate("BloodBits", Rgb(0xC6574A), Rgb(0x3A2A2E), 1);
    bodies[ZombieBody::SHAMAN].explosion = BitsTemplate("ShamanBits", Rgb(0xEDE3C8), Rgb(0x7A3FA8), 1);
}

// What zombies carry and leave behind: the gold bag, the ladders, the fence's sparks, the cheetah's ring, rubble and
// tar.
void InstallTrappings() {
    // The bag and the carried ladder fit the plain figure only. The ladder's foot starts 1.82
    // behind the zombie and its 3.4 length ends 1.58 in front, so it lies nearly centred overhead.
    const float plainLift = Lift(ZombieBody::PLAIN);
    ZombieSpawner::aZombieGold =
        Template("Gold bag", [mesh = GoldBagMesh(plainLift)](Object& bag) { bag.Add<Renderer>(mesh); });
    // Carried flat over its head, so that from above it is a zombie under a ladder.
    ZombieSpawner::aCarriedLadder = Template(
        "Carried ladder",
        [mesh = LadderMesh(3.4f, {.at = Vec3{0.15f, HEADTOP + 0.1f, -1.3f} * FIGURESCALE + Vec3{0, plainLift, 0}})](
            Object& ladder) { ladder.Add<Renderer>(mesh); });
    ZombieSpawner::aLadder =
        Template("Ladder", [mesh = LadderMesh(6.2f)](Object& ladder) { ladder.Add<Renderer>(mesh); });

    ZombieSpawner::anElectricity =
        Template("Electricity", [mesh = ArcMesh()](Object& arc) { arc.Add<Renderer>(mesh, Glow(Rgb(0x9FE8FF))); });
    ZombieSpawner::electricityMats = {Glow(Rgb(0x9FE8FF)), Glow(Rgb(0xFFFFFF)), Glow(Rgb(0x6FB8FF))};
    // A thin band from 0.9 to 1, so an object's scale is directly the radius shown.
    ZombieSpawner::aCheetahRange = Template("CheetahRange", [mesh = RingMesh(0.9f)](Object& ring) {
        ring.Add<Renderer>(mesh, Decal({1, 0.85f, 0.25f, 0.5f}));
    });
    ZombieSpawner::aStoneDecal =
        Template("Rubble", [mesh = RubbleMesh()](Object& rubble) { rubble.Add<Renderer>(mesh); });
    // The tint is white at 0.85 opacity, which leaves the dark colour to the mesh and lets a
    // little ground show through.
    Passive::tarEffect = Template("Tar", [mesh = SplatMesh(OUTLINE, 1.1f)](Object& tar) {
        tar.Add<Renderer>(mesh, Material{.shader = Shader::LitTransparent, .color = {1, 1, 1, 0.85f}});
    });
}

}  // namespace

// Fills every entry of the bodies and then the shared templates. Within the loop the meshes and
// clip names must come before the bones template, which is built from them.
void InstallZombies() {
    using ZombieSpawner::bodies;
    const ClipSet shambler = ShamblerClips();
    const ClipSet giant = GiantClips();
    const ClipSet hound = HoundClips();
    const ClipSet shaman = ShamanClips();
    // Rows are picked by the kind's number, so they must follow the order of ZombieBody::Kind, as
    // DROPS must. Dog and cheetah share one clip set, and so do the plain and blood zombies.
    const std::array<Figure, ZombieBody::NUMKINDS> figures{{
        {"Zombie", ShamblerMesh, shambler, 0.85f},
        {"ZombieGiant", GiantMesh, giant, 1.6f},
        {"ZombieDog", DogMesh, hound, 0.95f},
        {"ZombieCheetah", CheetahMesh, hound, 1.05f},
        {"ZombieBlood", BloodMesh, shambler, 0.85f},
        {"ZombieShaman", ShamanMesh, shaman, 0.9f},
    }};
    for (int k = 0; k < ZombieBody::NUMKINDS; ++k) {
        const auto kind = static_cast<ZombieBody::Kind>(k);
        const Figure& f = figures[static_cast<size_t>(k)];
        ZombieBody& body = bodies[static_cast<size_t>(k)];
        // The drop and the lift come from the same number: a model hung by the drop has its feet
        // back up by the drop less BASEHEIGHT, so for every kind they end BASEHEIGHT below the
        // reference point.
        body.drop = DROPS[kind];
        body.regularMesh = f.mesh(SkinLook::OWN, Lift(kind));
        body.stoneMesh = f.mesh(SkinLook::STONE, Lift(kind));
        // Only these three get a wounded mesh; for the others damagedMesh is left untouched.
        if (kind == ZombieBody::PLAIN || kind == ZombieBody::GIANT || kind == ZombieBody::SHAMAN) {
            body.damagedMesh = f.mesh(SkinLook::WOUNDED, Lift(kind));
        }
        // Must precede the next step, which passes walkAnimation1 as the clip that the figure
        // starts with.
        NameClips(kind, body);
        body.bones = BonesTemplate(f.name, body.regularMesh, f.clips, body.walkAnimation1, Lift(kind), f.shadow,
                                   kind == ZombieBody::CHEETAH);
    }
    InstallArmourAndBits();
    InstallTrappings();
}

// Lists the shapes standing on their own origin, with a lift of 0. It builds fresh meshes and
// clips, so it does not depend on InstallZombies, and the shadow radii are 0 because nothing here
// reads them.
std::vector<Model> ZombieModels() {
    std::vector<Model> models;
    const std::array<Figure, ZombieBody::NUMKINDS> figures{{
        {"Zombie", ShamblerMesh, ShamblerClips(), 0},
        {"ZombieGiant", GiantMesh, GiantClips(), 0},
        {"ZombieDog", DogMesh, HoundClips(), 0},
        {"ZombieCheetah", CheetahMesh, HoundClips(), 0},
        {"ZombieBlood", BloodMesh, ShamblerClips(), 0},
        {"ZombieShaman", ShamanMesh, ShamanClips(), 0},
    }};
    for (const Figure& f : figures) {
        models.push_back({f.name, f.mesh(SkinLook::OWN, 0), f.clips, {}, false, true});
        // The stone figure is listed without clips, as are the props below.
        models.push_back({std::string(f.name) + "Stone", f.mesh(SkinLook::STONE, 0), nullptr, {}, false, true});
    }
    models.push_back({"ZombieWounded", ShamblerMesh(SkinLook::WOUNDED, 0), nullptr, {}, false, true});
    models.push_back({"GoldBag", GoldBagMesh(0), nullptr, {}, false, true});
    models.push_back({"Ladder", LadderMesh(6.2f), nullptr, {}, false, true});
    // Built at scale 1 around an unscaled point, so it is listed at a person's size, whereas the
    // worn armour is 1.4 times as large.
    models.push_back({"Armour", HelmetAndPlateMesh(1, {0, 1.9f, 0.1f}), nullptr, {}, false, true});
    // The tar and the rubble are the two that lie flat in the xy plane, and they alone set the
    // first flag.
    models.push_back({"Tar", SplatMesh(OUTLINE, 1.1f), nullptr, {}, true, true});
    models.push_back({"Rubble", RubbleMesh(), nullptr, {}, true, true});
    return models;
}

}  // namespace Content
