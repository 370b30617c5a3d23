#include "gallery/Gallery.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "content/Catalog.h"
#include "content/Scenes.h"
#include "content/SoundBank.h"
#include "content/turrets/Shots.h"
#include "content/turrets/TurretModels.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Devices.h"
#include "engine/GuiDraw.h"
#include "engine/InputFeed.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Skin.h"
#include "engine/Time.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/PracticeBases.h"
#include "game/battle/Projection.h"
#include "game/battle/Replay.h"
#include "game/battle/Skills.h"
#include "game/battle/Titles.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Difficulty.h"
#include "game/core/NewEnemy.h"
#include "game/core/Rotations.h"
#include "game/core/Simulation.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/ReferenceBases.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Walls.h"
#include "game/economy/Building.h"
#include "game/economy/Interactable.h"
#include "game/economy/Minter.h"
#include "game/economy/Pickups.h"
#include "game/economy/Researcher.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/server/Account.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Window.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieLooks.h"
#include "game/zombies/ZombieSpawner.h"
#include "game/zombies/effects/Spark.h"
#include "platform/Graphics.h"
#include "platform/Png.h"
#include "platform/SceneSource.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"

namespace Gallery {
namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 1024, HEIGHT = 600;
constexpr Color SKY = Rgb(0x8FB7C9);
constexpr Color OUTLINE = Rgb(0x23201C);

/// Shots laid out in a grid.
struct Sheet {
    Image image;
    int columns;
    int cell;
    int count = 0;

    Sheet(int columnCount, int shots, int cellSize)
        : image(columnCount * cellSize, std::max((shots + columnCount - 1) / columnCount, 1) * cellSize),
          columns(columnCount),
          cell(cellSize) {
        for (auto& p : image.pixels) p = {58, 54, 49, 255};
    }

    /// Puts the middle square of a frame in the next cell, scaled to fit by a box filter.
    void Add(const Image& shot) {
        const int x0 = (count % columns) * cell, y0 = (count / columns) * cell;
        const int side = std::min(shot.width, shot.height);
        const int left = (shot.width - side) / 2, top = (shot.height - side) / 2;
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                const int sx0 = left + x * side / cell, sx1 = std::max(left + (x + 1) * side / cell, sx0 + 1);
                const int sy0 = top + y * side / cell, sy1 = std::max(top + (y + 1) * side / cell, sy0 + 1);
                int sum[3] = {0, 0, 0}, n = 0;
                for (int sy = sy0; sy < sy1; ++sy) {
                    for (int sx = sx0; sx < sx1; ++sx) {
                        for (int c = 0; c < 3; ++c) sum[c] += shot.At(sx, sy)[c];
                        ++n;
                    }
                }
                image.At(x0 + x, y0 + y) = {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                                            static_cast<uint8_t>(sum[2] / n), 255};
            }
        }
        ++count;
    }
};

GuiDrawCommand Text(std::string text, Vec2 baseline, float size, Color color = Rgb(0xFFFFFF)) {
    GuiDrawCommand c;
    c.kind = GuiDrawCommand::Kind::Text;
    c.text = std::move(text);
    c.baseline = baseline;
    c.size = size;
    c.color = color;
    c.outline = OUTLINE;
    return c;
}

GuiDrawCommand PictureAt(std::shared_ptr<const Picture> picture, Rect rect, std::string style) {
    GuiDrawCommand c;
    c.picture = std::move(picture);
    c.rect = rect;
    c.style = std::move(style);
    return c;
}

/// A caption at the foot of the middle square of the frame, which is what a sheet keeps.
GuiDrawCommand Caption(const std::string& text) {
    return Text(text, {static_cast<float>(WIDTH - HEIGHT) / 2 + 14, HEIGHT - 18.0f}, 34);
}

bool Save(const Image& image, const fs::path& file) {
    std::string error;
    if (!WritePng(image, file.string(), &error)) {
        fmt::print(stderr, "Cannot write {}: {}\n", file.string(), error);
        return false;
    }
    fmt::print("{}\n", file.string());
    return true;
}

/// The scene as it stands, with the GUI commands over it.
Image Shoot(Graphics& graphics, const std::vector<GuiDrawCommand>& gui) {
    SceneFrame frame;
    GatherScene(frame, graphics.Width(), graphics.Height());
    graphics.Draw(frame, gui);
    return graphics.Capture();
}

/// A camera that frames a sphere, looking down at `pitch` from the direction `yaw`.
void AddCamera(Vec3 centre, float radius, float pitch, float yaw) {
    const Quat turn = Euler(pitch, yaw, 0);
    const float distance = radius / std::sin(28 * DEG_TO_RAD);
    Object& rig = Object::Create("Gallery Camera", centre - turn * Z_AXIS * distance, turn);
    Camera& camera = rig.Add<Camera>();
    camera.background = SKY;
}

Object& Place(const Content::Model& model) {
    Object& object = Object::Create(model.name, {}, model.zUp ? Passive::MAXROT : Quat{});
    object.Add<Renderer>(model.mesh, model.material);
    if (model.clips) object.Add<Animator>(model.clips);
    return object;
}

Vec3 WorldCentre(const Content::Model& model) {
    return model.zUp ? Passive::MAXROT * model.mesh->center : model.mesh->center;
}

/// Every model from the game's camera, nearly straight down, and from the side at three quarters.
bool ModelSheet(Graphics& graphics, const fs::path& dir) {
    const std::vector<Content::Model> models = Content::Models();
    Sheet sheet(4, static_cast<int>(models.size()) * 2, 300);
    for (const Content::Model& model : models) {
        for (const bool fromAbove : {true, false}) {
            Scene::Clear();
            Place(model);
            AddCamera(WorldCentre(model), model.mesh->radius, fromAbove ? 85 : 30, fromAbove ? 0 : 215);
            Frame::Step();
            const int triangles = static_cast<int>(model.mesh->vertices.size() / 3);
            sheet.Add(Shoot(graphics,
                            {Caption(fmt::format("{} {} ({})", model.name, fromAbove ? "above" : "side", triangles))}));
        }
    }
    return Save(sheet.image, dir / "models.png");
}

/// Each clip at six moments through it.
bool ClipSheet(Graphics& graphics, const fs::path& dir) {
    bool ok = true;
    for (const Content::Model& model : Content::Models()) {
        if (!model.clips) continue;
        constexpr int MOMENTS = 6;
        Sheet sheet(MOMENTS, static_cast<int>(model.clips->size()) * MOMENTS, 220);
        for (const Clip& clip : *model.clips) {
            for (int m = 0; m < MOMENTS; ++m) {
                Scene::Clear();
                Object& object = Place(model);
                AddCamera(WorldCentre(model), model.mesh->radius * 0.9f, 25, 235);
                Animator* animator = object.Get<Animator>();
                animator->Play(clip.name);
                Frame::Step();
                // Run the clip on to the moment, a frame at a time, drawing nothing.
                const float moment = clip.length * static_cast<float>(m) / MOMENTS;
                for (float t = 0; t < moment; t += 1.0f / 30) Frame::Step(false);
                sheet.Add(Shoot(graphics, {Caption(fmt::format("{} {:.2f}s", clip.name, moment))}));
            }
        }
        ok = Save(sheet.image, dir / fmt::format("clips-{}.png", model.name)) && ok;
    }
    return ok;
}

/// The farm as the game opens on it, and zoomed out as far as a pinch goes.
bool FarmShots(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Content::BuildHomeScene();
    for (int i = 0; i < 20; ++i) Frame::Step(false);
    Frame::Step();
    bool ok = Save(Shoot(graphics, {}), dir / "farm.png");
    if (Object* camera = FindObject("Main Camera")) {
        camera->SetPosition({0, 60, -5});
        ok = Save(Shoot(graphics, {}), dir / "farm-far.png") && ok;
        // As close as a pinch comes, over the chicken.
        camera->SetPosition({-0.8f, 25, 31});
        ok = Save(Shoot(graphics, {}), dir / "farm-near.png") && ok;
        // Picked up to be sent somewhere.
        Passive::SelectChicken(true);
        Frame::Step(false);
        camera->SetPosition({-0.8f, 25, 31});
        ok = Save(Shoot(graphics, {}), dir / "farm-selected.png") && ok;
        Passive::SelectChicken(false);
        // Knocked out, with the stars going round.
        Passive::reviveTimer = Time::Now() + 60;
        for (int i = 0; i < 15; ++i) Frame::Step(false);
        camera->SetPosition({-4, 9, 26});
        camera->LookAt(Passive::chicken ? Passive::chicken->Position() : Vec3{});
        ok = Save(Shoot(graphics, {}), dir / "farm-knocked-out.png") && ok;
        Passive::reviveTimer = 0;
        for (int i = 0; i < 3; ++i) Frame::Step(false);
        camera->SetRotation(Euler(85, 0, 0));
        camera->SetPosition({-27, 40, 43});
        ok = Save(Shoot(graphics, {}), dir / "farm-corner.png") && ok;
        // Where the camera swoops when the knocked-out chicken is tapped, with the trees shown for it.
        Passive::ShowTrees(true);
        camera->SetPosition({-5.3f, 5, 29.2f});
        camera->LookAt({-4.3f, 0, 34.2f});
        ok = Save(Shoot(graphics, {}), dir / "farm-revive.png") && ok;
        camera->SetPosition({0, 5, 20});
        camera->SetRotation(Euler(22, 0, 0));
        ok = Save(Shoot(graphics, {}), dir / "farm-low.png") && ok;
    }
    return ok;
}

/// The turrets at work at their first, middle and top levels, from the game's camera and from low at the side.
bool TurretShots(Graphics& graphics, const fs::path& dir) {
    bool ok = true;
    for (int level : {0, 3, 5}) {
        Scene::Clear();
        Content::BuildTurretShowcase(level);
        Object* camera = FindObject("Main Camera");
        if (!camera) return false;
        // Moments a little apart, so that something is always in the air.
        for (int shot = 0; shot < 3; ++shot) {
            Content::RunTurretShowcase(shot == 0 ? 7.8f : 0.35f);
            Frame::Step();
            camera->SetPosition({0, 36, 17});
            camera->SetRotation(Euler(85, 0, 0));
            ok = Save(Shoot(graphics, {}), dir / fmt::format("turrets-{}-{}.png", level, shot)) && ok;
            camera->SetPosition({0, 13, -9});
            camera->SetRotation(Euler(27, 0, 0));
            ok = Save(Shoot(graphics, {}), dir / fmt::format("turrets-{}-{}-side.png", level, shot)) && ok;
        }
    }
    return ok;
}

/// The wall at every level in a row across the yard, from the game's camera and from low down, so that each level
/// can be told from the one before it.
bool WallShots(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Content::BuildHomeScene();
    for (int i = 0; i < 3; ++i) Frame::Step(false);
    const int levels = static_cast<int>(Passive::wallModels.size());
    for (int level = 0; level < levels; ++level) {
        const float x = (static_cast<float>(level) - static_cast<float>(levels - 1) / 2) * 15;
        Passive::wallModels[static_cast<size_t>(level)].Spawn({x, 0, 20}, Euler(0, 180, 0));
    }
    // A breach a moment after it fell, in its dust.
    Passive::brokenWall.Spawn({0, 0, 4}, Euler(0, 180, 0));
    for (int i = 0; i < 8; ++i) Frame::Step(false);
    Frame::Step();
    bool ok = true;
    if (Object* camera = FindObject("Main Camera")) {
        camera->SetPosition({0, 70, 8});
        ok = Save(Shoot(graphics, {}), dir / "walls.png");
        camera->SetPosition({0, 32, -24});
        camera->SetRotation(Euler(38, 0, 0));
        ok = Save(Shoot(graphics, {}), dir / "walls-low.png") && ok;
    }
    return ok;
}

/// One zombie of every kind coming for the farm, close up from the game's camera and from low down.
bool ZombieShots(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Content::BuildHomeScene();
    // The game starts up with its first frame, and clears the map as it does.
    for (int i = 0; i < 3; ++i) Frame::Step(false);
    Objectives::canSpawnZombies = false;
    Passive::ClearZombies();
    struct Walker {
        int type;
        Vec3 at;
        bool armoured;
    };
    const Walker walkers[] = {
        {Zombie::ZOMBIE, {-9, 0, 46}, false},  {Zombie::GIANT, {-3, 0, 50}, false},
        {Zombie::DOG, {4, 0, 45}, false},      {Zombie::GOLD, {9, 0, 48}, false},
        {Zombie::CHEETAH, {-8, 0, 40}, false}, {Zombie::ZOMBIE, {-2, 0, 42}, true},
        {Zombie::BLOOD, {5, 0, 40}, false},    {Zombie::SHAMAN, {11, 0, 42}, false},
        {Zombie::LADDER, {1, 0, 54}, false},
    };
    for (const Walker& w : walkers) {
        Zombie* zombie = ZombieSpawner::SpawnZombie(w.type, w.at);
        if (!zombie) continue;
        zombie->state = Zombie::FOLLOWING;
        zombie->armoured = w.armoured;
        if (w.armoured) Passive::DressArmour(*zombie);
        zombie->Face(Passive::chickenPos);
    }
    for (int i = 0; i < 20; ++i) Frame::Step(false);
    Frame::Step();
    bool ok = true;
    if (Object* camera = FindObject("Main Camera")) {
        camera->SetPosition({0, 24, 45});
        ok = Save(Shoot(graphics, {}), dir / "zombies.png");
        // As high as the game's camera starts.
        camera->SetPosition({0, 43, 45});
        ok = Save(Shoot(graphics, {}), dir / "zombies-far.png") && ok;
        camera->SetPosition({0, 7, 27});
        camera->SetRotation(Euler(18, 0, 0));
        ok = Save(Shoot(graphics, {}), dir / "zombies-low.png") && ok;
    }
    Passive::ClearZombies();
    return ok;
}

/// What a fight leaves to see: blasts at three moments of their lives, sparks, zombies dying into bits and the
/// energy and gold they drop, from the game's camera and from low down.
bool FeedbackShots(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Content::BuildHomeScene();
    for (int i = 0; i < 3; ++i) Frame::Step(false);
    Objectives::canSpawnZombies = false;
    Passive::ClearZombies();
    std::vector<Zombie*> doomed;
    for (int i = 0; i < 6; ++i) {
        // The third carries gold, and drops its chest.
        Zombie* zombie = ZombieSpawner::SpawnZombie(i == 2 ? Zombie::GOLD : Zombie::ZOMBIE,
                                                    {-10 + 4.0f * static_cast<float>(i), 0, 44});
        if (!zombie) continue;
        zombie->state = Zombie::FOLLOWING;
        zombie->Face(Passive::chickenPos);
        if (i % 2 == 0) doomed.push_back(zombie);
    }
    for (int i = 0; i < 5; ++i) Frame::Step(false);
    const Vec3 blasts[] = {{-8, 1, 36}, {0, 1, 37}, {8, 1, 36}};
    for (const Vec3& at : blasts) {
        Passive::anExplosion.Spawn(at, Passive::MAXROT);
        for (int i = 0; i < 6; ++i) Frame::Step(false);
    }
    for (Zombie* zombie : doomed) zombie->Damage(Zombie::SHOT, 1e6f);
    // The two sizes of coin that a gold zombie drops, lying where a tap picks them up.
    Passive::mySmallGold.Spawn({-4, 0, 40}, Passive::MAXROT);
    Passive::myBigGold.Spawn({4, 0, 40}, Passive::MAXROT);
    for (float x : {-6.0f, 2.0f, 10.0f}) Passive::aSpark.Spawn({x, 2, 42}, Passive::MAXROT);
    // A SAM's rocket bursting, and the dust that a log or a falling wall throws up, at either side.
    Content::Shots::Explosion().Spawn({-9, 0, 33}, Passive::MAXROT);
    Content::Shots::DustKick().Spawn({9, 0, 33});
    for (int i = 0; i < 3; ++i) Frame::Step(false);
    Frame::Step();
    bool ok = true;
    if (Object* camera = FindObject("Main Camera")) {
        camera->SetPosition({0, 43, 27 + 13});
        ok = Save(Shoot(graphics, {}), dir / "feedback.png");
        camera->SetPosition({0, 9, 24});
        camera->SetRotation(Euler(22, 0, 0));
        ok = Save(Shoot(graphics, {}), dir / "feedback-low.png") && ok;
    }
    Passive::ClearZombies();
    return ok;
}

/// The screen that brings each new kind of zombie in, over its backdrop.
bool NewEnemyShots(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Content::BuildHomeScene();
    for (int i = 0; i < 3; ++i) Frame::Step(false);
    bool ok = true;
    for (const int level :
         {Passive::UNLOCK_GIANT, Passive::UNLOCK_GOLD, Passive::UNLOCK_DOG, Passive::UNLOCK_KNIGHTS,
          Passive::UNLOCK_BLOOD, Passive::UNLOCK_LADDERS, Passive::UNLOCK_SHAMAN, Passive::UNLOCK_CHEETAH}) {
        Passive::NewEnemyScreen(level);
        for (int i = 0; i < 10; ++i) Frame::Step(false);
        ok = Save(Shoot(graphics, {}), dir / fmt::format("new-enemy-{}.png", level)) && ok;
    }
    Passive::windowState = NONE;
    Passive::RemoveNewEnemy();
    return ok;
}

/// The battle hall on the farm, from the game's camera and from low down.
bool HallShots(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Content::BuildHomeScene();
    for (int i = 0; i < 5; ++i) Frame::Step(false);
    Object& hall = Passive::buyableObjects[ARENA].Spawn({0, 0, 4}, Passive::INITROT);
    Passive::placedObjects[ARENA].emplace_back(hall);
    for (int i = 0; i < 5; ++i) Frame::Step(false);
    Object* camera = FindObject("Main Camera");
    if (!camera) return false;
    camera->SetPosition({0, 12, -6});
    camera->LookAt({0, 0, 4});
    bool ok = Save(Shoot(graphics, {}), dir / "farm-hall.png");
    camera->SetPosition({-5, 4, -3});
    camera->LookAt({0, 1.5f, 4});
    ok = Save(Shoot(graphics, {}), dir / "farm-hall-low.png") && ok;
    return ok;
}

/// Each practice base as an attacker first sees it, from high over the middle.
bool PracticeBaseShots(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Content::BuildHomeScene();
    for (int i = 0; i < 5; ++i) Frame::Step(false);
    bool ok = true;
    for (int reject = 1; reject <= Arena::NUMREJECTS; ++reject) {
        const auto base = Rules::ParseSecureRecord(Arena::rejectData[static_cast<size_t>(reject)], Rules::ATTACKING);
        if (!base) return false;
        SaveLoad::ClearMap();
        Passive::loadedOtherPlayer = true;
        SaveLoad::Load(nullptr, *base, 0, Rules::ATTACKING);
        for (int i = 0; i < 10; ++i) Frame::Step(false);
        Object* camera = FindObject("Main Camera");
        if (!camera) return false;
        camera->SetRotation(Euler(85, 0, 0));
        camera->SetPosition({0, 75, -6});
        ok = Save(Shoot(graphics, {}), dir / fmt::format("battle-reject{}.png", reject)) && ok;
    }
    Passive::loadedOtherPlayer = false;
    return ok;
}

/// Takes a picture of the attack from above a point, with the attack screen over it.
using Shooter = std::function<bool(const std::string& name, Vec3 over)>;

// A crowd at the +z wall for the skills that act on zombies.
void Crowd(Vec2 at, int count) {
    for (int i = 0; i < count; ++i) {
        const float a = static_cast<float>(i) * 2.4f;
        const Vec3 p{at.x + std::sin(a) * 0.6f * std::sqrt(static_cast<float>(i)), 0,
                     at.y + std::cos(a) * 0.6f * std::sqrt(static_cast<float>(i))};
        Zombie* z = ZombieSpawner::SpawnZombie(i % 5 == 4 ? Zombie::GIANT : Zombie::ZOMBIE, p);
        if (z) z->Face({0, 0, 0});
    }
}

/// Every skill at work a moment after it was placed.
bool SkillShots(const Shooter& shoot) {
    using namespace Passive;
    bool ok = true;
    struct Use {
        const char* name;
        int skill;
        Vec2 at;
        int frames;
        int crowdSize;
    };
    const Use uses[] = {
        {"zombies", SKILL_ZOMBIES, {20, 50}, 200, 0}, {"horde", SKILL_HORDE, {0, 55}, 20, 0},
        {"giant", SKILL_GIANT, {-20, 50}, 20, 0},     {"dogs", SKILL_DOGS, {30, 45}, 15, 0},
        {"accelerate", SKILL_SPEED, {0, 50}, 8, 8},   {"wall-jump", SKILL_JUMP, {0, 46}, 20, 8},
        {"armour", SKILL_ARMOUR, {0, 50}, 8, 8},      {"clone", SKILL_CLONE, {0, 50}, 12, 6},
        {"petrify", SKILL_STONE, {0, 50}, 8, 4},      {"smokescreen", SKILL_SMOKE, {0, 30}, 30, 0},
        {"emp", SKILL_EMP, {8, 25}, 20, 0},
    };
    for (const Use& use : uses) {
        ClearAttackObjects();
        ClearZombies();
        Crowd(use.at, use.crowdSize);
        for (int i = 0; i < 2; ++i) Frame::Step(false);
        DeployAt(use.skill, use.at, Arena::skillLevels[use.skill]);
        for (int i = 0; i < use.frames; ++i) Frame::Step(false);
        const Vec3 edge = Project({use.at.x, 0, use.at.y}, {}, 0, MAPX, MAPY);
        const bool fromEdge = use.skill == SKILL_HORDE || use.skill == SKILL_GIANT || use.skill == SKILL_DOGS;
        ok = shoot(fmt::format("attack-{}", use.name),
                   fromEdge ? (edge + Vec3{use.at.x, 0, use.at.y}) * 0.5f : Vec3{use.at.x, 0, use.at.y}) &&
             ok;
    }
    return ok;
}

/// The aiming of an area skill and of an EMP, the cancel zone, and the surrender asked.
bool AimingShots(const Shooter& shoot) {
    using namespace Passive;
    bool ok = true;
    // Aiming: the ring over a crowd, and the markers over the turrets that an EMP would jam.
    ClearAttackObjects();
    ClearZombies();
    Crowd({0, 44}, 10);
    for (int i = 0; i < 2; ++i) Frame::Step(false);
    AimSkill(SKILL_SPEED, {0, 44}, 4);
    ok = shoot("attack-aim-accelerate", {0, 0, 44}) && ok;
    StopAiming();
    AimSkill(SKILL_EMP, {8, 25}, 6);
    ok = shoot("attack-aim-emp", {8, 0, 25}) && ok;
    StopAiming();
    // A skill held long enough over the map for the slots to give way to the cancel zone, and the surrender asked.
    placingSkill = true;
    placingSkillTime = Time::Now() - 1;
    ok = shoot("attack-cancel", {0, 0, 20}) && ok;
    placingSkill = false;
    confirmSurrender = true;
    ok = shoot("attack-surrender", {0, 0, 20}) && ok;
    confirmSurrender = false;
    return ok;
}

/// An attack on the late reference base: the opponent's preview, the count-down, the aiming of an area skill and of
/// an EMP, and every skill at work a moment after it was placed, each seen with the attack screen over it.
bool AttackShots(Graphics& graphics, const fs::path& dir) {
    using namespace Passive;
    Scene::Clear();
    Content::BuildHomeScene();
    for (int i = 0; i < 3; ++i) Frame::Step(false);
    BuildReferenceBase(*FindReferenceBase("late"));
    // An attacker meets the turrets and the wall: the buildings of the base's economy stay with its owner.
    for (const int type : {MINTER, RESEARCHER, ARENA}) {
        for (const Ref<Object>& building : placedObjects[type]) Destroy(building);
        placedObjects[type].clear();
    }
    ClearZombies();
    SaveLoad::loadState = SaveLoad::LOADED;
    for (int skill = 0; skill < NUMSKILLS; ++skill) Arena::skillLevels[skill] = skill < SKILL_WALLDAMAGE ? 4 : 1;
    numSlots = 4;
    attackSkills = {SKILL_HORDE, SKILL_GIANT, SKILL_EMP, SKILL_SMOKE};
    attackCooldowns = {NONE, NONE, NONE, NONE};
    Arena::nameArray = {"Clucksworth"};
    Arena::titleArray = {7};
    Arena::moneyArray = {12500};
    Arena::manaArray = {40};
    Arena::opponent = 0;
    Arena::rejectWins = 4;
    Object* camera = FindObject("Main Camera");
    if (!camera) return false;
    const Shooter shoot = [&](const std::string& name, Vec3 over) {
        camera->SetRotation(Euler(85, 0, 0));
        camera->SetPosition({over.x, 38, over.z - 3});
        Frame::Step();
        std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
        return Save(Shoot(graphics, gui), dir / fmt::format("{}.png", name));
    };
    windowState = PICKING;
    bool ok = shoot("window-picking", {0, 0, 20});

    Arena::canFight = true;
    attackInitialized = false;
    windowState = ATTACKING;
    for (int i = 0; i < 20; ++i) Frame::Step(false);
    ok = shoot("attack-countdown", {0, 0, 20}) && ok;
    for (int i = 0; i < 150; ++i) Frame::Step(false);

    ok = SkillShots(shoot) && ok;
    ok = AimingShots(shoot) && ok;
    ClearAttackObjects();
    ClearZombies();
    windowState = NONE;
    return ok;
}

/// The buildings of the economy at each of their levels, in rows on the farm, as the game's camera sees them.
bool EconomyShots(Graphics& graphics, const fs::path& dir, const fs::path& tuning) {
    Scene::Clear();
    // The yields and capacities come from the tuning, as a server would send them.
    SaveLoad::ApplyPriceFile(tuning.string());
    Content::BuildHomeScene();
    for (int i = 0; i < 5; ++i) Frame::Step(false);
    // The base is loaded: the title screen must not come up over the windows.
    SaveLoad::loadState = SaveLoad::LOADED;
    const int rows[] = {MINTER, SPRING, HOTPOT};
    for (int row = 0; row < 3; ++row) {
        for (int level = 0; level <= ProductionBuilding::MAXVERSION; ++level) {
            const Vec3 at{-20.0f + 8.0f * static_cast<float>(level), 0, 12.0f - 9.0f * static_cast<float>(row)};
            Object& placed = Passive::buyableObjects[static_cast<size_t>(rows[row])].Spawn(at, Passive::INITROT);
            Passive::placedObjects[static_cast<size_t>(rows[row])].emplace_back(placed);
            auto* building = placed.Get<ProductionBuilding>();
            building->EnsureStarted();
            for (int v = 0; v < level; ++v) building->Upgrade();
            if (auto* minter = placed.Get<Minter>(); minter && level % 2 == 1) minter->Mint(Minter::SMALL, true);
        }
    }
    Passive::buyableObjects[RESEARCHER].Spawn({24, 0, 3}, Passive::INITROT);
    Passive::difficulty = 4;  // a few researches open, a few to come
    for (int i = 0; i < 40; ++i) Frame::Step(false);
    bool ok = true;
    if (Object* camera = FindObject("Main Camera")) {
        camera->SetRotation(Euler(85, 0, 0));
        camera->SetPosition({2, 42, -1});
        Frame::Step();
        ok = Save(Shoot(graphics, {}), dir / "farm-economy.png");
        camera->SetPosition({-12, 14, -12});
        camera->LookAt({-12, 0, 6});
        Frame::Step();
        ok = Save(Shoot(graphics, {}), dir / "farm-economy-low.png") && ok;
        camera->SetRotation(Euler(85, 0, 0));
        camera->SetPosition({2, 42, -1});
    }
    // Each window as a tap on its building opens it, and the lab's other pages.
    struct Shot {
        const char* name;
        Vec3 at;
        int labRow = NONE;     ///< a research to show the page of
        bool running = false;  ///< and to start
        bool refill = false;   ///< every minter finished, and Refill All researched
    };
    const Shot windows[] = {{"minter", {-20, 0, 12}},
                            {"minter-running", {-12, 0, 12}},
                            {"spring", {4, 0, 3}},
                            {"hotpot", {4, 0, -6}},
                            {"lab", {24, 0, 3}},
                            {"lab-detail", {24, 0, 3}, 1},
                            {"lab-running", {24, 0, 3}, 1, true},
                            {"minter-refill", {-20, 0, 12}, NONE, false, true}};
    for (const Shot& shot : windows) {
        Interactable* tap = nullptr;
        for (Object* object : Scene::Roots()) {
            if (Length(object->Position() - shot.at) < 0.1f) tap = object->Get<Interactable>();
        }
        if (!tap) continue;
        if (shot.refill) {
            Passive::canAutoMint = true;
            for (Minter* minter : Minter::Placed()) {
                minter->Mint(Minter::SMALL, true);
                minter->readyTime = Time::Now() - 1;
            }
            Frame::Step(false);
        }
        tap->flyToObject = false;
        tap->interacting = true;
        for (int i = 0; i < 40; ++i) Frame::Step(false);
        if (auto* lab = tap->Owner().Get<Researcher>(); lab && shot.labRow != NONE) {
            lab->selected = shot.labRow;
            if (shot.running) Researcher::Research(shot.labRow);
        }
        Frame::Step();
        std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
        ok = Save(Shoot(graphics, gui), dir / fmt::format("window-{}.png", shot.name)) && ok;
        if (auto* building = tap->Owner().Get<Building>()) building->Interact(false);
        for (int i = 0; i < 20; ++i) Frame::Step(false);
    }
    return ok;
}

/// The pages at the end of a battle and over its replays, drawn over a replayed attack on the mid base.
bool BattleEndShots(Graphics& graphics, const fs::path& dir, const fs::path& tuning) {
    using namespace Passive;
    Scene::Clear();
    SaveLoad::ApplyPriceFile(tuning.string());
    Content::BuildHomeScene();
    for (int i = 0; i < 5; ++i) Frame::Step(false);
    BuildReferenceBase(*FindReferenceBase("mid"));
    // Past the title screen, as a player who watches a replay is.
    SaveLoad::loadState = SaveLoad::LOADED;
    const std::string record = SaveLoad::SecureData();
    SaveLoad::mySecureData = record;
    Arena::myData = SaveLoad::Save();
    SaveLoad::defenderData = record;
    SaveLoad::skillsUsed = {
        {SKILL_HORDE, 0, 69.8f, 4, 1.2f}, {SKILL_GIANT, -30, 69.8f, 3, 6.5f}, {SKILL_DOGS, 40, 69.8f, 4, 14.5f}};
    SaveLoad::attackerDifficulty = 20;
    SaveLoad::attackerWallDamage = 30;
    SaveLoad::battleFramerate = 30;
    SaveLoad::win = false;
    battleReplayDuration = 57.23f;
    Launch(ShowReplay(false));
    for (int i = 0; i < 30 * 11; ++i) Frame::Step(false);
    const auto shoot = [&](const char* name) {
        Frame::Step();
        const std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
        return Save(Shoot(graphics, gui), dir / fmt::format("battle-{}.png", name));
    };
    bool ok = shoot("replay");
    // The replay runs to the attacker's surrender.
    while (windowState == BATTLEREPLAY) Frame::Step(false);
    battleEndTime = Time::Now() - 3;
    ok = shoot("timeout-enemy-surrenders") && ok;

    Arena::rejectWins = 4;
    Arena::opponent = 0;
    Arena::nameArray = {"Rotgut7"};
    Arena::moneyArray = {5230};
    Arena::manaArray = {310};
    struct Page {
        const char* name;
        int window;
        bool iWon;
        bool surrendered;
        bool revenge;
        bool challenged;
    };
    const Page pages[] = {{"timeout-survived", TIMEOUT, true, false, false, false},
                          {"timeout-surrender", TIMEOUT, false, true, false, false},
                          {"timeout-out-of-time", TIMEOUT, false, false, false, false},
                          {"victory", VICTORY, true, false, false, false},
                          {"victory-revenge", VICTORY, true, false, true, false},
                          {"victory-got-you", VICTORY, false, false, false, true},
                          {"lost-player", LOSTPLAYER, false, false, false, false},
                          {"offline-replay", REPLAY, false, false, false, false}};
    SaveLoad::attackerName = "Foxy";
    for (const Page& page : pages) {
        windowState = page.window;
        iWon = page.iWon;
        surrendered = page.surrendered;
        Arena::revengeAttack = page.revenge;
        Arena::titleChallenged = page.challenged;
        caughtPlayer = page.window == REPLAY;
        caughtTime = Time::Now() - 1;
        battleEndTime = Time::Now() - 3;
        ok = shoot(page.name) && ok;
    }
    windowState = NONE;
    return ok;
}

Image ShootGuiOnly(Graphics& graphics, const std::vector<GuiDrawCommand>& gui) {
    graphics.Draw(SceneFrame{}, gui);
    return graphics.Capture();
}

/// Every picture style, on a light and a dark ground, with its name.
bool PictureSheets(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    std::vector<const Style*> pictures;
    for (const Style* style : Skin::All()) {
        if (style->picture) pictures.push_back(style);
    }
    constexpr int COLUMNS = 6, ROWS = 4;
    constexpr float CELL_W = static_cast<float>(WIDTH) / COLUMNS, CELL_H = static_cast<float>(HEIGHT) / ROWS;
    const auto backdrop = std::make_shared<Picture>();
    backdrop->svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="1" height="2" )"
                    R"(fill="#6FAE45"/><rect x="1" width="1" height="2" fill="#3A3631"/></svg>)";
    bool ok = true;
    for (size_t page = 0; page * COLUMNS * ROWS < pictures.size(); ++page) {
        std::vector<GuiDrawCommand> gui{PictureAt(backdrop, {0, 0, WIDTH, HEIGHT}, "")};
        for (size_t i = 0; i < COLUMNS * ROWS && page * COLUMNS * ROWS + i < pictures.size(); ++i) {
            const Style& style = *pictures[page * COLUMNS * ROWS + i];
            const float x = static_cast<float>(i % COLUMNS) * CELL_W, y = static_cast<float>(i / COLUMNS) * CELL_H;
            gui.push_back(PictureAt(style.picture, {x + 14, y + 8, CELL_W - 28, CELL_H - 40}, style.name));
            // Long names are cut at the cell's edge rather than run into the next.
            GuiDrawCommand label = Text(style.name, {x + 6, y + CELL_H - 10}, 14);
            label.clip = {x, y, CELL_W - 4, CELL_H};
            gui.push_back(std::move(label));
        }
        ok = Save(ShootGuiOnly(graphics, gui), dir / fmt::format("pictures-{}.png", page + 1)) && ok;
    }
    return ok;
}

// A spread of the names the screens use, every colour, flag and typeface among them.
constexpr const char* FONT_SAMPLES[] = {
    "Font20White",          "Font20WhiteC",      "Font20WhiteBold",    "Font24Purple",         "Font20BlackC",
    "Font40WhiteBoldC",     "Font28YellowBoldC", "Font20LightRedC",    "Font20Green",          "Font16GreyItalic",
    "Font24Blue",           "Font20GoldC",       "Font18GreenItalic",  "Font20DarkGreenBoldC", "Font20DarkBlueC",
    "Font20PaleYellowBold", "Font20GemOffer",    "Font20ManaOffer",    "Font20EnergyOffer",    "Font24GreenRight",
    "Font30HorrorGreenC",   "FontHorror60RedC",  "Font50HorrorOrange", "Font70HorrorBlack",    "Font28PurpleCi",
    "FontENERGETIC",        "FontTIME",          "FontMADMONEY",       "Font9LIVES",           "CountDownFont",
    "Font16WhiteFixed300",
};

/// Paints the samples, each in its own style, in the GUI's paint pass.
class FontPage : public Component {
  public:
    void DrawGui() override {
        float y = 8;
        float x = 12;
        for (const char* name : FONT_SAMPLES) {
            const Style& style = Skin::Get(name);
            const float height = std::max(static_cast<float>(style.fontSize) * 1.25f, 24.0f);
            if (y + height > HEIGHT - 8) {
                y = 8;
                x += WIDTH / 2.0f;
            }
            const bool wraps = style.wordWrap;
            Gui::Box({x, y, WIDTH / 2.0f - 24, height}, wraps ? "Wrapped text runs on to a second line here." : name,
                     name);
            y += wraps ? height * 2.4f : height;
        }
    }
};

bool FontSheet(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Object::Create("Fonts").Add<FontPage>();
    const auto backdrop = std::make_shared<Picture>();
    backdrop->svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><rect width="2" height="2" )"
                    R"(fill="#8FB7C9"/><rect x="1" width="1" height="2" fill="#F4F1E8"/></svg>)";
    Frame::Step();
    std::vector<GuiDrawCommand> gui{PictureAt(backdrop, {0, 0, WIDTH, HEIGHT}, "")};
    for (const GuiDrawCommand& c : Gui::DrawList()) gui.push_back(c);
    return Save(ShootGuiOnly(graphics, gui), dir / "fonts.png");
}

/// Every rank's emblem, with its number, in rows.
class EmblemPage : public Component {
  public:
    void DrawGui() override {
        for (int rank = 0; rank <= Rules::MAXTITLE; ++rank) {
            const float x = 20 + 140 * static_cast<float>(rank % 7), y = 20 + 195 * static_cast<float>(rank / 7);
            Passive::DrawWindow({x, y, 112, 143}, {.border = Passive::SILVERBORDERS, .alpha = 0.8f}, 0);
            Arena::DrawChicken({x, y, 112, 143}, 0, rank, true);
            Gui::Box(Passive::Place({x - 10, y + 145, 132, 30}, 0), Arena::titles[static_cast<size_t>(rank)].name,
                     "Font18WhiteC");
        }
    }
};

/// The skill icons and the hall's own pieces, at the sizes the windows draw them.
class HallPicturesPage : public Component {
  public:
    void DrawGui() override {
        for (int skill = 0; skill < NUMSKILLS; ++skill) {
            const float x = 20 + 110 * static_cast<float>(skill % 9), y = 20 + 120 * static_cast<float>(skill / 9);
            const Rules::SkillInfo& info = Rules::GetSkillInfo(skill);
            Gui::Box(Passive::Place({x, y, 80, 80}, 0), "", info.name);
            Gui::Box(Passive::Place({x - 15, y + 82, 110, 24}, 0), info.name, "Font14WhiteC");
        }
        Gui::Box(Passive::Place({570, 140, 90, 90}, 0), "", "SelectedSkill");
        Gui::Box(Passive::Place({575, 145, 80, 80}, 0), "", "Giant");
        Gui::Box(Passive::Place({20, 270, 400, 100}, 0), "", "SkillsBar");
        Gui::Box(Passive::Place({440, 270, 140, 178}, 0), "", "OpponentColourOrange");
        Gui::Box(Passive::Place({440, 398, 140, 50}, 0), "", "TitleFightRibbon");
        Gui::Box(Passive::Place({600, 270, 64, 21}, 0), "", "RankDownArrow");
        Gui::Box(Passive::Place({680, 270, 64, 21}, 0), "", "RankUpArrow");
        Gui::Box(Passive::Place({20, 450, 500, 140}, 0), "", "DefeatBackground");
        Gui::Box(Passive::Place({600, 450, 400, 140}, 0), "", "VictoryBackground");
        for (int j = 0; j < 9; ++j)
            Gui::Box(Passive::Place(
                         {760 + 25 * static_cast<float>(j % 3), 250 + 60 * static_cast<float>(j / 3), 112, 143}, 0),
                     "", "RankUpBit" + std::to_string(j));
    }
};

/// A state of the hall's windows to take a picture of, and how to set it.
struct HallShot {
    const char* name;
    std::function<void()> set;
};

/// The opponents that the choice of a fight lists, the practice bases first.
void ListOpponents(int count, int rejectWins) {
    Arena::rejectWins = rejectWins;
    Arena::nameArray.clear();
    Arena::titleArray.clear();
    Arena::moneyArray.clear();
    Arena::manaArray.clear();
    const char* names[] = {"reject1",  "reject2", "reject3", "reject4", "reject5",
                           "Gertrude", "Bruiser", "Mavis",   "Dorothy", "Cluckers"};
    const int ranks[] = {0, 0, 0, 0, 0, 2, 3, 3, 4, 4};
    for (int i = 0; i < count; ++i) {
        Arena::nameArray.emplace_back(names[i]);
        Arena::titleArray.push_back(ranks[i]);
        Arena::moneyArray.push_back(1500 + 700 * i);
        Arena::manaArray.push_back(40 + 15 * i);
    }
}

/// Puts every skill in the hall's window.
void ListAllSkills(BattleHall& hall) {
    hall.skillsInWindow.clear();
    for (int s = 0; s < NUMSKILLS; ++s) hall.skillsInWindow.push_back(s);
}

// A table, one row for each state, each set from the one before.
std::vector<HallShot> HallShots(BattleHall& hall) {  // NOLINT(readability-function-size)
    return {
        {"main", [&hall] { ListAllSkills(hall); }},
        {"main-skill",
         [&hall] {
             hall.currentTab = Arena::MYSKILLS;
             hall.selectedSkill = SKILL_HORDE;
         }},
        {"main-learn",
         [&hall] {
             hall.currentTab = Arena::LEARNSKILLS;
             hall.selectedSkill = SKILL_DOGS;
         }},
        {"main-learning",
         [&hall] {
             Arena::upgradingSkill = SKILL_GIANT;
             Arena::upgradeTime = 3600;
             Arena::readyTime = Time::Now() + 1500;
             hall.currentTab = Arena::UPGRADING;
             hall.selectedSkill = SKILL_GIANT;
         }},
        {"main-rankup",
         [&hall] {
             Arena::upgradingSkill = NONE;
             hall.selectedSkill = NONE;
             Arena::rankUp = true;
             Arena::rankAnimStart = Time::Now() - 4;
             Arena::rankUpShake = Time::Now() - 0.7f;
         }},
        {"choose-practice",
         [&hall] {
             Arena::rankUp = false;
             hall.window = Arena::CHOOSE;
             Arena::lowerLevels = true;
             ListOpponents(5, 2);
         }},
        {"choose-ranks",
         [] {
             Arena::lowerLevels = false;
             ListOpponents(10, 4);
             Arena::titleFightTime = Time::Now() + 5000;
         }},
        {"choose-zoom",
         [&hall] {
             hall.opponentAnim = 6;
             hall.animStartTime = Time::Now() - 0.8f;
         }},
        {"refresh-title",
         [&hall] {
             hall.opponentAnim = NONE;
             hall.window = Arena::REFRESHTITLE;
         }},
        {"attacked",
         [&hall] {
             hall.window = Arena::ATTACKED;
             SaveLoad::win = true;
             SaveLoad::attackerName = "Bruiser";
             SaveLoad::attackerTitle = 4;
             Arena::titleChallenged = true;
             Passive::openWindowTime = Time::Now() - 0.9f;
         }},
        {"attacked-held",
         [] {
             Arena::titleChallenged = false;
             SaveLoad::win = false;
         }},
        {"revenge",
         [&hall] {
             hall.window = Arena::REVENGE;
             hall.loadingMap = false;
         }},
        {"revenge-loading",
         [&hall] {
             hall.loadingMap = true;
             hall.animStartTime = Time::Now() - 1.2f;
             Arena::revengeData.clear();
         }},
        {"avatar",
         [&hall] {
             hall.loadingMap = false;
             hall.window = Arena::AVATAR;
             Arena::newName = "Hen Solo";
         }},
        {"new-name",
         [&hall] {
             hall.window = Arena::NEWNAME;
             Arena::newName = "Henny";
         }},
        {"info",
         [&hall] {
             hall.window = Arena::INFO;
             hall.lastWindow = Arena::MAIN;
         }},
    };
}

/// The emblems of every rank, and the hall's own pictures, each on a page of its own.
bool HallPictureShots(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Object::Create("Emblems").Add<EmblemPage>();
    Frame::Step();
    std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
    bool ok = Save(ShootGuiOnly(graphics, gui), dir / "emblems.png");
    Scene::Clear();
    Object::Create("Hall pictures").Add<HallPicturesPage>();
    Frame::Step();
    gui.assign(Gui::DrawList().begin(), Gui::DrawList().end());
    return Save(ShootGuiOnly(graphics, gui), dir / "hall-pictures.png") && ok;
}

/// Each window of the battle hall over the farm, in the states that change its look.
bool HallWindowShots(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Content::BuildHomeScene();
    for (int i = 0; i < 5; ++i) Frame::Step(false);
    BattleHall& hall = Object::Create("Battle hall").Add<BattleHall>();
    hall.EnsureStarted();
    // The base is loaded: the title screen must not come up over the windows.
    SaveLoad::loadState = SaveLoad::LOADED;
    Arena::myName = "Henrietta";
    Arena::myTitle = 3;
    Arena::bestTitle = 4;
    Arena::myMotto = "Peace in the Middle East..";
    Arena::numWins = 12;
    Passive::difficulty = 9;
    Arena::skillLevels = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2};
    Arena::rejectWins = 2;
    const std::vector<HallShot> shots = HallShots(hall);
    bool ok = true;
    Arena::interacting = true;
    for (const HallShot& shot : shots) {
        shot.set();
        for (int i = 0; i < 2; ++i) Frame::Step(false);
        hall.qFlash = 0.8f;
        hall.fadeColour = 1;
        Frame::Step();
        std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
        ok = Save(Shoot(graphics, gui), dir / fmt::format("hall-{}.png", shot.name)) && ok;
    }
    Arena::interacting = false;
    return HallPictureShots(graphics, dir) && ok;
}

/// The tutorial's hints as its own component runs them: the panel in the GUI pass, the slide and the hand every frame.
/// The main screen draws the arrow.
class HintsOverlay : public Component {
  public:
    void Update() override {
        Objectives::SlideGUI();
        Objectives::HandUpdate();
    }
    void DrawGui() override { Objectives::DrawPanel(); }
};

/// The chicken's panel with its "Next" sign and the arrow on the quest bar, over the farm with the hand pressing; then
/// the hand as it is lifted for the next press.
bool TutorialShots(Graphics& graphics, const fs::path& dir) {
    Scene::Clear();
    Content::BuildHomeScene();
    for (int i = 0; i < 5; ++i) Frame::Step(false);
    SaveLoad::loadState = SaveLoad::LOADED;
    Object::Create("Hints").Add<HintsOverlay>();
    Objectives::objectiveText = "Excellent, you can pick up your guns by holding down Press over them for a second.";
    Objectives::nextButton = Time::Now() + 0.5f;
    Objectives::GUIArrow = true;
    Objectives::arrowAnim = true;
    Objectives::AimArrow({550, 515}, 120, Passive::BOXPOS);
    Objectives::ShowHand(Passive::chickenPos + Vec3{-10, 6, -6});
    bool ok = true;
    for (const auto& [name, frames] : {std::pair{"tutorial-hints", 90}, {"tutorial-hand-lifted", 20}}) {
        // Painted frames: the arrow's slide counts them.
        for (int i = 0; i < frames; ++i) Frame::Step();
        std::vector<GuiDrawCommand> gui(Gui::DrawList().begin(), Gui::DrawList().end());
        ok = Save(Shoot(graphics, gui), dir / fmt::format("{}.png", name)) && ok;
    }
    Objectives::HideHand();
    Objectives::objectiveText.clear();
    Objectives::GUIArrow = false;
    return ok;
}

void WriteWav(const Sound& sound, const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<uint32_t>(sound.samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // plain PCM
    u16(1);  // mono
    u32(Sound::SAMPLE_RATE);
    u32(Sound::SAMPLE_RATE * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float s : sound.samples) {
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    }
    fmt::print("{}\n", file.string());
}

}  // namespace

int Run(const fs::path& dir, const fs::path& assets) {
    std::error_code error;
    fs::create_directories(dir / "sounds", error);
    if (error) {
        fmt::print(stderr, "Cannot make the folder {}: {}\n", dir.string(), error.message());
        return 1;
    }
    if (assets.empty()) {
        fmt::print(stderr, "Cannot find the game's assets folder\n");
        return 1;
    }
    GraphicsOptions options;
    options.mode = GraphicsOptions::Mode::Hidden;
    options.window.width = WIDTH;
    options.window.height = HEIGHT;
    std::string why;
    const std::unique_ptr<Graphics> graphics = Graphics::Open(options, &why);
    if (!graphics) {
        fmt::print(stderr, "{}\n", why);
        return 1;
    }
    Devices::fonts = &graphics->Fonts();
    InputFeed::SetScreenSize(graphics->Width(), graphics->Height());
    Content::Load(assets);

    for (const Content::NamedSound& named : Content::SoundBank()) {
        WriteWav(*named.sound, dir / "sounds" / fmt::format("{}.wav", named.name));
    }
    bool ok = ModelSheet(*graphics, dir);
    ok = ClipSheet(*graphics, dir) && ok;
    ok = FarmShots(*graphics, dir) && ok;
    ok = EconomyShots(*graphics, dir, assets.parent_path() / "data" / "prices.toml") && ok;
    ok = HallShots(*graphics, dir) && ok;
    ok = AttackShots(*graphics, dir) && ok;
    ok = PracticeBaseShots(*graphics, dir) && ok;
    ok = BattleEndShots(*graphics, dir, assets.parent_path() / "data" / "prices.toml") && ok;
    ok = TurretShots(*graphics, dir) && ok;
    ok = WallShots(*graphics, dir) && ok;
    ok = ZombieShots(*graphics, dir) && ok;
    ok = FeedbackShots(*graphics, dir) && ok;
    ok = NewEnemyShots(*graphics, dir) && ok;
    ok = PictureSheets(*graphics, dir) && ok;
    ok = FontSheet(*graphics, dir) && ok;
    ok = HallWindowShots(*graphics, dir) && ok;
    ok = TutorialShots(*graphics, dir) && ok;
    Scene::Clear();
    return ok ? 0 : 1;
}

}  // namespace Gallery
