#include "game/battle/Replay.h"

#include <vector>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Projection.h"
#include "game/battle/Skills.h"
#include "game/battle/Verdict.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/core/Rotations.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Turret.h"
#include "game/economy/Deliveries.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/OwnBase.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/server/Account.h"
#include "game/ui/Animations.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "game/zombies/ZombieStream.h"

namespace Passive {
namespace {

constexpr float ANIMTIME = 2;  // seconds of the darkening before a replay

/// A marker over each turret that the EMP jams, surplus ones taken away, kept out of sight as the attacker's were
/// once the EMP was let go. Only to be seen: a check makes none.
void MarkJammedTurrets() {
    if (SaveLoad::fastForwarding || !empDecal) return;
    while (numEmpDecals < numSelectedTurrets) {
        Object& marker = empDecal.Spawn({}, MAXROT);
        marker.active = false;
        attackObjects.emplace_back(marker);
        empDecals[static_cast<size_t>(numEmpDecals++)] = marker;
    }
    while (numEmpDecals > numSelectedTurrets) Destroy(empDecals[static_cast<size_t>(--numEmpDecals)]);
    for (int i = 0; i < numSelectedTurrets; ++i) {
        Object* marker = empDecals[static_cast<size_t>(i)].Get();
        const Turret* turret = selectedTurrets[static_cast<size_t>(i)];
        if (!marker || !turret) continue;
        marker->SetPosition(turret->Owner().Position() +
                            Vec3{0, EmpMarkerHeight(selectedTurretTypes[static_cast<size_t>(i)]), 0});
    }
}

/// What the attacker's skills bar shows the zombies while the armour is picked, the replay shows before it lands.
void CueWalks(int nextSkill) {
    for (Zombie* zombie : Zombie::Live()) {
        if (zombie->zombieType != Zombie::ZOMBIE && zombie->zombieType != Zombie::GIANT) continue;
        if (nextSkill == SKILL_ARMOUR) {
            zombie->walkBehaviour = false;
            zombie->PlayWalk();
        } else if (!zombie->armoured) {
            zombie->GetWalkBehaviour();
        }
    }
}

void DeployNextSkill() {
    const Rules::SkillUse& use = SaveLoad::skillsUsed[static_cast<size_t>(currentSkill)];
    GatherSkillTargets(use.type, {use.x, use.y}, use.level);
    if (use.type == SKILL_EMP) MarkJammedTurrets();
    DeploySkill(use.type, {use.x, use.y}, use.level);
    ++currentSkill;
    if (!SaveLoad::fastForwarding && static_cast<size_t>(currentSkill) < SaveLoad::skillsUsed.size()) {
        CueWalks(SaveLoad::skillsUsed[static_cast<size_t>(currentSkill)].type);
    }
}

/// The catch distance under which the check matched: the same loosening every time, never on top of the last.
float ReplayCatchDistance() {
    if (!SaveLoad::validationDependsOnHackedCatchDist) return Zombie::ARRIVEDPLAYER;
    return SaveLoad::win ? Zombie::ARRIVEDPLAYER + SaveLoad::EXTRACATCHDIST : Zombie::ARRIVEDPLAYER * 0.2f;
}

}  // namespace

Routine ShowReplay(bool save) {
    ClearAttackObjects();
    numEmpDecals = 0;
    Arena::canRevenge = false;
    Arena::preparingReplay = true;
    Launch(FadeScreen("FadeBlack", true, ANIMTIME * 0.5f));
    co_yield Seconds(ANIMTIME);

    Arena::preparingReplay = false;
    camFlying = false;
    ShowTrees(false);
    fadeAlpha = 0;
    fadeColour.clear();
    Arena::interacting = false;
    if (save) {
        Arena::leftMapTime = Time::Now();
        Passive::SettleDeliveries();  // on the other base the icons would land on its balances
        SaveLoad::mySecureData = SaveLoad::SecureData();
        Arena::myData = SaveLoad::Save();
    }

    SaveLoad::ClearMap();
    loadedOtherPlayer = true;
    loadedAccount = Arena::myName + " defending";
    // The intake read this record before it let the video through.
    if (const auto base = Rules::ParseSecureRecord(SaveLoad::defenderData, Rules::ATTACKING)) {
        SaveLoad::Load(nullptr, *base, 0, Rules::ATTACKING);
    }
    HealWalls();
    WallShadows();
    ClearZombies();
    RefillSams();

    SaveLoad::EnsureReplayClock();
    SaveLoad::fixedFrameRate = true;
    Arena::watchingReplay = true;
    Arena::titleFight = false;
    Zombie::catchPlayerDist = ReplayCatchDistance();

    windowState = BATTLEREPLAY;
    ResetSeeds();
    currentSkill = 0;
    SaveLoad::frameCounter = 0;
    SaveLoad::skipFrame = true;
    SaveLoad::fakeTime = 0;
    SaveLoad::deltaTime = 1.0f / static_cast<float>(SaveLoad::battleFramerate);
    battleStart = 0;

    difficulty = SaveLoad::attackerDifficulty;
    Zombie::wallHitDamage = SaveLoad::attackerWallDamage;
    broadcastMessage.clear();
    affected = 0;
    paused = false;

    if (!SaveLoad::skillsUsed.empty()) {
        if (Object* camera = mainCamTrans.Get()) {
            const Rules::SkillUse& first = SaveLoad::skillsUsed.front();
            const Vec3 at = camera->Position();
            camera->SetPosition({first.x, at.y, first.y});
        }
    }
    attackObjects.clear();
    floorLineStart = NONE;
    numStreams = 0;
    numSmokers = 0;
    selectedSkill = 0;
}

void BattleReplayUpdate() {
    if (windowState != BATTLEREPLAY) return;
    if (SaveLoad::fakeTime >= battleReplayDuration) {
        SaveLoad::fixedFrameRate = false;
        ClearAttackObjects();
        numEmpDecals = 0;
        windowState = TIMEOUT;
        iWon = true;
        surrendered = battleReplayDuration < static_cast<float>(Rules::BATTLEDURATION);
        battleEndTime = Time::Now();
        Sounds::PlaySound(Sounds::WOW);
        return;
    }
    // One skill a step at most, even when two fell due together.
    const size_t next = static_cast<size_t>(currentSkill);
    if (next < SaveLoad::skillsUsed.size() && SaveLoad::fakeTime > SaveLoad::skillsUsed[next].time) DeployNextSkill();
    FloorLines();
}

}  // namespace Passive
