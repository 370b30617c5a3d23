/*
 * Animates three kinds of pointer. Two of them swing on one shared clock, adding the pulse afresh
 * to a resting pose recorded beforehand, so nothing drifts. The third is a line of ground arrows,
 * made children of their owner so that Update can move them and FadeOut can find them.
 */
#include "game/zombies/effects/Arrows.h"

#include <array>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/zombies/ZombieStream.h"

namespace {

constexpr float FREQUENCY = 3;   ///< Of the pulse.
constexpr float GREENSWELL = 1;  ///< A pointer grows by this much at the top of its pulse.
constexpr float ARCHEDLIFT = 0.1f;
constexpr float ARCHEDSWELL = 0.01f;

constexpr float ARROWSPEED = 30;
constexpr int MAXARROWS = 15;

// Runs from 0 to 1 and back in two thirds of a second. It reads the clock alone, so the pointers
// that use it beat together.
float Pulse() { return PingPong(Time::Now() * FREQUENCY, 1); }

void SetAlpha(const Object& object, float alpha) {
    for (Renderer* renderer : object.Renderers()) {
        if (!renderer->materials.empty()) renderer->materials[0].color.a = alpha;
    }
}

}  // namespace

void GreenArrow::Start() { baseScale_ = Owner().localScale; }

void GreenArrow::Update() { Owner().localScale = baseScale_ + Vec3{Pulse() * GREENSWELL}; }

// The first pointer's scale and height stand for the whole set, since Update writes them to each
// one.
void ArrowArched::Init() {
    if (arrows.empty() || !arrows[0].object) return;
    baseScale_ = arrows[0].object->localScale;
    baseY_ = arrows[0].object->localPosition.y;
    for (Arrow& arrow : arrows) {
        if (arrow.object) arrow.initRotation = arrow.object->LocalRotation();
    }
}

void ArrowArched::Update() {
    const float p = Pulse();
    for (const Arrow& arrow : arrows) {
        if (!arrow.object) continue;
        Object& object = *arrow.object;
        object.localPosition.y = baseY_ + ARCHEDLIFT * p;
        object.localScale = baseScale_ + Vec3{ARCHEDSWELL * p};
        object.SetLocalRotation(Slerp(arrow.initRotation, arrow.desiredRotation, p));
    }
}

void FloorArrows::SpawnArrows() {
    if (!Passive::aFloorArrow) return;
    const Quat facing = LookRotation(arrowEnd_ - spawnPos_) * Euler(-90, 0, 0);
    for (int i = 0; i < MAXARROWS; ++i) {
        // Dividing by the count leaves the end free: the last arrow stands at 14/15 of the way, so
        // one that wraps to the start keeps the same gap.
        const float t = static_cast<float>(i) / MAXARROWS;
        Object& arrow = Passive::aFloorArrow.Spawn(spawnPos_ + (arrowEnd_ - spawnPos_) * t, facing);
        arrow.SetParent(&Owner());
    }
    Launch(FadeOut());
}

void FloorArrows::Update() {
    const float dt = Time::Delta();
    for (Object* arrow : Owner().Children()) {
        const Vec3 to = arrowEnd_ - arrow->Position();
        // Both vectors point the same way, so step - to is what is left past the end: a step of
        // 0.5 with 0.2 to go lands 0.3 beyond the start.
        const Vec3 step = Normalized(to) * (dt * ARROWSPEED);
        // One that overshoots the end comes round again at the start of the way.
        arrow->SetPosition(Length(step) <= Length(to) ? arrow->Position() + step : spawnPos_ + (step - to));
    }
}

Routine FloorArrows::FadeOut() {
    float alpha = 1;
    for (int i = 0; i < 10; ++i) {
        alpha -= 0.1f;
        for (const Object* arrow : Owner().Children()) SetAlpha(*arrow, alpha);
        co_yield Seconds(0.2f);
    }
    Destroy(&Owner());
}
