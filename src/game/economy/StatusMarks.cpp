#include "game/economy/StatusMarks.h"

#include "engine/Chance.h"
#include "engine/Time.h"
#include "game/core/Rotations.h"

namespace {

/// How high over the building the halo floats.
constexpr float HALOHEIGHT = 1.5f;

}  // namespace

Object& Passive::RaiseHalo(Object& building) { return aHalo.SpawnUnder(building, {0, HALOHEIGHT, 0}); }

void SleepMarks::Update(Object& building) {
    const float now = Time::Now();
    const float dt = Time::Delta();
    if (now > zzzSpawnTime_ && Passive::aZed) {
        // Only the look: the engine's own randomness, never a seeded stream.
        zzzSpawnTime_ = now + Chance::Float(0.4f, 0.6f);
        myZeds_.emplace_back(Passive::aZed.Spawn(building.Position() + offset_, Passive::MAXROT));
    }
    for (size_t i = 0; i < myZeds_.size(); ++i) {
        Object* zed = myZeds_[i].Get();
        if (!zed) continue;
        const float driftX = Chance::Float(1.1f, 1.4f);
        const float driftZ = Chance::Float(2.1f, 2.4f);
        zed->Move({driftX * dt, dt, driftZ * dt});
        zed->localScale = zed->localScale * (1 + 0.5f * dt);
    }
    // All rise alike, so the oldest is the highest.
    while (!myZeds_.empty()) {
        Object* oldest = myZeds_.front().Get();
        if (oldest && oldest->Position().y + dt <= ceiling_) break;
        Destroy(myZeds_.front());
        myZeds_.pop_front();
    }
}

void SleepMarks::Clear() {
    for (const Ref<Object>& zed : myZeds_) Destroy(zed);
    myZeds_.clear();
}
