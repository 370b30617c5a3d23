#include "game/zombies/SmokeCover.h"

#include <bit>
#include <cstdint>

#include "game/core/Clock.h"
#include "game/core/Randy.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/effects/Smoke.h"

bool Passive::LaySmoke(Vec2 loc, float cover) {
    if (numSmokers >= MAXSMOKERS) return false;
    smokeCover = cover;
    const int cloud = numSmokers;
    smokeLocs[cloud] = loc;
    smokeTimes[cloud] = SimTime() + Smoke::SMOKEDURATION;
    animatingSmokers[cloud] = false;
    flingingSmokers[cloud] = false;
    smokers[cloud] = nullptr;
    if (!SaveLoad::fastForwarding && aSmokeEffect) {
        Smoke* smoke = aSmokeEffect.Spawn({loc.x, 0, loc.y}).Get<Smoke>();
        if (smoke != nullptr) smoke->myIndex = cloud;
        smokers[cloud] = smoke;
    }
    ++numSmokers;
    return true;
}

void Passive::MoveSmoke(int cloud, Vec2 loc) {
    smokeLocs[cloud] = loc;
    // The puffs hang from the cloud's object, so they go with it.
    if (!SaveLoad::fastForwarding && smokers[cloud]) smokers[cloud]->Owner().SetPosition({loc.x, 0, loc.y});
}

void Passive::RestoreSmokeClouds() {
    for (int j = 0; j < numSmokers; ++j) {
        if (smokers[j]) Destroy(smokers[j]->Owner());
        smokers[j] = nullptr;
        if (!aSmokeEffect) continue;
        Smoke* smoke = aSmokeEffect.Spawn({smokeLocs[j].x, 0, smokeLocs[j].y}).Get<Smoke>();
        if (smoke == nullptr) continue;
        smoke->myIndex = j;
        smoke->HoverFor(smokeTimes[j] - SaveLoad::fakeTime);
        smokers[j] = smoke;
    }
}

void Passive::ClearSmoke() {
    for (auto& smoke : smokers) {
        if (smoke) Destroy(smoke->Owner());
        smoke = nullptr;
    }
    numSmokers = 0;
}

int Passive::SmokeAt(Vec3 pos) {
    for (int k = 0; k < numSmokers; ++k) {
        const float dx = pos.x - smokeLocs[k].x;
        const float dz = pos.z - smokeLocs[k].y;
        if (dx * dx + dz * dz < smokeRadius) return k;
    }
    return NONE;
}

namespace {

/// The least state of the smoke's stream whose chance does not hide a zombie under the present cover.
int32_t UncoveredFrom() {
    static bool known = false;
    static uint32_t cover = 0;
    static int32_t state = 0;
    const uint32_t now = std::bit_cast<uint32_t>(Passive::smokeCover);
    if (!known || now != cover) {
        known = true;
        cover = now;
        state = Randy::FirstStateReaching(0, 100, Passive::smokeCover);
    }
    return state;
}

void ExpireSmoke(int i) {
    using namespace Passive;
    --numSmokers;
    if (flingingSmokers[i] && onSmokerGone != nullptr) onSmokerGone(i);
    if (i >= numSmokers) return;
    const int last = numSmokers;
    smokeLocs[i] = smokeLocs[last];
    animatingSmokers[i] = animatingSmokers[last];
    flingingSmokers[i] = flingingSmokers[last];
    smokeTimes[i] = smokeTimes[last];
    // The cannon blowing the moved cloud must follow it to its new entry.
    if (flingingSmokers[i] && onSmokerMoved != nullptr) onSmokerMoved(last, i);
    // The expired cloud's object disperses on its own time; it no longer answers to an entry.
    smokers[i] = smokers[last];
    smokers[last] = nullptr;
    if (smokers[i]) smokers[i]->myIndex = i;
}

}  // namespace

void Passive::SmokeUpdate() {
    if (numSmokers <= 0) return;
    const float now = SimTime();
    for (int i = 0; i < numSmokers; ++i) {
        // The cloud moved in from the end waits for the next tick.
        if (now > smokeTimes[i]) ExpireSmoke(i);
    }
    // One draw for every zombie in every tick with clouds, near one or not, so that the stream stays in step. The
    // draw hides the zombie when its chance in [0, 100) falls below the cover, which its state alone tells.
    const int32_t uncovered = UncoveredFrom();
    for (int i = 0; i < Zombie::numZombies; ++i) {
        Zombie& zombie = *Zombie::spawnedZombieScripts[i];
        zombie.inSmoke = false;
        if (Randy::LessRandomState(Randy::SEED_SMOKE) >= uncovered) continue;
        const int cloud = SmokeAt(zombie.myPosition);
        if (cloud == NONE) continue;
        zombie.inSmoke = true;
        zombie.mySmokeIndex = cloud;
    }
}
