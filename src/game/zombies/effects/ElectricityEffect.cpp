/*
 * Steps all of the owner's renderers through one shared list of materials, writing only their
 * first slot; three materials come round again after about 0.6 seconds.
 */
#include "game/zombies/effects/ElectricityEffect.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace {

constexpr float STEPSECONDS = 0.2f;

}  // namespace

void ElectricityEffect::Update() {
    const float now = Time::Now();
    // An empty list must stop here, before the modulo below would divide by zero.
    if (now <= changeTime_ || electricityMats.empty()) return;
    changeTime_ = now + STEPSECONDS;
    for (Renderer* renderer : Owner().Renderers()) {
        if (!renderer->materials.empty()) renderer->materials[0] = electricityMats[currentMat_];
    }
    currentMat_ = (currentMat_ + 1) % electricityMats.size();
}
