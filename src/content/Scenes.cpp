#include "content/Scenes.h"

#include "content/SoundBank.h"
#include "content/Styles.h"
#include "content/battle/AttackMarks.h"
#include "content/battle/HallModel.h"
#include "content/defences/Defences.h"
#include "content/economy/Economy.h"
#include "content/economy/RewardIcons.h"
#include "content/effects/Effects.h"
#include "content/kit/Shadow.h"
#include "content/models/Chicken.h"
#include "content/models/Ground.h"
#include "content/shop/ShopStages.h"
#include "content/turrets/TurretModels.h"
#include "content/tutorial/Tutorial.h"
#include "content/zombies/Zombies.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Controller.h"
#include "game/core/Rotations.h"
#include "game/core/Shadows.h"
#include "game/core/SmoothFollow.h"
#include "game/defences/TapSelection.h"
#include "game/server/SocialBridge.h"
#include "game/tutorial/Boot.h"
#include "game/tutorial/Intro.h"
#include "game/tutorial/Objectives.h"

namespace Content {
namespace {

bool loaded = false;
Template chickenTemplate;

// Where she starts, and where the camera first looks: the height is that of the starting zoom.
constexpr Vec3 CHICKEN_START{-0.8f, 0.025f, 33};
constexpr float CAMERA_PITCH = 85;
constexpr Vec3 CAMERA_START{0, 43, 27};
// Her shadow sits a little off her feet, away from the sun.
constexpr Vec3 SHADOW_OFFSET{-0.4f, 0.02f, -0.4f};

void AddCamera() {
    Object& rig = Object::Create("Main Camera", CAMERA_START, Euler(CAMERA_PITCH, 0, 0));
    Camera& camera = rig.Add<Camera>();
    camera.fieldOfView = 60;
    // Beyond the last trees there is only the forest's own dark, so no edge of the world ever shows.
    camera.background = Rgb(0x1B3522);
    // Warm sun from the south-west, high; a cool sky fill.
    camera.lighting.toSun = Normalized(Vec3{0.45f, 0.85f, 0.3f});
    camera.lighting.sun = Color{0.62f, 0.55f, 0.4f};
    camera.lighting.sky = Color{0.5f, 0.56f, 0.66f};
    camera.lighting.ground = Color{0.42f, 0.42f, 0.48f};
    rig.AddChild("Light", {0, 4 - CAMERA_START.y, 0});
    Passive::mainCamTrans = rig;
    Passive::mainCam = camera;
}

void AddGround() {
    Object& ground = Object::Create("Ground");
    Object& forest = Object::Create("Forest");
    for (Vec2 tile : GroundTiles()) {
        ground.AddChild("Tile").Add<Renderer>(GroundTile(tile.x, tile.y));
        if (MeshRef trees = ForestTile(tile.x, tile.y); !trees->vertices.empty()) {
            forest.AddChild("Trees").Add<Renderer>(trees);
        }
    }
}

/// Two lines of trees behind the wall, which only the low view of the knocked-out chicken sees.
void AddBackdrop() {
    Object& near = Object::Create("Trees1");
    near.Add<Renderer>(TreeRow({-18, 45}, {8, 46}, 1));
    Object& far = Object::Create("Trees2");
    far.Add<Renderer>(TreeRow({-24, 50}, {12, 51}, 2));
    Passive::trees1 = near;
    Passive::trees2 = far;
    near.active = far.active = false;
}

void AddChicken() {
    Object& chicken = chickenTemplate.Spawn(CHICKEN_START, Euler(0, 200, 0));
    Passive::chicken = chicken;
    Passive::chickenPos = CHICKEN_START;
    Object& shadow = Passive::aShadow.Spawn(CHICKEN_START + SHADOW_OFFSET, Passive::MAXROT);
    shadow.localScale = Vec3{1.05f};
    cursor::shadow = shadow;
}

/// The game rides on the main camera: its controller, the camera's follower and the chicken's walk.
void AddGame() {
    Object& rig = *Passive::mainCamTrans;
    SmoothFollow::childLight = rig.Child("Light");
    rig.Add<Passive::Controller>();
    rig.Add<SmoothFollow>();
    rig.Add<cursor>();
    rig.Add<Objectives::Tutorial>();
}

/// The logo, the title screen and the loading window, which lead into the base.
void AddBoot() { Object::Create("Save Load").Add<SaveLoad::BootScreens>(); }

/// The bridge to the social network, which starts the service with the scene.
void AddSocialBridge() { Object::Create("FBholder").Add<FBholder>(); }

}  // namespace

void Load(const std::filesystem::path& assetFolder) {
    if (loaded) return;
    loaded = true;
    InstallSkin(assetFolder);
    InstallSounds();
    chickenTemplate = ChickenTemplate();
    Objectives::introChicken = chickenTemplate;
    InstallDefences();
    Passive::aDizzyObject = DizzyStarsTemplate();
    Passive::aChickenHalo = ChickenHaloTemplate();
    Passive::aShadow = Kit::BlobShadow("Shadow", 1.3f, 0.55f);
    InstallEffects();
    InstallAttackMarks();
    InstallTurrets();
    InstallZombies();
    InstallEnemyPortraits();
    InstallEconomy();
    InstallBattleHall();
    InstallRewardIcons();
    InstallShopStages();
    InstallTutorial();
}

void BuildBareGround() {
    AddCamera();
    AddGround();
}

void BuildFarm() {
    BuildBareGround();
    AddBackdrop();
    AddChicken();
    AddGame();
}

void BuildHomeScene() {
    BuildFarm();
    AddBoot();
    AddSocialBridge();
}

}  // namespace Content
