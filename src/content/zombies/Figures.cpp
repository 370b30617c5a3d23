#include "content/zombies/Figures.h"

#include "content/kit/MeshBuilder.h"

namespace Content {
namespace {

constexpr Color ZOMBIE_GREEN = Rgb(0x8FB89A);
constexpr Color ZOMBIE_SHADE = Rgb(0x6E9A7B);
constexpr Color GLOW_YELLOW = Rgb(0xF4F06A);
constexpr Color STONE = Rgb(0xA9A9A0);
constexpr Color STONE_SHADE = Rgb(0x85857D);
constexpr Color BLOOD = Rgb(0x9E2B25);

/// A skin as wounded (blood on the clothes, a paler skin) or as stone (all one grey), from the figure's own.
ZombieSkin Look(ZombieSkin own, SkinLook look) {
    switch (look) {
        case SkinLook::WOUNDED:
            own.skin = Lerp(own.skin, Rgb(0xC9D6B8), 0.35f);
            own.shirt = Lerp(own.shirt, BLOOD, 0.55f);
            own.trousers = Lerp(own.trousers, BLOOD, 0.3f);
            return own;
        case SkinLook::STONE: return {STONE, STONE_SHADE, STONE_SHADE, STONE, STONE_SHADE, STONE};
        default: return own;
    }
}

/// The proportions of a humanoid, from its hips up.
struct Build {
    float hip = 0.9f;  ///< height of the hip joints
    float legWidth = 0.3f;
    float stance = 0.2f;  ///< half the gap between the legs
    Vec3 torso{0.8f, 0.85f, 0.46f};
    float hunch = 12;  ///< degrees that the torso leans forward
    float head = 0.56f;
    float arm = 0.85f;  ///< length, reaching forward
    float armWidth = 0.22f;
    float hand = 0.3f;
};

/// Legs, torso, head with eyes and jaw, and the two arms held out in front: the shambler's outline, and the start
/// of every humanoid. About 130 triangles.
void Humanoid(Kit::MeshBuilder& b, const Build& f, const ZombieSkin& s) {
    const float shoulderY = f.hip + f.torso.y;
    const int body = b.AddBone("body", {0, f.hip, 0});
    const int head = b.AddBone("head", {0, shoulderY + 0.05f, 0.05f}, body);
    const int armL = b.AddBone("armL", {f.torso.x / 2 + f.armWidth / 2, shoulderY - 0.12f, 0}, body);
    const int armR = b.AddBone("armR", {-f.torso.x / 2 - f.armWidth / 2, shoulderY - 0.12f, 0}, body);
    const int legL = b.AddBone("legL", {f.stance, f.hip, 0});
    const int legR = b.AddBone("legR", {-f.stance, f.hip, 0});

    for (auto [bone, side] : {std::pair{legL, 1.0f}, std::pair{legR, -1.0f}}) {
        b.UseBone(bone);
        b.SetColor(s.trousers);
        b.Box({f.legWidth, f.hip, f.legWidth * 1.15f}, {.at = {side * f.stance, f.hip / 2, 0.03f}});
    }

    b.UseBone(body);
    b.PushFrame({.at = {0, f.hip, 0}, .turn = {f.hunch, 0, 0}});
    b.SetColor(s.shirt);
    b.Box(f.torso, {.at = {0, f.torso.y / 2, 0}});
    b.PopFrame();

    b.UseBone(head);
    b.PushFrame({.at = {0, shoulderY + f.head * 0.45f, 0.12f}, .turn = {8, 0, -7}});
    b.SetColor(s.skin);
    b.Box(Vec3{f.head, f.head * 0.92f, f.head}, {.at = {0, f.head * 0.12f, 0}});
    b.SetColor(s.skinShade);
    // A slack jaw, hanging open a little.
    b.Box(Vec3{f.head * 0.8f, f.head * 0.22f, f.head * 0.6f},
          {.at = {0, -f.head * 0.4f, f.head * 0.2f}, .turn = {14, 0, 0}});
    b.SetColor(s.eyes);
    for (float side : {-1.0f, 1.0f}) {
        b.Box(Vec3{f.head * 0.2f, f.head * 0.16f, 0.05f}, {.at = {side * f.head * 0.2f, f.head * 0.2f, f.head * 0.5f}});
    }
    b.PopFrame();

    for (auto [bone, side] : {std::pair{armL, 1.0f}, std::pair{armR, -1.0f}}) {
        b.UseBone(bone);
        const Vec3 shoulder{side * (f.torso.x / 2 + f.armWidth / 2), shoulderY - 0.12f, 0};
        // Reaching for the chicken, a little apart and a little down.
        b.PushFrame({.at = shoulder, .turn = {8, side * 10, 0}});
        b.SetColor(s.shirt);
        b.Box({f.armWidth, f.armWidth, f.arm}, {.at = {0, 0, f.arm / 2}});
        b.SetColor(s.skinShade);
        b.Box(Vec3{f.hand}, {.at = {0, -0.02f, f.arm + f.hand * 0.4f}});
        b.PopFrame();
    }
}

MeshRef Finish(Kit::MeshBuilder& b) {
    b.PopFrame();
    return b.Finish();
}

Kit::MeshBuilder Start(float lift, float height) {
    Kit::MeshBuilder b;
    b.PushFrame({.at = {0, lift, 0}, .scale = Vec3{FIGURESCALE}});
    b.DarkenTowardGround(height, 0.65f);
    return b;
}

/// The hound's frame: a long body on four legs, a head thrust forward, ears and a tail.
struct HoundBuild {
    Vec3 body{0.6f, 0.55f, 1.5f};
    float legHeight = 0.75f;
    float head = 0.5f;
    float snout = 0.42f;
};

void Hound(Kit::MeshBuilder& b, const HoundBuild& f, const ZombieSkin& s, bool spots, bool ears) {
    const float backY = f.legHeight + f.body.y;
    const float halfLength = f.body.z / 2;
    const int body = b.AddBone("body", {0, f.legHeight + f.body.y / 2, 0});
    const int head = b.AddBone("head", {0, backY, halfLength}, body);
    const int tail = b.AddBone("tail", {0, backY - 0.1f, -halfLength}, body);
    const std::array legs{
        b.AddBone("legFL", {f.body.x * 0.35f, f.legHeight, halfLength - 0.2f}),
        b.AddBone("legFR", {-f.body.x * 0.35f, f.legHeight, halfLength - 0.2f}),
        b.AddBone("legBL", {f.body.x * 0.35f, f.legHeight, -halfLength + 0.2f}),
        b.AddBone("legBR", {-f.body.x * 0.35f, f.legHeight, -halfLength + 0.2f}),
    };
    b.UseBone(body);
    b.SetColor(s.shirt);
    b.Box(f.body, {.at = {0, f.legHeight + f.body.y / 2, 0}, .turn = {-4, 0, 0}});
    // The ribs show through on one flank.
    b.SetColor(s.skinShade);
    b.Box({f.body.x * 1.04f, f.body.y * 0.4f, f.body.z * 0.35f}, {.at = {0, f.legHeight + f.body.y * 0.35f, 0.1f}});
    if (spots) {
        b.SetColor(s.extra);
        for (float z : {-0.4f, 0.45f}) {
            b.Box({f.body.x * 0.5f, 0.04f, 0.22f},
                  {.at = {z * 0.3f, backY + 0.01f, z * f.body.z / 1.6f}, .turn = {0, 30 * z, 0}});
        }
    }

    b.UseBone(head);
    b.PushFrame({.at = {0, backY + 0.05f, halfLength + f.head * 0.35f}, .turn = {10, 0, 0}});
    b.SetColor(s.skin);
    b.Box(Vec3{f.head}, {});
    b.SetColor(s.skinShade);
    b.Box({f.head * 0.6f, f.head * 0.45f, f.snout}, {.at = {0, -f.head * 0.15f, f.head * 0.5f + f.snout / 2}});
    b.SetColor(s.eyes);
    b.Box({f.head * 0.8f, f.head * 0.14f, 0.05f}, {.at = {0, f.head * 0.18f, f.head * 0.5f}});
    if (ears) {
        b.SetColor(s.skin);
        for (float side : {-1.0f, 1.0f}) {
            b.Cone(0.13f, 0.3f, 3,
                   {.at = {side * f.head * 0.3f, f.head * 0.45f, -0.05f}, .turn = {-20, 0, side * -20}});
        }
    }
    b.PopFrame();

    b.UseBone(tail);
    b.SetColor(s.skinShade);
    b.Box({0.12f, 0.12f, 0.6f}, {.at = {0, backY - 0.05f, -halfLength - 0.25f}, .turn = {-30, 0, 0}});

    for (int i = 0; i < 4; ++i) {
        b.UseBone(legs[static_cast<size_t>(i)]);
        b.SetColor(i < 2 ? s.skin : s.skinShade);
        const float x = (i % 2 == 0 ? 1.0f : -1.0f) * f.body.x * 0.35f;
        const float z = i < 2 ? halfLength - 0.2f : -halfLength + 0.2f;
        b.Box({0.18f, f.legHeight + 0.1f, 0.2f}, {.at = {x, (f.legHeight + 0.1f) / 2, z}});
    }
}

}  // namespace

MeshRef ShamblerMesh(SkinLook look, float lift) {
    // A torn blue work shirt over green skin: the one everybody knows.
    const ZombieSkin s = Look({ZOMBIE_GREEN, ZOMBIE_SHADE, Rgb(0x4F7CAC), Rgb(0x5B4A3A), GLOW_YELLOW, {}}, look);
    Kit::MeshBuilder b = Start(lift, 2.3f);
    Humanoid(b, {}, s);
    return Finish(b);
}

MeshRef BloodMesh(SkinLook look, float lift) {
    // Raw red, and a crest of bone spines down the back that shows from above.
    const ZombieSkin s =
        Look({Rgb(0xC6574A), Rgb(0x98392F), Rgb(0x3A2A2E), Rgb(0x2E2426), Rgb(0xFFE14A), Rgb(0xF1E4C8)}, look);
    Kit::MeshBuilder b = Start(lift, 2.3f);
    const Build f{.torso = {0.74f, 0.82f, 0.44f}, .hunch = 24, .arm = 0.95f};
    Humanoid(b, f, s);
    b.UseBone(1);  // the spines ride on the body
    b.SetColor(s.extra);
    for (float y : {1.45f, 1.75f}) b.Cone(0.1f, 0.38f, 4, {.at = {0, y, -0.2f}, .turn = {-70, 0, 0}});
    return Finish(b);
}

MeshRef GiantMesh(SkinLook look, float lift) {
    // Huge and hunched, in rust-orange dungarees, with a tiny head and fists like barrels.
    const ZombieSkin s =
        Look({Rgb(0x6F9A5E), Rgb(0x557A48), Rgb(0xD9772B), Rgb(0x6B4C33), Rgb(0xFF5A3A), Rgb(0x9A6A3B)}, look);
    Kit::MeshBuilder b = Start(lift, 3.6f);
    const Build f{.hip = 1.45f,
                  .legWidth = 0.62f,
                  .stance = 0.42f,
                  .torso = {1.85f, 1.55f, 1.05f},
                  .hunch = 28,
                  .head = 0.62f,
                  .arm = 1.55f,
                  .armWidth = 0.5f,
                  .hand = 0.66f};
    Humanoid(b, f, s);
    return Finish(b);
}

MeshRef DogMesh(SkinLook look, float lift) {
    // A mangy hound, dark as soot so that it shows on grass and earth alike, with a bright red collar and a ridge
    // of bristling fur along its spine.
    const ZombieSkin s = Look({Rgb(0x6A5F55), Rgb(0x4A413A), Rgb(0x574D45), {}, Rgb(0xFF4A3A), Rgb(0xE0352B)}, look);
    Kit::MeshBuilder b = Start(lift, 1.5f);
    const HoundBuild f{.body = {0.72f, 0.58f, 1.5f}};
    Hound(b, f, s, false, true);
    b.UseBone(1);  // the body
    b.SetColor(Lerp(s.skin, Rgb(0xB8AE9C), 0.35f));
    b.Cone(0.14f, 0.3f, 3, {.at = {0, f.legHeight + f.body.y - 0.02f, 0.1f}, .turn = {-25, 0, 0}, .scale = {1, 1, 4}});
    b.UseBone(2);  // the head
    b.SetColor(s.extra);
    b.Box({0.7f, 0.16f, 0.2f}, {.at = {0, 1.3f, 0.82f}});
    return Finish(b);
}

MeshRef CheetahMesh(SkinLook look, float lift) {
    // Long, low and golden, with dark spots along its back.
    const ZombieSkin s = Look({Rgb(0xE8B43A), Rgb(0xB98A2A), Rgb(0xE3A92F), {}, Rgb(0xFFFFFF), Rgb(0x3B2A1A)}, look);
    Kit::MeshBuilder b = Start(lift, 1.4f);
    Hound(b, {.body = {0.5f, 0.45f, 1.9f}, .legHeight = 0.8f, .head = 0.42f, .snout = 0.25f}, s, true, false);
    return Finish(b);
}

MeshRef ShamanMesh(SkinLook look, float lift) {
    // A hooded robe in deep violet, a bone mask and a crown of feathers, and a staff topped with a glowing skull.
    const ZombieSkin s =
        Look({Rgb(0xEDE3C8), Rgb(0x6E9A7B), Rgb(0x7A3FA8), Rgb(0x4E2670), Rgb(0x63F2E4), Rgb(0xF2C14E)}, look);
    Kit::MeshBuilder b = Start(lift, 2.4f);
    const int body = b.AddBone("body", {0, 0.9f, 0});
    const int head = b.AddBone("head", {0, 1.85f, 0}, body);
    const int armL = b.AddBone("armL", {0.45f, 1.65f, 0}, body);
    const int armR = b.AddBone("armR", {-0.45f, 1.65f, 0}, body);
    b.UseBone(body);
    b.SetColor(s.trousers);
    const Kit::Ring robe[] = {{0.62f, 0}, {0.5f, 0.9f}, {0.34f, 1.75f}};
    b.Lathe(robe, 6);
    b.SetColor(s.shirt);
    b.Cylinder(0.5f, 0.38f, 0.4f, 6, {.at = {0, 1.1f, 0}});  // the sash
    b.UseBone(head);
    b.SetColor(s.skin);
    b.Box({0.5f, 0.56f, 0.44f}, {.at = {0, 2.05f, 0.06f}});
    b.SetColor(s.eyes);
    b.Box({0.36f, 0.08f, 0.05f}, {.at = {0, 2.1f, 0.3f}});
    b.SetColor(s.extra);
    for (float fan : {-35.0f, 0.0f, 35.0f}) {
        b.Cone(0.1f, 0.55f, 3, {.at = {0, 2.3f, -0.05f}, .turn = {-15, 0, fan}});
    }
    for (auto [bone, side] : {std::pair{armL, 1.0f}, std::pair{armR, -1.0f}}) {
        b.UseBone(bone);
        b.SetColor(s.shirt);
        b.Box({0.2f, 0.2f, 0.7f}, {.at = {side * 0.5f, 1.55f, 0.3f}, .turn = {20, side * -10, 0}});
    }
    // The staff in the right hand.
    b.UseBone(armR);
    b.SetColor(Rgb(0x6B4C33));
    b.Box({0.09f, 2.1f, 0.09f}, {.at = {-0.55f, 1.25f, 0.62f}});
    b.SetColor(s.eyes);
    b.Box(Vec3{0.24f}, {.at = {-0.55f, 2.38f, 0.62f}});
    return Finish(b);
}

}  // namespace Content
