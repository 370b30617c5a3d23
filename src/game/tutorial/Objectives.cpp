// Until the tutorial is written, every game starts as one that has finished it: the interface is open, the difficulty
// clock runs, and one lab may be built. Only the wall waits for its quest.
#include "game/tutorial/Objectives.h"

#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Controller.h"
#include "game/core/Difficulty.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LoadState.h"
#include "rules/Ids.h"

namespace Objectives {
namespace {

/// The step after the last, which a finished tutorial is left on.
constexpr int FINISHED = 75;
/// The count-down that starts the difficulty clock of a new game.
constexpr float FIRSTDIFFICULTYDELAY = 6.5f;
constexpr float FIRSTGUNX = 14.0f;
constexpr float FIRSTGUNZ = 10.0f;

void SetGates(bool open) {
    for (bool* gate : {&canSelect, &canDragCamera, &canSeeShop, &canSeeGems, &canSeeMoney, &canPause, &canSeePlayTime,
                       &canSeeDifficulty, &canSpawnZombies, &canSeeInfo, &canSeeBonus, &canCompleteQuests,
                       &canCheckTips, &canSeeSpeeds, &canSeePotions}) {
        *gate = open;
    }
    canBuyWall = false;
    forceShowPause = false;
}

}  // namespace

void ResetVariables() {
    Passive::StartUp();
    Passive::ResetBuyables();
    Passive::ResetQuests();
    Researcher::ResetResearches();
    SaveLoad::fixedFrameRate = false;
    objective = NONE;
    complete = false;
    SetGates(false);
}

void NewGame() {
    CompleteObjectives();
    SaveLoad::SpawnByPosn(MACHINEGUN, FIRSTGUNX, FIRSTGUNZ);
}

void LoadObjective() {
    // The wall's gate is the research's to open, and a loaded base has just done its research again.
    const bool wall = canBuyWall;
    CompleteObjectives();
    canBuyWall = wall;
}

void CompleteObjectives() {
    objective = FINISHED;
    complete = true;
    SetGates(true);
    Passive::buyables[RESEARCHER].maxOwned = 1;
    if (Passive::nextDifficultyTime == NONE) Passive::nextDifficultyTime = Time::Now() + FIRSTDIFFICULTYDELAY;
}

}  // namespace Objectives
