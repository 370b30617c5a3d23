#include "game/zombies/effects/SpellCircle.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Rotations.h"

namespace {

constexpr float SHRINKAMOUNT = 0.1f;
constexpr float DRAWINSECONDS = 0.5f;
constexpr float SWELLSECONDS = 0.25f;
constexpr float SWELL = 0.2f;
constexpr float TURNSPEED = 100;  ///< Degrees a second; the inner ring turns twice as fast the other way.
constexpr float CIRCLESCALE = 1.8f;

}  // namespace

void SpellCircle::Init() {
    spawnTime_ = Time::Now();
    initScale_ = Owner().localScale;
    SetAlpha(0);
}

void SpellCircle::Start() { initScale_ = Owner().localScale; }

void SpellCircle::SetAlpha(float alpha) const {
    for (Renderer* renderer : Owner().Renderers()) {
        if (!renderer->materials.empty()) renderer->materials[0].color.a = alpha;
    }
}

void SpellCircle::Update() {
    const float age = Time::Now() - spawnTime_;
    // It draws in by a tenth as it fades in, then swells past its size as it fades out.
    const float factor = age < DRAWINSECONDS
                             ? 1 - SHRINKAMOUNT * age / DRAWINSECONDS
                             : 1 - SHRINKAMOUNT + SWELL * std::min((age - DRAWINSECONDS) / SWELLSECONDS, 1.0f);
    Owner().localScale = initScale_ * factor;
    const float turn = TURNSPEED * Time::Delta();
    Owner().Rotate(0, 0, turn);
    if (secondCircle) secondCircle->Rotate(0, 0, -3 * turn);
    const float alpha = age < DRAWINSECONDS ? 2 * age : 1 - 4 * (age - DRAWINSECONDS);
    if (alpha < 0) {
        Destroy(&Owner());
        return;
    }
    SetAlpha(alpha);
}

void Passive::ShowSpellCircle(const Template& circle, Vec3 centre, float area) {
    if (!circle) return;
    Object& made = circle.Spawn({centre.x, 0.5f, centre.z}, MAXROT);
    made.localScale = Vec3{CIRCLESCALE * area};
}
