/*
 * Plays two short effects on the children of an object, then destroys the object. A blast gives
 * each child its own end time and growth, and is over when the last child has gone; a zombie's
 * parts get random velocities and fly for a fixed time. Init has to run before the first Update,
 * which would otherwise end the effect at once.
 */
#include "game/zombies/effects/Explosion.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Randy.h"
#include "game/core/Sounds.h"

namespace {

constexpr float MINDECAY = 0.5f, MAXDECAY = 0.8f;  ///< A bit's life, in seconds.
constexpr float MINGROWTH = 6, MAXGROWTH = 10;     ///< How fast a bit swells, in units a second.
constexpr float FADESPEED = 3;
constexpr float FADEOUT = 0.3f;  ///< A bit fades out over the end of its life.
constexpr float PARTSECONDS = 1.5f;
constexpr float GRAVITY = 20;

void SetAlpha(const Object& object, float alpha) {
    for (Renderer* renderer : object.Renderers()) {
        for (Material& material : renderer->materials) material.color.a = alpha;
    }
}

// Only the first material is read, though SetAlpha writes them all; Init sets them all to 0, so
// they stay in step.
float Alpha(const Object& object) {
    const std::vector<Renderer*> renderers = object.Renderers();
    return renderers.empty() || renderers[0]->materials.empty() ? 0 : renderers[0]->materials[0].color.a;
}

}  // namespace

void Explosion::Init() {
    Sounds::PlaySound(Sounds::EXPLOSION);
    const float now = Time::Now();
    for (Object* child : Owner().Children()) {
        // Two draws a bit, in this order: only the look depends on them.
        const float decay = now + Randy::LessRandomFloat(MINDECAY, MAXDECAY, Randy::SEED_EXPLOSION);
        const float growth = Randy::LessRandomFloat(MINGROWTH, MAXGROWTH, Randy::SEED_EXPLOSION);
        SetAlpha(*child, 0);
        bits_.push_back({child, decay, growth});
    }
}

void Explosion::Update() {
    const float now = Time::Now();
    const float dt = Time::Delta();
    bool alive = false;
    for (Bit& bit : bits_) {
        if (!bit.object) continue;
        if (bit.decayTime <= now) {
            Destroy(bit.object);
            continue;
        }
        alive = true;
        Object& object = *bit.object;
        // Growth is across and up only; the depth keeps its scale.
        object.localScale += Vec3{bit.growthSpeed, bit.growthSpeed, 0} * dt;
        // A bit that lives 0.5 seconds brightens for 0.2, to an alpha of about 0.6, before the
        // fade turns.
        const float fade = now >= bit.decayTime - FADEOUT ? -FADESPEED : FADESPEED;
        SetAlpha(object, Alpha(object) + fade * dt);
    }
    // Nothing is left to show once every bit has gone.
    if (!alive) Destroy(&Owner());
}

void ZombieExplosion::Init() {
    for (size_t i = 0; i < Owner().Children().size(); ++i) {
        // Separate statements fix the order of the draws, x, z, then y; as arguments of one call
        // they could be drawn in any order.
        const float vx = Randy::LessRandomFloat(-5, 5, Randy::SEED_ZOMBIEBITS);
        const float vz = Randy::LessRandomFloat(-5, 5, Randy::SEED_ZOMBIEBITS);
        const float vy = Randy::LessRandomFloat(5, 25, Randy::SEED_ZOMBIEBITS);
        bitTargets_.emplace_back(vx, vy, vz);
    }
    endTime_ = Time::Now() + PARTSECONDS;
    ++totalBits;
    playing_ = true;
}

ZombieExplosion::~ZombieExplosion() {
    // An effect destroyed before its Init was never counted, so it must not be taken off.
    if (playing_) --totalBits;
}

void ZombieExplosion::Update() {
    const float dt = Time::Delta();
    const std::vector<Object*>& parts = Owner().Children();
    // Parts and velocities are paired by index, so the children must keep their order; one added
    // after Init has no velocity and is left alone.
    for (size_t i = 0; i < parts.size() && i < bitTargets_.size(); ++i) {
        parts[i]->Move(bitTargets_[i] * dt);
        // A part thrown up at 20 units a second slows to nothing after one second, then falls for
        // the remaining half.
        bitTargets_[i].y -= GRAVITY * dt;
    }
    if (Time::Now() > endTime_) Destroy(&Owner());
}
