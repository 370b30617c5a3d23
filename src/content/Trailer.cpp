// The trailer: the farm as a new game has it, a zip line strung from high over the forest down across the field,
// and the chicken hanging from its pulley at the top.
#include "game/tutorial/Trailer.h"

#include <cmath>

#include "content/Scenes.h"
#include "content/kit/MeshBuilder.h"
#include "content/models/Chicken.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Camera.h"
#include "game/zombies/Blasts.h"

namespace Content {
namespace {

constexpr Vec3 ZIPTOP{-40, 16, -30};
constexpr Vec3 ZIPBOTTOM{25, 2.5f, 35};
/// The cable runs this far above the rider's reference point.
constexpr float HANGER = 3.1f;
constexpr int CABLEPIECES = 40;
/// The film camera rides behind and above her, looking down the line.
constexpr Vec3 FILMOFFSET{-3, 4, -7};
constexpr Vec3 FILMLOOK{4, -6, 12};

/// The cable, following the sag that the rider follows, from a post at the top to a post at the bottom.
MeshRef CableMesh() {
    Kit::MeshBuilder b;
    const float length = Length(ZIPBOTTOM - ZIPTOP);
    const auto point = [length](float share) {
        const Vec3 flat = ZIPTOP + (ZIPBOTTOM - ZIPTOP) * share;
        return Vec3{flat.x, Trailer::ZipHeight(share * length, length, ZIPTOP.y, ZIPBOTTOM.y) + HANGER, flat.z};
    };
    b.SetColor(Rgb(0x2E2B28));
    for (int i = 0; i < CABLEPIECES; ++i) {
        const Vec3 a = point(static_cast<float>(i) / CABLEPIECES);
        const Vec3 c = point(static_cast<float>(i + 1) / CABLEPIECES);
        const Vec3 mid = (a + c) / 2.0f;
        const Vec3 along = c - a;
        const float yaw = std::atan2(along.x, along.z) * RAD_TO_DEG;
        const float pitch = -std::atan2(along.y, std::sqrt(along.x * along.x + along.z * along.z)) * RAD_TO_DEG;
        b.Box({0.08f, 0.08f, Length(along) + 0.05f}, {.at = mid, .turn = {pitch, yaw, 0}});
    }
    // A post of weathered timber at each end, with a crossbar that the cable is tied to.
    for (const Vec3& foot : {Vec3{ZIPTOP.x, 0, ZIPTOP.z}, Vec3{ZIPBOTTOM.x, 0, ZIPBOTTOM.z}}) {
        const float height = (foot.x == ZIPTOP.x ? ZIPTOP.y : ZIPBOTTOM.y) + HANGER + 0.4f;
        b.SetColor(Rgb(0x6B4A2E));
        b.Box({0.6f, height, 0.6f}, {.at = foot + Vec3{0, height / 2, 0}});
        b.SetColor(Rgb(0x83603D));
        b.Box({2.2f, 0.35f, 0.35f}, {.at = foot + Vec3{0, height - 0.3f, 0}});
    }
    return b.Finish();
}

/// The pulley and the bar she holds on to, hanging above her.
MeshRef PulleyMesh() {
    Kit::MeshBuilder b;
    b.SetColor(Rgb(0x8A8F96));
    b.Cylinder(0.32f, 0.32f, 0.16f, 10, {.at = {0, HANGER, 0}, .turn = {0, 0, 90}});
    b.SetColor(Rgb(0x54585E));
    b.Box({0.06f, HANGER - 0.6f, 0.06f}, {.at = {0, 0.6f + (HANGER - 0.6f) / 2, 0}});
    b.SetColor(Rgb(0xC23B22));
    b.Box({0.9f, 0.12f, 0.12f}, {.at = {0, 0.6f, 0}});
    return b.Finish();
}

}  // namespace

void BuildTrailerScene() {
    BuildHomeScene();
    Object& line = Object::Create("ZipLine");
    line.Add<Renderer>(CableMesh());
    Object& end = Object::Create("ZipEnd", ZIPBOTTOM);

    Object& rider = ChickenTemplate().Spawn(ZIPTOP, Euler(0, 45, 0));
    rider.AddChild("Pulley").Add<Renderer>(PulleyMesh());

    // A camera of its own, drawn over the game's, so that nothing of the game's steers it.
    const Camera& game = *Passive::mainCam;
    Object& camera = Object::Create("Film Camera", ZIPTOP + FILMOFFSET);
    camera.LookAt(ZIPTOP + FILMOFFSET + FILMLOOK);
    Camera& lens = camera.Add<Camera>();
    lens.fieldOfView = game.fieldOfView;
    lens.background = game.background;
    lens.lighting = game.lighting;
    lens.order = game.order + 1;
    camera.SetParent(rider);

    Object& film = Object::Create("Trailer");
    Trailer& trailer = film.Add<Trailer>();
    trailer.mainCam = camera;
    trailer.chicken = rider;
    trailer.zipEnd = end;
    trailer.anExplosion = Passive::anExplosion;
}

}  // namespace Content
