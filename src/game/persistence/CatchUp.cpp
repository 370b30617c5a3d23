#include "game/persistence/CatchUp.h"

#include <algorithm>
#include <cmath>

#include "game/battle/Attack.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Presents.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Emp.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieStream.h"
#include "rules/Numbers.h"

namespace SaveLoad {
namespace {

constexpr float LOADINGZOMBIEEND = 280;  // where a walking zombie of the loading screen starts again

/// The run in progress. Frames count from the clock's own start, so that the loading screen's pauses fall at the same
/// steps whenever the run began.
struct Run {
    int numFrames = 0;
    float theTime = 0;
    float timeIncrement = FFDELTA;
    int startFrame = 0;
    int thisFrame = 0;
    int lastFrame = 0;
};

Run run;

bool BattleCheck() { return Passive::windowState == Passive::BATTLEREPLAY; }

/// The zombies in the order they are ticked, those spawned in the step included. A catch ends the step's zombies.
void StepZombies(int k) {
    for (int i = 0; i < Zombie::numZombies; ++i) {
        Zombie::spawnedZombieScripts[i]->MyUpdate();
        if (!playerKilled) continue;
        killedFrame = k;
        secondsOfflineUnpaused = static_cast<float>(k / OFFLINEFRAMERATE);
        run.thisFrame = run.lastFrame;
        return;
    }
}

/// The own base's eggs and play-time bonus, which a catch-up lays and raises as the live game would.
void StepPresents() {
    using namespace Passive;
    if (paused) return;
    if (playTimeBonus < NUMBONUSLEVELS && fakeTime - sessionStart > static_cast<float>(bonusLevels[playTimeBonus])) {
        ++playTimeBonus;
    }
    if (fakeTime > nextRewardTime) {
        GiveReward();
        ++ffBonuses;
        nextRewardTime = fakeTime + static_cast<float>(SetNextRewardTime());
    }
}

void WalkLoadingZombies() {
    if (numLoadingZombies < MAXLOADINGZOMBIES) loadingZombies[numLoadingZombies++] = 0;
    for (int i = 0; i < numLoadingZombies; ++i) {
        loadingZombies[i] += Randy::LessRandomFloat(4, 9, Randy::SEED_ZOMBIEBITS);
        if (loadingZombies[i] > LOADINGZOMBIEEND) loadingZombies[i] = 0;
    }
}

}  // namespace

int CatchUpFrames(double secondsAway, float theTime) {
    if (!(secondsAway > 0)) return 0;  // NaN too
    // The run counts its steps from the clock's start, and that count must not run over.
    const double room = std::numeric_limits<int>::max() - std::max(0.0, std::trunc(double{theTime} * OFFLINEFRAMERATE));
    const double frames = std::trunc(static_cast<double>(static_cast<float>(secondsAway) * OFFLINEFRAMERATE));
    return static_cast<int>(std::min(frames, room));
}

void StartFastForward(int numFrames, float theTime) {
    secondsOfflineUnpaused = 0;
    Passive::ResetSeeds();
    ffZombiesKilled = 0;
    ffBonuses = 0;
    killedFrame = NONE;
    playerKilled = false;
    Objectives::canSpawnZombies = true;
    fastForwarding = true;
    Passive::StartTurretsForCatchUp();
    fixedFrameRate = true;

    run = {};
    run.numFrames = std::max(numFrames, 0);
    run.theTime = theTime;
    // Callers read the clock after the run, even after one of no steps.
    fakeTime = theTime;
    run.timeIncrement = BattleCheck() ? 1.0f / static_cast<float>(battleFramerate) : FFDELTA;
    // Everything stepped moves by this; a run that left it to its caller would stand still if the caller forgot.
    deltaTime = run.timeIncrement;
    const int shown = std::min(run.numFrames, MAXSHOWNPROGRESS);
    maxProgress += shown;
    loadProgress = maxProgress - shown;
    run.startFrame = std::max(0, Rules::ToInt(theTime * static_cast<float>(OFFLINEFRAMERATE)));
    run.thisFrame = run.startFrame;
    run.numFrames = std::min(run.numFrames, std::numeric_limits<int>::max() - run.startFrame);
    run.lastFrame = run.startFrame + run.numFrames;
}

bool FastForwardStep() {
    if (run.thisFrame >= run.lastFrame) return false;
    using namespace Passive;
    const int k = run.thisFrame - run.startFrame;
    fframeCounter = k;
    fakeTime = run.theTime + run.timeIncrement * static_cast<float>(k);
    const bool battle = BattleCheck();
    SmokeUpdate();
    if (battle) EMPUpdate();
    TurretsCatchUpStep();
    if (battle) {
        ZombieStreamsUpdate();
    } else {
        DifficultyUpdate();
        ZombieSpawner::MyUpdate();
    }
    StepZombies(k);
    FlyingZombiesUpdate();
    ZombieBuffsUpdate();
    ExplosivesUpdate();
    if (battle) {
        BattleReplayUpdate();
    } else {
        StepPresents();
    }
    ++run.thisFrame;
    ++loadProgress;
    if (killReplay) run.thisFrame = run.lastFrame;
    return true;
}

void EndFastForward() {
    ++numFastForwards;
    Passive::SettleTurretAims();
    if (!BattleCheck() && killedFrame == NONE && !Passive::paused) {
        secondsOfflineUnpaused = static_cast<float>(run.numFrames / OFFLINEFRAMERATE);
    }
    fixedFrameRate = false;
    fastForwarding = false;
    if (Passive::explosivesSpawned) Passive::ArmExplosives(Passive::explosivesArmed);
}

Routine FastForward(int numFrames, float theTime) {
    StartFastForward(numFrames, theTime);
    while (FastForwardStep()) {
        if (run.thisFrame % PROGRESSINTERVALS != 0) continue;
        WalkLoadingZombies();
        co_yield NextFrame();
    }
    EndFastForward();
}

void AdvanceReplayClock() {
    if (fastForwarding) return;
    if (Passive::windowState == Passive::REPLAY) {
        if (skipFrame) {
            skipFrame = false;
            return;
        }
        ++frameCounter;
        fakeTime = loggedOnTime + (1.0f / OFFLINEFRAMERATE) * static_cast<float>(frameCounter);
    } else if (Passive::windowState == Passive::BATTLEREPLAY) {
        // The frame that set the replay up has run no step: the first to come is step 0, as in the check.
        if (skipFrame) {
            skipFrame = false;
            return;
        }
        ++frameCounter;
        fakeTime = static_cast<float>(frameCounter) * (1.0f / static_cast<float>(battleFramerate));
    }
}

}  // namespace SaveLoad
