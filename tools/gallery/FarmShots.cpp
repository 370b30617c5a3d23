// The farm and what stands and walks on it: turrets, walls, zombies and what a fight leaves behind.
#include <fmt/core.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "content/Scenes.h"
#include "content/turrets/Shots.h"
#include "content/turrets/TurretModels.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "gallery/Shots.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Difficulty.h"
#include "game/core/NewEnemy.h"
#include "game/core/Rotations.h"
#include "game/core/WindowState.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Walls.h"
#include "game/economy/Pickups.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieLooks.h"
#include "game/zombies/ZombieSpawner.h"
#include "game/zombies/effects/Spark.h"
#include "platform/Graphics.h"
#include "rules/None.h"

namespace Gallery {

/// The farm as the game opens on it, and zoomed out as far as a pinch goes.
bool FarmShots(Graphics& graphics, const fs::path& dir) {
    FreshFarm(20);
    Frame::Step();
    bool ok = Save(Shoot(graphics, {}), dir / "farm.png");
    if (Object* camera = FindObject("Main Camera")) {
        ok = ShootFrom(graphics, *camera, {.position = {0, 60, -5}}, dir / "farm-far.png") && ok;
        // As close as a pinch comes, over the chicken.
        ok = ShootFrom(graphics, *camera, {.position = {-0.8f, 25, 31}}, dir / "farm-near.png") && ok;
        // Picked up to be sent somewhere.
        Passive::SelectChicken(true);
        Frame::Step(false);
        ok = ShootFrom(graphics, *camera, {.position = {-0.8f, 25, 31}}, dir / "farm-selected.png") && ok;
        Passive::SelectChicken(false);
        // Knocked out, with the stars going round.
        Passive::reviveTimer = Time::Now() + 60;
        RunFrames(15);
        ok = ShootFrom(graphics, *camera,
                       {.position = {-4, 9, 26}, .target = Passive::chicken ? Passive::chicken->Position() : Vec3{}},
                       dir / "farm-knocked-out.png") &&
             ok;
        Passive::reviveTimer = 0;
        RunFrames(3);
        ok = ShootFrom(graphics, *camera, {.position = {-27, 40, 43}, .rotation = Euler(85, 0, 0)},
                       dir / "farm-corner.png") &&
             ok;
        // Where the camera swoops when the knocked-out chicken is tapped, with the trees shown for it.
        Passive::ShowTrees(true);
        ok = ShootFrom(graphics, *camera, {.position = {-5.3f, 5, 29.2f}, .target = Vec3{-4.3f, 0, 34.2f}},
                       dir / "farm-revive.png") &&
             ok;
        ok =
            ShootFrom(graphics, *camera, {.position = {0, 5, 20}, .rotation = Euler(22, 0, 0)}, dir / "farm-low.png") &&
            ok;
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
            ok = ShootFrom(graphics, *camera, {.position = {0, 36, 17}, .rotation = Euler(85, 0, 0)},
                           dir / fmt::format("turrets-{}-{}.png", level, shot)) &&
                 ok;
            ok = ShootFrom(graphics, *camera, {.position = {0, 13, -9}, .rotation = Euler(27, 0, 0)},
                           dir / fmt::format("turrets-{}-{}-side.png", level, shot)) &&
                 ok;
        }
    }
    return ok;
}

/// The wall at every level in a row across the yard, from the game's camera and from low down, so that each level
/// can be told from the one before it.
bool WallShots(Graphics& graphics, const fs::path& dir) {
    FreshFarm(3);
    const int levels = static_cast<int>(Passive::wallModels.size());
    for (int level = 0; level < levels; ++level) {
        const float x = (static_cast<float>(level) - static_cast<float>(levels - 1) / 2) * 15;
        Passive::wallModels[static_cast<size_t>(level)].Spawn({x, 0, 20}, Euler(0, 180, 0));
    }
    // A breach a moment after it fell, in its dust.
    Passive::brokenWall.Spawn({0, 0, 4}, Euler(0, 180, 0));
    RunFrames(8);
    Frame::Step();
    return ShootViews(graphics, dir,
                      {{{.position = {0, 70, 8}}, "walls.png"},
                       {{.position = {0, 32, -24}, .rotation = Euler(38, 0, 0)}, "walls-low.png"}});
}

/// One zombie of every kind coming for the farm, close up from the game's camera and from low down.
bool ZombieShots(Graphics& graphics, const fs::path& dir) {
    FreshFarm(3);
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
    RunFrames(20);
    Frame::Step();
    const bool ok = ShootViews(graphics, dir,
                               {{{.position = {0, 24, 45}}, "zombies.png"},
                                // As high as the game's camera starts.
                                {{.position = {0, 43, 45}}, "zombies-far.png"},
                                {{.position = {0, 7, 27}, .rotation = Euler(18, 0, 0)}, "zombies-low.png"}});
    Passive::ClearZombies();
    return ok;
}

/// What a fight leaves to see: blasts at three moments of their lives, sparks, zombies dying into bits and the
/// energy and gold they drop, from the game's camera and from low down.
bool FeedbackShots(Graphics& graphics, const fs::path& dir) {
    FreshFarm(3);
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
    RunFrames(5);
    const Vec3 blasts[] = {{-8, 1, 36}, {0, 1, 37}, {8, 1, 36}};
    for (const Vec3& at : blasts) {
        Passive::anExplosion.Spawn(at, Passive::MAXROT);
        RunFrames(6);
    }
    for (Zombie* zombie : doomed) zombie->Damage(Zombie::SHOT, 1e6f);
    // The two sizes of coin that a gold zombie drops, lying where a tap picks them up.
    Passive::mySmallGold.Spawn({-4, 0, 40}, Passive::MAXROT);
    Passive::myBigGold.Spawn({4, 0, 40}, Passive::MAXROT);
    for (float x : {-6.0f, 2.0f, 10.0f}) Passive::aSpark.Spawn({x, 2, 42}, Passive::MAXROT);
    // A SAM's rocket bursting, and the dust that a log or a falling wall throws up, at either side.
    Content::Shots::Explosion().Spawn({-9, 0, 33}, Passive::MAXROT);
    Content::Shots::DustKick().Spawn({9, 0, 33});
    RunFrames(3);
    Frame::Step();
    const bool ok = ShootViews(graphics, dir,
                               {{{.position = {0, 43, 27 + 13}}, "feedback.png"},
                                {{.position = {0, 9, 24}, .rotation = Euler(22, 0, 0)}, "feedback-low.png"}});
    Passive::ClearZombies();
    return ok;
}

/// The screen that brings each new kind of zombie in, over its backdrop.
bool NewEnemyShots(Graphics& graphics, const fs::path& dir) {
    FreshFarm(3);
    bool ok = true;
    for (const int level :
         {Passive::UNLOCK_GIANT, Passive::UNLOCK_GOLD, Passive::UNLOCK_DOG, Passive::UNLOCK_KNIGHTS,
          Passive::UNLOCK_BLOOD, Passive::UNLOCK_LADDERS, Passive::UNLOCK_SHAMAN, Passive::UNLOCK_CHEETAH}) {
        Passive::NewEnemyScreen(level);
        RunFrames(10);
        ok = Save(Shoot(graphics, {}), dir / fmt::format("new-enemy-{}.png", level)) && ok;
    }
    Passive::windowState = NONE;
    Passive::RemoveNewEnemy();
    return ok;
}

}  // namespace Gallery
