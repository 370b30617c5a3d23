// The trailer: the farm as a new game has it, a zip line strung from high over the forest down across the field,
// and the chicken hanging from its pulley at the top.
#include "game/tutorial/Trailer.h"

#include <cmath>
#include <glm/ext/quaternion_common.hpp>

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
/// The film camera rides high above her, looking almost straight down and a little back up the line: the hordes pour
/// in below her and she overtakes them, so that they stay in the picture with her, whichever way it has spun.
constexpr Vec3 FILMOFFSET{-6, 36, -6};
constexpr Vec3 FILMLOOK{-1, -8, -1};
/// The film turns its camera about the camera's own up axis and, half as fast, about its own forward axis: together, a
/// turn about one axis of the camera's that leans forward from its up. The lens looks along that axis, so that the
/// picture spins about its middle while it goes on looking where it was pointed, never at the sky.
constexpr Vec3 SPINAXIS{0, 2, 1};

/// How far each post stands beside the line, on the side away from the film camera: a post under the start would
/// stand between the camera and the chicken.
constexpr float POSTASIDE = 2.4f;

/// A box of `width` from a to c, for the cable and the posts' arms.
void Span(Kit::MeshBuilder& b, Vec3 a, Vec3 c, float width) {
    const Vec3 along = c - a;
    const float yaw = std::atan2(along.x, along.z) * RAD_TO_DEG;
    const float pitch = -std::atan2(along.y, std::sqrt(along.x * along.x + along.z * along.z)) * RAD_TO_DEG;
    b.Box({width, width, Length(along) + 0.05f}, {.at = (a + c) / 2.0f, .turn = {pitch, yaw, 0}});
}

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
        Span(b, point(static_cast<float>(i) / CABLEPIECES), point(static_cast<float>(i + 1) / CABLEPIECES), 0.08f);
    }
    // A post of weathered timber beside each end, with an arm reaching over the line that the cable is tied to.
    const Vec3 down = Normalized(Vec3{ZIPBOTTOM.x - ZIPTOP.x, 0, ZIPBOTTOM.z - ZIPTOP.z});
    Vec3 aside{down.z, 0, -down.x};
    if (glm::dot(aside, FILMOFFSET) > 0) aside = -aside;
    for (const Vec3& tie : {point(0), point(1)}) {
        const Vec3 foot = Vec3{tie.x, 0, tie.z} + aside * POSTASIDE;
        const float height = tie.y + 0.6f;
        b.SetColor(Rgb(0x6B4A2E));
        b.Box({0.6f, height, 0.6f}, {.at = foot + Vec3{0, height / 2, 0}});
        b.SetColor(Rgb(0x83603D));
        Span(b, foot + Vec3{0, height - 0.3f, 0} + aside * 0.3f, tie + Vec3{0, 0.35f, 0} - aside * 0.3f, 0.35f);
        b.SetColor(Rgb(0x2E2B28));
        Span(b, tie, tie + Vec3{0, 0.35f, 0}, 0.1f);  // the knot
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
    BuildFarm();
    Object& line = Object::Create("ZipLine");
    line.Add<Renderer>(CableMesh());
    Object& end = Object::Create("ZipEnd", ZIPBOTTOM);

    Object& rider = ChickenTemplate().Spawn(ZIPTOP, Euler(0, 45, 0));
    rider.AddChild("Pulley").Add<Renderer>(PulleyMesh());

    // A camera of its own, drawn over the game's, so that nothing of the game's steers it.
    const Camera& game = *Passive::mainCam;
    Object& camera = Object::Create("Film Camera", ZIPTOP + FILMOFFSET,
                                    LookRotation(FILMLOOK) * glm::conjugate(LookRotation(SPINAXIS)));
    Object& glass = camera.AddChild("Lens");
    glass.SetLocalRotation(LookRotation(SPINAXIS));
    Camera& lens = glass.Add<Camera>();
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
