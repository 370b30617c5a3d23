/*
 * Alternates between resting and walking. Update waits until restUntil_ has passed, then Choose
 * either sets a goal to walk to or plays a clip on the spot, and each arrival starts another rest.
 * Start has to run first, as it makes the owner's position the centre of the strolls.
 */
#include "content/Wanderer.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace Content {
namespace {

float Next(unsigned& seed) {
    seed = seed * 1664525u + 1013904223u;
    // Dropping the low eight bits leaves 24, which a float holds exactly, so the result stays
    // below 1.
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

void Wanderer::Start() {
    home = Owner().Position();
    goal_ = home;
    restUntil_ = Time::Now() + 1.5f;
}

void Wanderer::Choose() {
    Animator* animator = Owner().GetInChildren<Animator>();
    const float roll = Next(seed_);
    if (roll < 0.55f) {
        // The square root spreads the goals evenly over the disc; without it they would crowd
        // round home.
        const float angle = Next(seed_) * 2 * PI, distance = reach * std::sqrt(Next(seed_));
        goal_ = home + Vec3{std::sin(angle) * distance, 0, std::cos(angle) * distance};
        walking_ = true;
        if (animator) animator->CrossFade("Hi-Walk", 0.2f);
        return;
    }
    const char* clip = roll < 0.75f ? "Hi-Peck" : roll < 0.85f ? "Hi-Flap" : "Hi-Idle";
    if (animator) animator->Restart(clip);
    restUntil_ = Time::Now() + (animator ? animator->ClipLength(clip) : 1.0f) + Next(seed_) * 1.5f;
}

void Wanderer::Update() {
    Object& me = Owner();
    if (!walking_) {
        if (Time::Now() >= restUntil_) Choose();
        return;
    }
    Vec3 to = goal_ - me.Position();
    to.y = 0;
    const float step = speed * Time::Delta();
    // Tested before Normalized, so that a zero distance is never normalised and the last step
    // cannot overshoot.
    if (Length(to) <= step) {
        me.SetPosition({goal_.x, me.Position().y, goal_.z});
        walking_ = false;
        if (Animator* animator = me.GetInChildren<Animator>()) animator->CrossFade("Hi-Idle", 0.25f);
        restUntil_ = Time::Now() + 0.8f + Next(seed_) * 2;
        return;
    }
    me.Move(Normalized(to) * step);
    me.SetRotation(Slerp(me.Rotation(), LookRotation(to), Time::Delta() * 6));
}

}  // namespace Content
