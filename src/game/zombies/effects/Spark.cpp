#include "game/zombies/effects/Spark.h"

#include <array>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Rotations.h"

namespace {

constexpr float GROWRATE = 1.3f;  ///< Scale units a second, up and then down.
constexpr float GROWSECONDS = 0.1f;
constexpr float LIFESECONDS = 0.2f;
constexpr float STARTSCALE = -0.01f;

// The idle sparks: the first `numUnusedSparks`.
std::array<Ref<Spark>, Passive::NUMSPARKS> unusedSparks;
int numUnusedSparks = 0;

}  // namespace

void Spark::Show(bool shown) {
    enabled = shown;
    for (Renderer* renderer : Owner().Renderers()) renderer->enabled = shown;
}

void Spark::Restart() {
    Owner().localScale = Vec3{STARTSCALE};
    Show(true);
    growingTime_ = Time::Now() + GROWSECONDS;
    destroyTime_ = Time::Now() + LIFESECONDS;
}

void Spark::Update() {
    const float now = Time::Now();
    const float step = GROWRATE * Time::Delta();
    Owner().localScale += Vec3{now < growingTime_ ? step : -step};
    if (now <= destroyTime_) return;
    Show(false);
    // A pool already full lets the spark go for good.
    if (numUnusedSparks < Passive::NUMSPARKS) {
        unusedSparks[numUnusedSparks++] = this;
    } else {
        Destroy(&Owner());
    }
}

Object& Passive::SpawnSpark(Vec3 posn) {
    Spark* spark = nullptr;
    // A pooled spark whose object went with its scene tests as null, and is passed over.
    while (spark == nullptr && numUnusedSparks > 0) spark = unusedSparks[--numUnusedSparks].Get();
    if (spark == nullptr) {
        Object& made = aSpark ? aSpark.Spawn(posn, MAXROT) : Object::Create("Spark", posn, MAXROT);
        spark = made.Get<Spark>();
        if (spark == nullptr) spark = &made.Add<Spark>();
    }
    spark->Owner().SetPosition(posn);
    spark->Restart();
    return spark->Owner();
}
