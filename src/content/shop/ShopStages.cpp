// The shop's preview stages. Each stands far outside the base, where the main camera never looks, and shows the real
// object with its own components, as the shop's copy that joins no list of the base: a turret fights a few stand-in
// zombies, a building goes about its work.
#include "content/shop/ShopStages.h"

#include <algorithm>
#include <vector>

#include "content/kit/Clips.h"
#include "content/models/Chicken.h"
#include "content/models/Ground.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "game/core/Rotations.h"
#include "game/defences/Placement.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Turret.h"
#include "game/economy/Researcher.h"
#include "game/screens/shop/ShopAnim.h"

namespace Content {
namespace {

// The stage's camera looks down on the object from above and in front of it, which leaves the top of the view
// to the shop's description. The stage stands above the ground, which lies at the height of the base's.
constexpr float GROUNDLEVEL = -ShopAnim::STAGEPOSITION.y;
constexpr float EYEHEIGHT = 8;
constexpr Vec3 OBJECTSPOT{0, GROUNDLEVEL, 24};
constexpr float CAMERAPITCH = 17;
constexpr float FIELDOFVIEW = 40;
/// A flight starts behind and above the stage's own place, with a wider view.
constexpr Vec3 FLIGHTSTART{0, 6, -18};
constexpr float FLIGHTFIELDOFVIEW = 55;
/// A patch of the home ground's grass, away from the yard's earth, centred under the object.
constexpr float GRASSX = -100;
constexpr float GRASSZ = 60;
/// The wall that the zombies beat on is the first level's fence, which hides none of them.
constexpr size_t SHOWNWALL = 0;

/// Where the zombies of each show start, on the stage's ground, and what else stands there.
struct Show {
    std::vector<Vec2> zombies;
    bool approach = false;  ///< they come at the object from beyond it
    bool chicken = false;   ///< she watches from beside the object
    int wallPieces = 0;
    float loop = 8;
    bool flight = false;  ///< the camera glides in from further off
    /// How far in front of the camera the object stands, and how much larger than in the base it is shown: a slim
    /// or low object is brought nearer or drawn larger, so that each fills its preview as the others do.
    float distance = OBJECTSPOT.z;
    float scale = 1;
};

/// Zombies make for the base, which lies across the view: a crowd that comes at the object starts to one side so as
/// to pass it.
constexpr float CROWDSHIFT = -8;

/// A loose crowd of `n` in rows of `perRow`, from `front` onward.
std::vector<Vec2> Crowd(int n, int perRow, float front, float spacing, float shift = CROWDSHIFT) {
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        const float x = (static_cast<float>(column) - static_cast<float>(perRow - 1) / 2) * spacing +
                        (row % 2 == 0 ? 0.0f : spacing / 2);
        points.emplace_back(x + shift, front + static_cast<float>(row) * spacing);
    }
    return points;
}

Show ShowOf(int type) {
    switch (type) {
        case MACHINEGUN: return {.zombies = Crowd(5, 3, 42, 4), .approach = true, .chicken = true};
        case SAM: return {.zombies = Crowd(6, 3, 40, 3), .approach = true, .chicken = true, .loop = 9};
        case SNIPER: return {.zombies = Crowd(4, 2, 46, 5), .approach = true, .loop = 12, .distance = 16};
        case CANNON: return {.zombies = Crowd(4, 4, 33, 3, 0), .wallPieces = 1, .loop = 10};
        case BUTTRESS: return {.zombies = Crowd(10, 5, 29, 2.6f, 0), .wallPieces = 2};
        case TAR: return {.zombies = Crowd(5, 3, 44, 3), .approach = true, .loop = 9};
        case LOGTHROWER:
            // Its logs come late in the show, so its crowd starts further off.
            return {.zombies = Crowd(4, 2, 52, 3, 2.5f * CROWDSHIFT), .approach = true, .loop = 14};
        // What does not fight is flown in to.
        case SPRING: return {.flight = true};
        case ARENA: return {.flight = true, .distance = 19, .scale = 1.05f};
        default: return {};
    }
}

/// The chicken who watches the guns, with one clip more than the base's: she cheers a salvo on, swaying, her wings
/// flung up.
Template WatchingChicken() {
    auto clips = std::make_shared<std::vector<Clip>>(*ChickenClips());
    clips->push_back(
        Kit::MakeClip("BarWobble", 0.5f, true,
                      {
                          Kit::Waving("body", {.turn = {0, 0, 12}, .move = {0, 0.08f, 0}, .bounces = true}),
                          Kit::Waving("head", {.turn = {0, 0, -10}, .phase = 0.25f}),
                          Kit::Waving("wingL", {.turn = {0, 0, 30}, .turnCentre = {0, 0, 60}, .beats = 2}),
                          Kit::Waving("wingR", {.turn = {0, 0, -30}, .turnCentre = {0, 0, -60}, .beats = 2}),
                      }));
    return Template("Chicken", [mesh = ChickenMesh(), clips = ClipSet(clips)](Object& chicken) {
        chicken.Add<Renderer>(mesh);
        chicken.Add<Animator>(clips, "Hi-Idle");
    });
}

/// A copy of a model's renderers, part by part, with the same places, turns and sizes.
void CopyLooks(const Object& from, Object& to) {
    if (const Renderer* looks = from.Get<Renderer>()) to.Add<Renderer>(looks->mesh, looks->materials);
    for (const Object* part : from.Children()) {
        Object& copy = to.AddChild(part->name, part->localPosition, part->LocalRotation());
        copy.localScale = part->localScale;
        CopyLooks(*part, copy);
    }
}

/// Models are made lying down, as the base puts them up: stood up and turned to `yaw`.
Quat Standing(float yaw) { return Euler(0, yaw, 0) * Passive::INITROT; }

/// The object on show: the real one where it has a show, else only its looks.
Object& PutObject(Object& stage, int type, const Show& show) {
    const Template& model = Passive::buyableObjects[type];
    const bool works = model && (!show.zombies.empty() || type == MINTER || type == RESEARCHER || type == HOTPOT);
    const Vec3 spot{OBJECTSPOT.x, OBJECTSPOT.y, show.distance};
    if (!works) {
        Object& shown = stage.AddChild("Object", spot, Standing(200));
        shown.localScale = Vec3{show.scale};
        if (model) CopyLooks(model.Specimen(), shown);
        return shown;
    }
    Object& shown = model.SpawnUnder(stage, spot, Standing(show.approach ? 180 : 200));
    // Marked before their start, so that they take nothing of the base's: the lab its research, a turret the pause.
    if (auto* turret = shown.Get<Turret>()) turret->shopPreview = true;
    if (auto* lab = shown.Get<Researcher>()) lab->shopPreview = true;
    return shown;
}

Template StageTemplate(int type) {
    // Three tiles by three, so that the grass reaches past the top of the view.
    std::vector<MeshRef> grass;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) grass.push_back(GroundTile(GRASSX + GROUND_TILE * i, GRASSZ + GROUND_TILE * j));
    }
    const Template chicken = WatchingChicken();
    return Template("ShopStage", [type, grass, chicken](Object& stage) {
        const Show show = ShowOf(type);
        Object& eye = stage.AddChild("Eye", {0, GROUNDLEVEL + EYEHEIGHT, 0}, Euler(CAMERAPITCH, 0, 0));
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

        ShopAnim& anim = stage.Add<ShopAnim>();
        anim.theObject = PutObject(stage, type, show);
        anim.rotating = show.zombies.empty();
        anim.zombiesApproach = show.approach;
        anim.loopDuration = show.loop;
        for (const Vec2& at : show.zombies) {
            anim.spawnPosns.emplace_back(stage.AddChild("Spawn", {at.x, GROUNDLEVEL, at.y}));
        }
        // The wall that the zombies beat on stands between them and the object.
        for (int i = 0; i < show.wallPieces && !Passive::wallModels.empty(); ++i) {
            const Vec3 at{i == 0 ? -3.0f : 5.0f, GROUNDLEVEL, OBJECTSPOT.z + 3};
            const Template& wall = Passive::wallModels[std::min<size_t>(SHOWNWALL, Passive::wallModels.size() - 1)];
            anim.wallTransforms.emplace_back(wall.SpawnUnder(stage, at));
        }
        if (show.flight) {
            anim.cam1 = stage.AddChild("FlightStart", FLIGHTSTART);
            Object& end = stage.AddChild("FlightEnd");
            Camera& ending = end.Add<Camera>();
            ending.enabled = false;
            ending.fieldOfView = FIELDOFVIEW;
            anim.cam2 = end;
            camera.fieldOfView = FLIGHTFIELDOFVIEW;
            anim.scenaryObjects.emplace_back(ground);
        }
        if (show.chicken) {
            Object& her = chicken.SpawnUnder(stage, {-5, GROUNDLEVEL, OBJECTSPOT.z - 4}, Euler(0, 150, 0));
            if (Animator* clips = her.GetInChildren<Animator>()) anim.chickenAnim = *clips;
        }
    });
}

}  // namespace

void InstallShopStages() {
    for (int type = 0; type < NUMOBJECTTYPES; ++type) Passive::shopAnims[type] = StageTemplate(type);
}

}  // namespace Content
