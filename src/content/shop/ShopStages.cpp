// The shop's preview stages. Each stands far outside the base, where the main camera never looks, and shows a copy of
// the object's model that only looks like the real thing: it has none of its components, so it neither fights nor
// joins the base.
#include "content/shop/ShopStages.h"

#include <vector>

#include "content/models/Ground.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "game/defences/Placement.h"
#include "game/screens/shop/ShopAnim.h"

namespace Content {
namespace {

// The stage's camera looks down on the object from above and in front of it, which leaves the top of the view
// to the shop's description.
constexpr Vec3 OBJECTSPOT{0, -8, 24};
constexpr float CAMERAPITCH = 17;
constexpr float FIELDOFVIEW = 40;
/// A patch of the home ground's grass, away from the yard's earth, centred under the object.
constexpr float GRASSX = -100;
constexpr float GRASSZ = 60;

/// A copy of a model's renderers, part by part, with the same places, turns and sizes.
void CopyLooks(const Object& from, Object& to) {
    if (const Renderer* looks = from.Get<Renderer>()) to.Add<Renderer>(looks->mesh, looks->materials);
    for (const Object* part : from.Children()) {
        Object& copy = to.AddChild(part->name, part->localPosition, part->LocalRotation());
        copy.localScale = part->localScale;
        CopyLooks(*part, copy);
    }
}

Template StageTemplate(int type) {
    // Three tiles by three, so that the grass reaches past the top of the view.
    std::vector<MeshRef> grass;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) grass.push_back(GroundTile(GRASSX + GROUND_TILE * i, GRASSZ + GROUND_TILE * j));
    }
    return Template("ShopStage", [type, grass](Object& stage) {
        Object& eye = stage.AddChild("Eye", {}, Euler(CAMERAPITCH, 0, 0));
        Camera& camera = eye.Add<Camera>();
        camera.fieldOfView = FIELDOFVIEW;
        camera.order = 1;
        camera.background = Rgb(0x2F5D3A);
        camera.lighting.toSun = Normalized(Vec3{-0.4f, 0.85f, -0.35f});
        camera.lighting.sun = Color{0.66f, 0.58f, 0.42f};
        camera.lighting.sky = Color{0.52f, 0.58f, 0.68f};
        camera.lighting.ground = Color{0.42f, 0.42f, 0.48f};
        Object& ground =
            stage.AddChild("Ground", OBJECTSPOT - Vec3{GRASSX + GROUND_TILE / 2, 0, GRASSZ + GROUND_TILE / 2});
        for (const MeshRef& tile : grass) ground.AddChild("Tile").Add<Renderer>(tile);
        Object& shown = stage.AddChild("Object", OBJECTSPOT, Euler(0, 200, 0));
        if (const Template& model = Passive::buyableObjects[type]) CopyLooks(model.Specimen(), shown);
        ShopAnim& anim = stage.Add<ShopAnim>();
        anim.theObject = shown;
        anim.rotating = true;
    });
}

}  // namespace

void InstallShopStages() {
    for (int type = 0; type < NUMOBJECTTYPES; ++type) Passive::shopAnims[type] = StageTemplate(type);
}

}  // namespace Content
