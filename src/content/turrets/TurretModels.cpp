/*
 * Fills the shop with the turrets' templates, lists their meshes for the gallery, and stages a
 * small battle for pictures. BuildTurretShowcase comes first: it installs the templates, places
 * and upgrades one turret of each kind and registers twelve zombies. RunTurretShowcase then steps
 * the game and sways the zombies. Both work on one static showcase, where each zombie has a straw
 * figure at the same index that follows it about.
 */
#include "content/turrets/TurretModels.h"

#include <cmath>

#include "content/Scenes.h"
#include "content/turrets/Shots.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "game/core/Buyables.h"
#include "game/core/Rotations.h"
#include "game/defences/Placement.h"
#include "game/defences/Turrets.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/Turret.h"
#include "game/zombies/Zombie.h"

namespace Content {
namespace {

bool installed = false;

/// A straw dummy on a post, standing in for a zombie in the turrets' pictures.
MeshRef DummyMesh() {
    Kit::MeshBuilder b;
    b.SetColor(Rgb(0x7A5230));
    b.Cylinder(0.1f, 0.1f, 1.0f, 5, {.at = {0, -1.8f, 0}});
    b.SetColor(Rgb(0xE0C36A));
    b.Sphere(0.55f, 3, 6, {.at = {0, -0.3f, 0}, .scale = {1, 1.3f, 0.8f}});
    b.Box({1.8f, 0.22f, 0.22f}, {.at = {0, -0.1f, 0}});
    b.SetColor(Rgb(0xD9412B));
    b.Cylinder(0.3f, 0.3f, 0.05f, 8, {.at = {0, -0.2f, 0.42f}, .turn = {90, 0, 0}});
    b.SetColor(Rgb(0xE8D28A));
    b.Sphere(0.35f, 3, 6, {.at = {0, 0.55f, 0}});
    return b.Finish();
}

struct Showcase {
    // The game is given the addresses of these, so the storage has to stay put for as long as it
    // may look at them.
    std::array<Zombie, 12> zombies;
    std::array<Ref<Object>, 12> dummies;
    float clock = 0;
};

Showcase& TheShowcase() {
    static Showcase showcase;
    return showcase;
}

}  // namespace

void InstallTurrets() {
    // BuildTurretShowcase calls this as well, so a repeated call has to leave the templates
    // already handed out as they are.
    if (installed) return;
    installed = true;
    using namespace TurretModelsDetail;
    Passive::buyableObjects[MACHINEGUN] = MachineGun();
    Passive::buyableObjects[SNIPER] = Sniper();
    Passive::buyableObjects[CANNON] = Cannon();
    Passive::buyableObjects[SAM] = Sam();
    Passive::buyableObjects[TAR] = Tar();
    Passive::buyableObjects[LOGTHROWER] = LogThrower();
    Passive::aThrowerRange = Template("ThrowerRange", [mesh = Shots::RangeRingMesh()](Object& ring) {
        Material m = Shots::Glow(0.6f);
        ring.Add<Renderer>(mesh, m);
    });
}

std::vector<Model> TurretModels() {
    using namespace TurretModelsDetail;
    std::vector<Model> models;
    MachineGunModels(models);
    SniperModels(models);
    CannonModels(models);
    SamModels(models);
    TarModels(models);
    LogThrowerModels(models);
    models.push_back({"Tracer", Shots::BulletMesh(3), nullptr, Shots::Unlit(), false, true});
    models.push_back({"MuzzleFlash", Shots::FlashMesh(Rgb(0xFFB030)), nullptr, Shots::Glow(0.95f), false, true});
    models.push_back({"Gust", Shots::WindMesh(), nullptr, Shots::SeeThrough(0.35f), false, true});
    return models;
}

void BuildTurretShowcase(int level) {
    InstallTurrets();
    BuildHomeScene();
    Frame::Step(false);  // the game sets itself up, and empties the base
    // Has to come after the step above, whose setup would otherwise clear away the row placed
    // below.
    Passive::placedObjects = {};
    Passive::numTurrets = 0;
    Passive::paused = false;
    // One of each in a row across the yard, and the thrower behind them, its logs aimed at the dummies.
    const std::pair<int, Vec3> row[] = {{MACHINEGUN, {-17, 0, 14}}, {SNIPER, {-9, 0, 8}}, {CANNON, {0, 0, 14}},
                                        {SAM, {9, 0, 8}},           {TAR, {17, 0, 18}},   {LOGTHROWER, {3, 0, 3}}};
    for (const auto& [type, at] : row) {
        Object& placed = Passive::buyableObjects[type].Spawn(at, Passive::MAXROT);
        if (auto* thrower = placed.Get<LogThrower>()) {
            // For the thrower at z = 3 the targets lie at 27 and 32, inside the dummies' band of
            // 21 to 33.
            thrower->myTarget = {at.x, 0, at.z + 24};
            thrower->mySecondTarget = {at.x, 0, at.z + 29};
        }
        Turret* turret = placed.Get<Turret>();
        turret->MyStart();
        // One call for each level: 0 leaves the turret as bought, and 5 brings it to the last of
        // the six levels.
        for (int v = 0; v < level; ++v) turret->Upgrade();
        // Held back, so that its gust comes while the thrower's logs are in the air.
        if (auto* cannon = placed.Get<::Cannon>()) cannon->nextShootTime = Passive::SimTime() + 7.6f;
        Passive::placedObjects[type].emplace_back(placed);
    }
    Passive::RefreshPlacedScripts();

    Showcase& show = TheShowcase();
    Zombie::numZombies = 0;
    const MeshRef dummy = DummyMesh();
    for (size_t i = 0; i < show.zombies.size(); ++i) {
        Zombie& zombie = show.zombies[i];
        zombie = Zombie{};
        // x runs from -22 to -22 + 4 * 11 = 22, so the twelve reach past both ends of the turrets'
        // row, which spans -17 to 17.
        const float x = -22 + 4 * static_cast<float>(i);
        zombie.myPosition = {x, Zombie::BASEHEIGHT, 27 + 6 * std::sin(static_cast<float>(i) * 1.7f)};
        zombie.currentSpeed = zombie.myWalkSpeed = 1.2f;
        zombie.myHealth = zombie.initHealth = 1000000;
        zombie.state = Zombie::MOVETOWALL;
        zombie.justSpawned = false;
        zombie.myIndex = static_cast<int>(i);
        Zombie::spawnedZombieScripts[i] = &zombie;
        ++Zombie::numZombies;
        Object& figure = Object::Create("Dummy", zombie.myPosition);
        figure.Add<Renderer>(dummy);
        show.dummies[i] = figure;
    }
}

void RunTurretShowcase(float seconds) {
    Showcase& show = TheShowcase();
    // About 30 steps to a second; zero or less runs none. The clock is kept in the showcase, so a
    // later call carries the sway on from where the last one stopped.
    for (float t = 0; t < seconds; t += 1.0f / 30) {
        Frame::Step(false);  // the game's own tick runs the turrets
        show.clock += 1.0f / 30;
        for (size_t i = 0; i < show.zombies.size(); ++i) {
            Zombie& zombie = show.zombies[i];
            // They sway toward the guns and back, to stay in reach.
            zombie.myPosition.z += 0.03f * std::sin(show.clock * 0.9f + static_cast<float>(i));
            // Summed over the steps, the sway stays bounded: 0.02 * 30 / 0.7 is about 0.86 either
            // way in x, and 0.03 * 30 / 0.9 is 1 in z. The index shifts the phase, so the dummies
            // don't move in unison.
            zombie.myPosition.x += 0.02f * std::cos(show.clock * 0.7f + static_cast<float>(i) * 2);
            if (Object* figure = show.dummies[i].Get()) figure->SetPosition(zombie.myPosition);
        }
    }
}

}  // namespace Content
