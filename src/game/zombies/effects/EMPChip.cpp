/*
 * Drives the chip's light, halo and ring through two states. While attracting, Beep alternates
 * dark and red, and each dark beep has the ring replaced by a new small one. While jamming, the
 * light stays green and a ring sized from the skill's area pulses. Both states share lit_,
 * beepTime_ and the ring, so a switch goes through a Start method, which sets lit_ for the next
 * Update.
 */
#include "game/zombies/effects/EMPChip.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Rotations.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"

namespace {

constexpr float RAISE = 2;  ///< The halo and the ring float this far above the chip.
constexpr float RINGSTART = 0.2f;
constexpr float JAMGROWTH = 6.5f;  ///< Of the ring while it jams, which snaps back every
constexpr float JAMPULSE = 0.4f;   ///< this many seconds.

}  // namespace

void EMPChip::Init() { Owner().Rotate(0, 0, -100); }

Object& EMPChip::SpawnAbove(const Template& effect) const {
    Object& made = effect.Spawn(Owner().Position() + Vec3{0, RAISE, 0}, Passive::MAXROT);
    made.SetParent(&Owner());
    return made;
}

void EMPChip::SetLight(const Material& light) const {
    if (auto* renderer = Owner().GetInChildren<Renderer>()) {
        // A mesh with fewer materials is padded with copies of its last one, so that the light's
        // slot exists before it is written.
        if (renderer->materials.size() <= LIGHT_SLOT)
            renderer->materials.resize(LIGHT_SLOT + 1, renderer->materials.back());
        renderer->materials[LIGHT_SLOT] = light;
    }
}

void EMPChip::KillMe() { Destroy(&Owner()); }

void EMPChip::StartAttracting() {
    if (myHalo_) {
        Destroy(myHalo_);
        myHalo_ = nullptr;
        if (!mySoundWave_ && aSoundWave) mySoundWave_ = SpawnAbove(aSoundWave);
        lit_ = false;
    } else {
        lit_ = true;
        if (!mySoundWave_)
            spawnSoundWave_ = true;
        else
            mySoundWave_->localScale = Vec3{RINGSTART};
    }
    // A time already past makes the next Update beep at once: dark if a halo was showing, red if
    // not.
    beepTime_ = -1;
    state_ = ATTRACTING;
}

void EMPChip::StartJamming() {
    Destroy(myHalo_);
    myHalo_ = nullptr;
    if (!mySoundWave_ && aSoundWave) mySoundWave_ = SpawnAbove(aSoundWave);
    // The ring's template is one unit across, so the scale is a diameter: an area of 5 gives 10.
    initScale_ = Vec3{2 * Rules::GetSkillInfo(SKILL_EMP).area};
    if (mySoundWave_) mySoundWave_->localScale = initScale_;
    lit_ = false;
    state_ = JAMMING;
}

void EMPChip::Update() {
    if (state_ == ATTRACTING)
        Attract();
    else
        Jam();
}

void EMPChip::Beep() {
    beepTime_ = Time::Now() + beepInterval;
    // Here lit_ tells what this beep is to do, and it is flipped for the next. In Jam it only
    // marks that the green light is already on.
    if (lit_) {
        SetLight(REDMAT);
        if (aRedHalo) myHalo_ = SpawnAbove(aRedHalo);
    } else {
        SetLight(BLACKMAT);
        Destroy(mySoundWave_);
        Destroy(myHalo_);
        mySoundWave_ = nullptr;
        myHalo_ = nullptr;
        spawnSoundWave_ = true;
    }
    lit_ = !lit_;
}

void EMPChip::Attract() {
    if (Time::Now() > beepTime_) Beep();
    if (spawnSoundWave_) {
        spawnSoundWave_ = false;
        if (aSoundWave) {
            mySoundWave_ = SpawnAbove(aSoundWave);
            mySoundWave_->localScale = Vec3{RINGSTART};
        }
        return;
    }
    // The nearer the zombies, the faster the ring runs out.
    if (mySoundWave_) mySoundWave_->localScale += Vec3{(1.1f - beepInterval) * 50 * Time::Delta()};
    // A shorter interval also pulls in the beep already due: going from 2 to 1.5 brings it forward
    // by half a second. A longer one counts from the next beep.
    if (beepInterval < lastBeepInterval_) beepTime_ -= lastBeepInterval_ - beepInterval;
    lastBeepInterval_ = beepInterval;
}

void EMPChip::Jam() {
    if (!lit_) {
        lit_ = true;
        SetLight(GREENMAT);
        if (aGreenHalo) myHalo_ = SpawnAbove(aGreenHalo);
    }
    if (!mySoundWave_) return;
    mySoundWave_->localScale += Vec3{JAMGROWTH * Time::Delta()};
    if (Time::Now() > beepTime_) {
        // Between two snaps the ring gains about 2.6 units, 6.5 a second for 0.4 seconds.
        beepTime_ = Time::Now() + JAMPULSE;
        mySoundWave_->localScale = initScale_;
    }
}
