// The new game's opening: the rival's finished base, five waves in slow motion, the chicken running in, the speech.
#include "game/tutorial/Intro.h"

#include <array>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Time.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/core/Rotations.h"
#include "game/core/Shadows.h"
#include "game/core/SmoothFollow.h"
#include "game/core/Sounds.h"
#include "game/defences/Placement.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Turrets.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Sniper.h"
#include "game/defences/turrets/Tar.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/CameraFlight.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Ids.h"

namespace Objectives {
namespace {

// The 59 gaps of 1 to 1.3 put the last zombie of a row 59 to 76.7 beyond WAVESTARTX, so between x
// = 24 and x = 41.7.
constexpr int WAVESIZE = 60;
constexpr float WAVESPEED = 1.5f;
constexpr float WAVESTARTX = -35;
constexpr float FIRSTWAVEZ = 63;
constexpr float LATERWAVEZ = 79;
/// How hard the rival's base hits while the first waves come in, and afterwards.
constexpr int SHOWCASEDIFFICULTY = 80;
constexpr int CALMDIFFICULTY = 1;
/// Log throwers aim at this distance north of themselves.
constexpr float THROWERAIMZ = 75;
constexpr float BLACKBITTILT = -10;
constexpr float BLACKBITLIFT = 1.7f;
/// The zoom-in begins this long into the intro.
constexpr float ZOOMDELAY = 5;
constexpr Vec3 CLONESTART{-0.8f, 0, 0};
constexpr float HALOHEIGHT = 1.5f;
constexpr float SHADOWBACK = 0.3f;

// The angle goes into myAngle as it stands, so 370 and 380 are not wrapped here. `upgrades` is the
// number of Upgrade calls.
struct GunPlace {
    float x, z, angle;
    int upgrades;
};
struct Place {
    float x, z;
    int upgrades;
};
// `pause` counts from the moment of placing. All six are placed in one pass, so pauses from 1 to
// 12 spread launch times that would otherwise be the same.
struct SamPlace {
    float x, z;
    int upgrades;
    float pause;
};

constexpr std::array<GunPlace, 6> GUNS{
    {{-10, 30, 330, 2}, {-15, 30, 350, 2}, {-20, 30, 320, 3}, {10, 30, 370, 2}, {15, 30, 380, 2}, {20, 30, 350, 3}}};
constexpr std::array<Place, 8> SNIPERS{
    {{10, 20, 2}, {20, 20, 2}, {-10, 20, 2}, {-20, 20, 2}, {10, 12, 2}, {20, 12, 2}, {-10, 12, 2}, {-20, 12, 2}}};
constexpr std::array<Place, 4> CANNONS{{{-8, 38, 4}, {-19, 38, 3}, {8, 38, 4}, {19, 38, 5}}};
// The order ties each thrower to its entry in THROWERSTAGGER: the one at (-26, 32) is second and
// gets 3 extra seconds, the one at (26, 32) is fourth and gets 5.
constexpr std::array<Place, 4> THROWERS{{{-15, 16, 4}, {-26, 32, 3}, {15, 16, 4}, {26, 32, 5}}};
constexpr std::array<SamPlace, 6> SAMS{
    {{-15, 25, 5, 1}, {15, 25, 5, 3}, {-20, 25, 5, 5}, {20, 25, 5, 7}, {-12.5f, 5, 5, 10}, {12.5f, 5, 5, 12}}};
constexpr std::array<Place, 15> TARS{{{-10, 34, 4},
                                      {-5, 34, 3},
                                      {0, 34, 3},
                                      {5, 34, 4},
                                      {10, 34, 5},
                                      {5, 29, 5},
                                      {-5, 29, 5},
                                      {5, 24, 5},
                                      {-5, 24, 5},
                                      {5, 19, 5},
                                      {-5, 19, 5},
                                      {5, 14, 5},
                                      {-5, 14, 5},
                                      {5, 9, 5},
                                      {-5, 9, 5}}};
/// Extra reload seconds of the log throwers, in the order placed, so that they do not all throw at once.
constexpr std::array<float, 4> THROWERSTAGGER{0, 3, 1, 5};

/// The speech, a word or two at a time, each followed by how long it stands before the next.
struct Words {
    // Appended to enemyText with no separator, so each text brings its own leading space or line
    // break: "Hey" and " you!" make "Hey you!".
    std::string_view text;
    float hold;
};
constexpr std::array<Words, 16> SPEECH{{{" you!", 0.8f},
                                        {" This", 0.2f},
                                        {" is", 0.2f},
                                        {" my", 0.2f},
                                        {" base.", 0.8f},
                                        {" \nGo Build", 0.2f},
                                        {" your", 0.3f},
                                        {" own.", 0.8f},
                                        {" \nI'll", 0.2f},
                                        {" see you", 0.2f},
                                        {" in the", 0.2f},
                                        {" Arena", 0.3f},
                                        {" if you", 0.2f},
                                        {" can", 0.2f},
                                        {" handle", 0.2f},
                                        {" it!", 0}}};
constexpr float FIRSTWORDWAIT = 0.2f;

/// Puts a turret of a type down as the shop would, starts it and raises it. Null where the game has no models.
template <class Kind>
Kind* PlaceTurret(int type, float x, float z, int upgrades) {
    Kind* turret = SaveLoad::SpawnByPosn(type, x, z).Get<Kind>();
    if (!turret) return nullptr;
    turret->MyStart();
    for (int i = 0; i < upgrades; ++i) turret->Upgrade();
    return turret;
}

// Writes into the shared wall and defence state, not into a copy, which is why ForgetShowcase has
// to reset the defences afterwards.
void BuildShowcase() {
    for (const GunPlace& gun : GUNS) SpawnGun(gun.x, gun.z, gun.angle, gun.upgrades);
    for (const Place& sniper : SNIPERS) SpawnSniper(sniper.x, sniper.z, sniper.upgrades);
    for (const Place& cannon : CANNONS) SpawnCannon(cannon.x, cannon.z, cannon.upgrades);
    for (const Place& thrower : THROWERS) SpawnThrower(thrower.x, thrower.z, thrower.upgrades);
    for (const SamPlace& sam : SAMS) SpawnSam(sam.x, sam.z, sam.upgrades, sam.pause);
    for (const Place& tar : TARS) SpawnTar(tar.x, tar.z, tar.upgrades);
    Passive::wallLevel = 5;
    Passive::UpgradeWall();
    Passive::WallShadows();
    Passive::UpgradeDefence(DEFENCE_SPIKES, 0);
    Passive::UpgradeDefence(DEFENCE_ELECTRICITY, 1);
    Passive::UpgradeDefence(DEFENCE_GRINDWHEEL, 3);
    constexpr int BUTTRESSLEVEL = 5;
    for (int w = 0; w < 5; ++w) Passive::PlaceButtress(w, BUTTRESSLEVEL);
    Passive::RefreshPlacedScripts();
}

/// A row of zombies strolling in from the west side of the map, `depth` north of the centre, each up to `jitter` off
/// it. The first row takes each draw away from its depth, the later rows add it.
void SendWave(float depth, float jitter, float side = 1) {
    float s = 0;
    for (int i = 0; i < WAVESIZE; ++i) {
        const float e = Randy::RandomFloat(-jitter, jitter);
        const int before = Zombie::numZombies;
        ZombieSpawner::SpawnZombiesAtLoc(1, {s + WAVESTARTX, 0, depth + side * e});
        // A spawn may add nothing. Only when the count has grown is index `before` the new zombie;
        // otherwise it would lie past the last one counted.
        if (Zombie::numZombies > before) Zombie::spawnedZombieScripts[before]->currentSpeed = WAVESPEED;
        s += Randy::RandomFloat(1, 1.3f);
    }
}

// The turrets' own sounds, kept while the slow ones play.
SoundRef normalGun, normalExplosion, normalSniper;

// Saves the three sounds before it replaces them, so it must not run twice without EndSlowMotion
// in between: the second run would save the slow sounds as the normal ones. The difficulty raised
// here is lowered again by LoadIntro, not by EndSlowMotion.
void SlowMotion() {
    normalGun = Sounds::soundMachineGun;
    normalExplosion = Sounds::soundExplosion;
    normalSniper = Sounds::soundSniper;
    Time::scale = 0.5f;
    Sounds::soundMachineGun = Sounds::soundGunSlow;
    Sounds::soundExplosion = Sounds::soundExplodeSlow;
    Sounds::soundSniper = {};
    Passive::difficulty = SHOWCASEDIFFICULTY;
    if (Object* bit = blackBit.Get()) {
        bit->Rotate(BLACKBITTILT, 0, 0);
        bit->Move({0, BLACKBITLIFT, 0});
    }
    if (Object* light = SmoothFollow::childLight.Get()) light->active = false;
}

// A clone does the running; the real chicken only lends its rotation and is not moved. Without the
// template or the chicken the intro simply goes on without this part.
void RunChickenIn() {
    Object* chicken = Passive::chicken.Get();
    if (!introChicken || !chicken) return;
    Object& clone = introChicken.Spawn(CLONESTART, chicken->Rotation());
    chickClone = clone;
    if (Animator* clips = clone.GetInChildren<Animator>()) clips->CrossFade("Hi-Run");
    if (Passive::aChickenHalo) {
        Object& halo = Passive::aChickenHalo.Spawn({CLONESTART.x, HALOHEIGHT, CLONESTART.z});
        halo.SetParent(clone);
    }
    Object& shadow = Passive::aShadow.Spawn(clone.Position(), Passive::MAXROT);
    shadow.Move({0, 0, -SHADOWBACK});
    shadow.SetParent(clone);
}

void StaggerThrowers() {
    // Stops at the shorter of the two lists, since there may be fewer throwers than entries. The
    // seconds are added to what the timer already holds: for the second thrower, 2 becomes 5.
    for (size_t i = 0; i < Passive::throwerScripts.size() && i < THROWERSTAGGER.size(); ++i) {
        Passive::throwerScripts[i]->reloadTimer += THROWERSTAGGER[i];
    }
}

}  // namespace

void SpawnGun(float x, float z, float angle, int upgrades) {
    if (MachineGun* gun = PlaceTurret<MachineGun>(MACHINEGUN, x, z, upgrades)) gun->myAngle = angle;
    Passive::RefreshPlacedScripts();
}

void SpawnSniper(float x, float z, int upgrades) {
    PlaceTurret<Sniper>(SNIPER, x, z, upgrades);
    Passive::RefreshPlacedScripts();
}

void SpawnCannon(float x, float z, int upgrades) {
    PlaceTurret<Cannon>(CANNON, x, z, upgrades);
    Passive::RefreshPlacedScripts();
}

void SpawnSam(float x, float z, int upgrades, float pause) {
    if (Sam* sam = PlaceTurret<Sam>(SAM, x, z, upgrades)) sam->launchTime = Time::Now() + pause;
    Passive::RefreshPlacedScripts();
}

void SpawnTar(float x, float z, int upgrades) {
    PlaceTurret<Tar>(TAR, x, z, upgrades);
    Passive::RefreshPlacedScripts();
}

void SpawnThrower(float x, float z, int upgrades) {
    Object& placed = SaveLoad::SpawnByPosn(LOGTHROWER, x, z);
    if (LogThrower* thrower = placed.Get<LogThrower>()) {
        const Vec3 position = placed.Position();
        // THROWERAIMZ is used as a map coordinate: a thrower at z = 16 aims 59 units ahead, one at
        // z = 32 only 43, both straight along their own x. The targets are set before MyStart, an
        // order that PlaceTurret does not offer.
        thrower->myTarget = thrower->mySecondTarget = {position.x, position.y, THROWERAIMZ};
        thrower->MyStart();
        for (int i = 0; i < upgrades; ++i) thrower->Upgrade();
    }
    Passive::RefreshPlacedScripts();
    // Sized after the refresh, so that there is one flag for each thrower in the list; this also
    // clears the flags of those placed earlier.
    logTargetsSet.assign(Passive::throwerScripts.size(), false);
}

void NewGame() {
    SetFlySpeed(25);
    Passive::upgradesShown = true;
    objective = -9;
    // Field of view and rotation are noted before the intro is launched. Without a main camera the
    // earlier values stay.
    if (const Camera* camera = Passive::mainCam.Get()) lastFOV = camera->fieldOfView;
    if (const Object* rig = Passive::mainCamTrans.Get()) camRot = rig->Rotation();
    for (const Ref<Object>& trees : {Passive::trees1, Passive::trees2}) {
        if (Object* object = trees.Get()) object->active = true;
    }
    if (myTutorial) {
        myTutorial->Launch(LoadIntro());
    } else {
        Launch(LoadIntro());
    }
}

// The waits put the waves at 0, 2, 6 and 10.8 seconds; the speech then takes 5.2 with
// FIRSTWORDWAIT, and the fifth wave comes at 16. The base is built and slow motion set before the
// first zombie is spawned.
Routine LoadIntro() {
    BuildShowcase();
    SlowMotion();
    changeTime = Time::Now() + ZOOMDELAY;
    SendWave(FIRSTWAVEZ, 4, -1);
    RunChickenIn();
    co_yield Seconds(1);
    StaggerThrowers();
    co_yield Seconds(1);
    SendWave(LATERWAVEZ, 1.5f);
    co_yield Seconds(4);
    SendWave(LATERWAVEZ, 1.5f);
    // Lowered after the third wave is sent, so three waves spawn at the showcase difficulty and
    // the last two at the calm one.
    Passive::difficulty = CALMDIFFICULTY;
    co_yield Seconds(4.8f);
    SendWave(LATERWAVEZ, 1.5f);
    enemyText = "Hey";
    co_yield Seconds(FIRSTWORDWAIT);
    for (const Words& words : SPEECH) {
        enemyText += words.text;
        // A hold of 0 skips the wait altogether, so the last wave is sent in the same frame as the
        // last words.
        if (words.hold > 0) co_yield Seconds(words.hold);
    }
    SendWave(LATERWAVEZ, 1.5f);
}

// Has to run exactly once for each SlowMotion: the tilt and lift of blackBit are relative, so a
// second call would carry it past its resting pose.
void EndSlowMotion() {
    Time::scale = 1;
    // Stands for all three sounds: while it is empty, nothing counts as saved and the sounds in
    // use are left alone.
    if (normalGun) {
        Sounds::soundMachineGun = normalGun;
        Sounds::soundExplosion = normalExplosion;
        Sounds::soundSniper = normalSniper;
    }
    if (Object* bit = blackBit.Get()) {
        bit->Rotate(-BLACKBITTILT, 0, 0);
        bit->Move({0, -BLACKBITLIFT, 0});
    }
    if (Object* light = SmoothFollow::childLight.Get()) light->active = true;
}

// Keeps the rival's defences and the kills made during the show from counting for the player. The
// metal limit is worked out last, after the defences have been reset.
void ForgetShowcase() {
    Passive::ResetDefences();
    Passive::zombiesKilled = 0;
    Passive::CalcMaxMetal();
}

}  // namespace Objectives
