/*
 * Animates two kinds of smoke built from child objects. A cloud grows, hovers and disperses, with
 * changeTime_ holding the end of the current stage, and it shrinks for a moment when its entry in
 * animatingSmokers is raised. Positions and scales are derived from those recorded in Init, so
 * Init must see the puffs at full size. Chimney smoke instead recycles its bits for ever, each
 * with its own restart time.
 */
#include "game/zombies/effects/Smoke.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/zombies/SmokeCover.h"

namespace {

constexpr float GROWDURATION = 0.4f;
constexpr float DISPERSETIME = 2;
constexpr float FREQUENCY = 1;      ///< Of the puffs' sway.
constexpr float OVERSHOOT = 1.02f;  ///< A growing cloud swells a little past its size, then settles.
constexpr float FLINCH = 0.93f;     ///< A cloud that stops a shot shrinks to this, and swells back.
constexpr float FLINCHSECONDS = 0.2f;
constexpr float SPREAD = 3;  ///< How far the outer puffs drift as the cloud disperses.

constexpr float SMOKERSPACING = 2;  ///< Seconds between the puffs of chimney smoke.
constexpr float SMOKERTURN = 200;   ///< Degrees a second.

void SetAlpha(const Object& object, float alpha) {
    for (Renderer* renderer : object.Renderers()) {
        if (!renderer->materials.empty()) renderer->materials[0].color.a = alpha;
    }
}

}  // namespace

void Smoke::Init() {
    // HoverFor calls this too, so it may run twice. A second pass would record the puffs again,
    // perhaps at scale 0, and send a hovering cloud back to growing.
    if (!puffs_.empty()) return;
    for (Object* child : Owner().Children()) {
        puffs_.push_back({child, child->localPosition, child->localScale});
        child->localScale = Vec3{0.0f};
    }
    changeTime_ = Time::Now() + GROWDURATION;
    bounceBack_ = false;
    state_ = GROWING;
}

void Smoke::HoverFor(float seconds) {
    Init();
    ScalePuffs(1);
    state_ = HOVERING;
    bounceBack_ = false;
    // The dispersal counts toward the total: 10 seconds means 8 of hovering and 2 of dispersing.
    // Under 2 seconds, the first Hover tick starts a dispersal that still takes its full time.
    changeTime_ = Time::Now() + seconds - DISPERSETIME;
}

void Smoke::ScalePuffs(float factor) const {
    for (const Puff& puff : puffs_) {
        if (puff.object) puff.object->localScale = puff.initScale * factor;
    }
}

void Smoke::Update() {
    switch (state_) {
        case GROWING: Grow(); break;
        case HOVERING: Hover(); break;
        case DISPERSING: Disperse(); break;
    }
}

void Smoke::Grow() {
    const float now = Time::Now();
    // The tick after the overshoot settles the puffs at full size. The time spent growing and the
    // time to disperse come off the hover, so the whole cloud lasts about SMOKEDURATION.
    if (bounceBack_) {
        ScalePuffs(1);
        changeTime_ = now + SMOKEDURATION - GROWDURATION - DISPERSETIME;
        bounceBack_ = false;
        state_ = HOVERING;
        return;
    }
    // Goes from 0 to 1 as the stage runs out: with 0.1 seconds left it is 0.75.
    float f = (GROWDURATION - (changeTime_ - now)) / GROWDURATION;
    if (f > 1) {
        f = OVERSHOOT;
        bounceBack_ = true;
    }
    ScalePuffs(f);
}

// Returns true while the puffs swell back, which makes Hover sway them wider. The first tick only
// shrinks them and sets the end time; NONE in animEnds_ means that no flinch is running. The flag
// stays up until that time has passed, so a flinch is not restarted midway. A cloud whose index is
// out of range never flinches.
bool Smoke::Flinch() {
    const float now = Time::Now();
    if (myIndex < 0 || myIndex >= Passive::MAXSMOKERS || !Passive::animatingSmokers[myIndex]) return false;
    if (animEnds_ == NONE) {
        animEnds_ = now + FLINCHSECONDS;
        ScalePuffs(FLINCH);
        bounceBack_ = true;
        return false;
    }
    if (now > animEnds_) {
        animEnds_ = NONE;
        Passive::animatingSmokers[myIndex] = false;
    }
    if (!bounceBack_) return false;
    const float growth = 1 + 2 * Time::Delta();
    for (const Puff& puff : puffs_) {
        if (!puff.object) continue;
        puff.object->localScale *= growth;
        // The puffs shrink and grow by common factors, so they reach full size together and one
        // flag serves them all.
        if (puff.object->localScale.x > puff.initScale.x) {
            puff.object->localScale = puff.initScale;
            bounceBack_ = false;
        }
    }
    return true;
}

void Smoke::Hover() {
    const float now = Time::Now();
    const float range = Flinch() ? 4.0f : 1.0f;
    // The sway spans 0.3 units, or 1.2 during a flinch.
    const float p = 0.3f * PingPong(now * FREQUENCY, range);
    // The middle puff stays; the others sway in turn across and along.
    for (size_t i = 1; i < puffs_.size() && i < 5; ++i) {
        if (!puffs_[i].object) continue;
        Vec3 at = puffs_[i].initLoc;
        if (i % 2 == 1)
            at.z += p;
        else
            at.x -= p;
        puffs_[i].object->localPosition = at;
    }
    if (now > changeTime_) {
        state_ = DISPERSING;
        changeTime_ = now + DISPERSETIME;
    }
}

void Smoke::Disperse() {
    // The 0.5 is one over DISPERSETIME, and the two must change together for f to run from 1 to 0.
    const float f = (changeTime_ - Time::Now()) * 0.5f;
    if (f < 0) {
        Destroy(&Owner());
        return;
    }
    ScalePuffs(f);
    if (puffs_.empty()) return;
    // The first child has to be the middle puff, since the others drift away from it.
    const Vec3 middle = puffs_[0].initLoc;
    for (size_t i = 1; i < puffs_.size(); ++i) {
        if (!puffs_[i].object) continue;
        const Vec3 start = puffs_[i].initLoc;
        Vec3 out = Normalized(start - middle);
        // Flattened after normalizing, so a puff above or below the middle drifts less than
        // SPREAD. At f = 0.5 the puffs are half size and up to 1.5 units out.
        out.y = 0;
        puffs_[i].object->localPosition = start + out * ((1 - f) * SPREAD);
    }
}

void Smoker::Init() {
    const float now = Time::Now();
    const std::vector<Object*>& bits = Owner().Children();
    // Staggered starts: the first bit restarts at once, the next ones 2 and 4 seconds later.
    for (size_t i = 0; i < bitTimes_.size(); ++i) bitTimes_[i] = now + SMOKERSPACING * static_cast<float>(i);
    if (!bits.empty()) startScale_ = bits[0]->localScale;
}

void Smoker::Update() {
    const float now = Time::Now();
    const float dt = Time::Delta();
    Owner().RotateInWorld(Y_AXIS, SMOKERTURN * dt);
    const std::vector<Object*>& bits = Owner().Children();
    for (size_t i = 0; i < bits.size() && i < bitTimes_.size(); ++i) {
        Object& bit = *bits[i];
        if (bitTimes_[i] <= now) {
            // A life of three spacings, 6 seconds, keeps three bits evenly 2 seconds apart.
            bitTimes_[i] = now + SMOKERSPACING * 3;
            bit.localPosition = Vec3{0.0f};
            bit.localScale = startScale_;
            continue;
        }
        // Gives 1.5 with 6 seconds left, 1 with 4 and 0.5 with 2, so a bit begins to thin out only
        // after its first 2 seconds.
        SetAlpha(bit, (bitTimes_[i] - now) / SMOKERSPACING * 0.5f);
        bit.localPosition.y += 0.05f * dt;
        bit.localScale += Vec3{0.5f * dt};
    }
}
