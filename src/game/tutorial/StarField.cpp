/*
 * Hangs a field of stars and makes its twinkling stars spin one at a time. SpawnStars fills the
 * shared list; StarsFlicker, run once a frame, then goes round from pause to random pick to half
 * turn.
 */
#include "game/tutorial/StarField.h"

#include "engine/Chance.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace Objectives {
namespace {

constexpr float SPINSPEED = 300.0f;  // degrees a second
constexpr float HALFTURN = 180.0f;
constexpr float MINPAUSE = 0.1f;
constexpr float MAXPAUSE = 0.7f;

}  // namespace

void SpawnStars(Vec3 spawnLoc, Vec3 lookAt) {
    if (!myStars.Get()) {
        Object& field = starTemplate.Spawn(spawnLoc);
        myStars = field;
        stars.clear();
        const std::vector<Renderer*> renderers = field.Renderers();
        for (size_t i = 0; i < renderers.size(); i += 2) stars.emplace_back(renderers[i]->Owner());
        flickerStar = NONE;
    }
    myStars->LookAt(lookAt);
    for (const Ref<Object>& star : stars) {
        if (Object* s = star.Get()) s->LookAt(lookAt);
    }
}

void StarsFlicker() {
    if (stars.empty()) return;
    if (flickerStar == NONE) {
        if (Time::Now() <= flickerTime) return;
        // Counted from the pick, not from the end of the spin: a half turn takes 180 / 300 = 0.6
        // s, so a 0.7 s pause leaves about 0.1 s of rest.
        flickerTime = Time::Now() + Chance::Float(MINPAUSE, MAXPAUSE);
        const int count = static_cast<int>(stars.size());
        flickerStar = Chance::Int(0, count);
        if (flickerStar == lastStar) flickerStar = Chance::Int(0, count);
        moved = 0;
        return;
    }
    float step = SPINSPEED * Time::Delta();
    moved += step;
    const bool done = moved > HALFTURN;
    // Trims the overshoot: 178 degrees plus a step of 5 makes 183, so the star turns 2 and stops
    // at 180.
    if (done) step += HALFTURN - moved;
    if (Object* star = stars[static_cast<size_t>(flickerStar)].Get()) star->Rotate(0, step, 0);
    if (done) {
        lastStar = flickerStar;
        flickerStar = NONE;
    }
}

}  // namespace Objectives
