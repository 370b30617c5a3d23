/*
 * Stages a filmed sequence in two phases, a paused wait and the ride, with initialized marking the
 * switch. Start measures the line between rider and end; DrawGui then holds the game paused until
 * its button stamps changeTime, and the next Update past that stamp calls Begin. Begin restamps
 * changeTime, launches the blasts and spawns the crowd, after which Update moves rider and camera
 * through Ride.
 */
#include "game/tutorial/Trailer.h"

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Rotations.h"
#include "game/core/WindowState.h"
#include "game/persistence/LoadState.h"
#include "game/ui/Layout.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"

namespace {

constexpr int ZIPLINE = 2;
constexpr int TRAILERDIFFICULTY = 70;
/// Past this share of the line the rider drops the lift it had near the top.
constexpr float LIFTEDSHARE = 0.7f;
constexpr float LIFT = 1.4f;

struct Horde {
    int count;
    float x, z;
};

constexpr Horde HORDES[] = {
    {7, -60, -50}, {6, -50, -60}, {7, -40, -60}, {6, -60, -40}, {7, -50, -30},  {6, -30, -50},
    {6, -25, -50}, {6, -50, -25}, {30, -50, 0},  {30, -50, 10}, {30, -50, -10},
};
constexpr Vec3 GIANTS[] = {{-21, 0, -59}, {-25, 0, -51}, {-50, 0, 5}, {-50, 0, -5}};

/// Degrees a second that the camera spins, by seconds since the start.
float TurnRate(float elapsed) {
    if (elapsed < 2.5f) return 40;
    if (elapsed < 4) return 130;
    return 20;
}

}  // namespace

// The second factor pulls the rider below the straight line, and both ends stay exact. Halfway
// down a 100-long line from 10 to 0 the sag gives 0.5 * 0.6 * 10 = 3 instead of 5, and the lift
// adds 1.4 * 50 / 70 = 1, so 4. The lift grows from 0 at the start and vanishes at once at 70.
float Trailer::ZipHeight(float distance, float length, float top, float bottom) {
    const float share = distance / length;
    float y = bottom + (1 - share) * (1 - CURVATURE * share) * (top - bottom);
    if (distance < LIFTEDSHARE * length) y += LIFT * distance / (LIFTEDSHARE * length);
    return y;
}

void Trailer::Start() {
    // The film has no base to fetch: the base screen draws at once, and only its layers that are always on.
    SaveLoad::loadState = SaveLoad::LOADED;
    Passive::windowState = Passive::NOWINDOW;
    const Object* rider = chicken.Get();
    const Object* end = zipEnd.Get();
    if (!rider || !end) return;
    endPos = end->Position();
    zipStart = rider->Position();
    travelDist = Length(endPos - zipStart);
    moveAmount = (endPos - zipStart) / travelDist * RIDESPEED;
}

void Trailer::DrawGui() {
    Passive::broadcastMessage.clear();
    if (initialized) return;
    // Set again each frame, so nothing can unpause the game before the button does. Begin sets
    // initialized before it unpauses, which keeps this line from undoing it.
    Passive::paused = true;
    if (Gui::Button(Passive::RectBuilder({830, 15, 60, 40}), "start!", "ButtonYellow")) changeTime = Time::Now();
}

void Trailer::Update() {
    if (scene != ZIPLINE) return;
    if (!initialized) {
        if (Time::Now() > changeTime) Begin();
        return;
    }
    Ride();
}

void Trailer::Begin() {
    initialized = true;
    // From here on changeTime is the zero point for TurnRate.
    changeTime = Time::Now();
    Passive::difficulty = TRAILERDIFFICULTY;
    Passive::Pause(false);
    Launch(Explosions());
    if (const Object* rider = chicken.Get()) {
        const Vec3 at = rider->Position();
        const Vec3 places[] = {at - Vec3{0, 2, 0}, at - Vec3{-2, 3, 0}, at - Vec3{0, 3.5f, -2}};
        for (const Vec3& place : places) anExplosion.Spawn(place, Passive::MAXROT).Rotate(80, 0, 0);
    }
    for (const Horde& horde : HORDES) ZombieSpawner::SpawnZombiesAtLoc(horde.count, {horde.x, 0, horde.z});
    for (const Vec3& at : GIANTS) ZombieSpawner::SpawnZombie(Zombie::GIANT, at);
    Passive::windowState = Passive::NOWINDOW;
}

void Trailer::Ride() {
    const float dt = Time::Delta();
    if (Object* rider = chicken.Get()) {
        Vec3 at = rider->Position() + moveAmount * dt;
        const float along = Length(at - zipStart);
        // The straight step supplies x and z; its y is replaced by the curve, worked out from the
        // distance to the start.
        at.y = ZipHeight(along, travelDist, zipStart.y, endPos.y);
        rider->SetPosition(at);
    }
    if (Object* camera = mainCam.Get()) {
        const float rate = TurnRate(Time::Now() - changeTime);
        camera->Rotate(0, -rate * dt, 0);
        camera->Rotate(0, 0, -rate / 2 * dt);
    }
}

void Trailer::Blast(Vec3 at) {
    Object& flash = anExplosion.Spawn(at, Passive::MAXROT);
    Passive::Explode(at);
    // The tilt comes after LookAt, since facing the camera would overwrite it.
    if (const Object* camera = mainCam.Get()) flash.LookAt(camera->Position());
    flash.Rotate(-20, -50, 0);
}

// The waits add up: the blasts fall 0.7, 0.9, 1.2, 4.2 and 7.7 seconds after launch.
Routine Trailer::Explosions() {
    co_yield Seconds(0.7f);
    Blast({-35, 0.5f, -50});
    co_yield Seconds(0.2f);
    ZombieSpawner::SpawnZombie(Zombie::DOG, {-70, 0, -45});
    Blast({-38, 0.5f, -45});
    co_yield Seconds(0.3f);
    Blast({-35, 0.5f, -42});
    ZombieSpawner::SpawnZombie(Zombie::DOG, {-90, 0, -5});
    co_yield Seconds(3);
    ZombieSpawner::SpawnZombie(Zombie::DOG, {-60, 0, -5});
    Blast({-38, 0.5f, -4});
    co_yield Seconds(3.5f);
    Blast({-38, 0.5f, 6});
}
