// The attack from the fight's grant to its end: the count-down, the clock, aiming and placing skills, and the log.
#include <cmath>

#include "engine/Input.h"
#include "engine/Time.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Projection.h"
#include "game/core/Camera.h"
#include "game/core/Clock.h"
#include "game/core/Notifications.h"
#include "game/core/Pointer.h"
#include "game/core/Randy.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/persistence/LocalStore.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/ZombieStream.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

/// The aimed point as it is logged and placed: to the hundredth, halves to even.
Vec2 RoundedAim(Vec3 hit) { return {Rules::RoundTo(hit.x, 100), Rules::RoundTo(hit.z, 100)}; }

/// Rises from 0 to 1 and falls back over two seconds.
float PingPong(float t) {
    const float phase = std::fmod(t, 2.0f);
    return phase <= 1 ? phase : 2 - phase;
}

int SelectedSkillType() { return attackSkills[static_cast<size_t>(selectedSkill)]; }

int LevelOf(int skill) { return Arena::skillLevels[static_cast<size_t>(skill)]; }

void TimeOut() {
    EndBattle(false);
    rejectify = true;
    windowState = TIMEOUT;
    CheckNotifications();
    surrendered = false;
    iWon = false;
    battleEndTime = Time::Now();
    Sounds::PlaySound(Sounds::ERROR);
}

/// One frame of the held pointer: where it points, and what the skill would take there.
void HoldSkill() {
    placingSkill = true;
    buttonFlash = PingPong(Time::Now());
    skillLoc = PointedGround();
    if (!selectingArea) return;
    const int skill = SelectedSkillType();
    AimSkill(skill, RoundedAim(skillLoc), LevelOf(skill));
}

/// The slot's wait starts, the skill is placed at the rounded point of the last held frame, and it is logged unless
/// it found nothing to act on and gave the slot back: such a use changed nothing, and logging it would only make an
/// honest log look as if its skills came round too often.
void PlaceSkill() {
    const float now = Time::Now();
    const int skill = SelectedSkillType();
    const int level = LevelOf(skill);
    const Vec2 point = RoundedAim(skillLoc);
    attackCooldowns[static_cast<size_t>(selectedSkill)] =
        static_cast<float>(Rules::GetSkillInfo(skill).Cooldown(level)) + now;
    // The targets are gathered afresh at the logged point in this frame, just as a replay of the log gathers them.
    StopAiming();
    if (DeployAt(skill, point, level)) SaveSkill(skill, point, now - battleStart, level);
}

void ReleaseSkill() {
    if (!overCancelButton) {
        PlaceSkill();
    } else {
        StopAiming();
    }
    selectingArea = false;
    selectedSkill = NONE;
}

void SkillInput() {
    if (selectedSkill < 0 || selectedSkill >= static_cast<int>(attackSkills.size())) return;
    if (Input::Pressed()) placingSkillTime = Time::Now();
    if (Input::Held()) {
        HoldSkill();
    } else {
        placingSkill = false;
    }
    // A release on the skills bar leaves the skill selected.
    if (Input::Released() && Time::Now() > clickedTime) ReleaseSkill();
}

}  // namespace

void StartAttack() {
    SaveLoad::SaveAttackSkills();
    affected = 0;
    paused = false;
    attackObjects.clear();
    numStreams = 0;
    floorLineStart = NONE;
    Randy::SaveSeeds();
    ResetSeeds();
    battleSkills.clear();
    Launch(CountDown());
    loading = false;
    attackInitialized = true;
}

Routine CountDown() {
    battleStart = NONE;
    countDown = "Get Ready!";
    countDownSetTime = Time::Now();
    co_yield Seconds(2);
    for (const char* count : {"3", "2", "1"}) {
        countDown = count;
        countDownSetTime = Time::Now();
        co_yield Seconds(1);
    }
    // "GO!" grows on from the size that "1" had reached.
    countDown = "GO!";
    battleStart = Time::Now();
    co_yield Seconds(4);
    countDown.clear();
}

void AttackUpdate() {
    if (windowState != ATTACKING || !attackInitialized || battleStart == NONE) return;
    if (static_cast<float>(BATTLEDURATION) - (Time::Now() - battleStart) <= 0) {
        TimeOut();
        return;
    }
    SkillInput();
    overCancelButton = false;
    FloorLines();
}

void SaveSkill(int skillType, Vec2 coords, float time, int skillLevel) {
    battleSkills.push_back({skillType, coords.x, coords.y, skillLevel, time});
}

void ClearAttackObjects() {
    numFastZombies = 0;
    numAffectedTurrets = 0;
    affected = 0;
    numEmpDecals = 0;
    empExists = false;
    numSmokers = 0;
    // The chip, the clouds, the markers, the lines and the decals are all among these.
    for (Ref<Object>& object : attackObjects) Destroy(object);
    attackObjects.clear();
    floorLineRends.clear();
    numStreams = 0;
    Destroy(currentRadius);
    currentRadius = nullptr;
}

}  // namespace Passive
