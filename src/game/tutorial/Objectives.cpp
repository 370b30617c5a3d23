// The tutorial's state: the reset for a fresh base, the frame, the resumption after a load and the end.
#include "game/tutorial/Objectives.h"

#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Controller.h"
#include "game/core/Difficulty.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/Walls.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/tutorial/CameraFlight.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Lesson.h"
#include "game/tutorial/Tips.h"
#include "rules/Ids.h"

namespace Objectives {
namespace {

/// The difficulty from which the tips have nothing more to teach.
constexpr int TIPSENDDIFFICULTY = 9;
/// The count-down that starts the difficulty clock of a base that skipped the lessons.
constexpr float FIRSTDIFFICULTYDELAY = 6.5f;

// The first step of each lesson that a load can come back to.
constexpr int FIRSTGUNS = 13;
constexpr int MINTERLESSON = 21;
constexpr int LABLESSON = 30;
constexpr int HALLLESSON = 35;
constexpr int FIRSTPRACTICE = 38;
constexpr int SECONDPRACTICE = 49;
constexpr int THIRDPRACTICE = 56;
constexpr int FOURTHPRACTICE = 62;
constexpr int DAILYBATTLES = 65;
constexpr int WALLLESSON = 68;
constexpr int SPEEDUPLESSON = 71;
/// Below this step the play clock and the waves are not yet shown to the player.
constexpr int WAVESRUNNING = 16;

void OpenBaseGates() { canSeeGems = canSeeMoney = canSelect = canDragCamera = canSeeShop = true; }

void OpenPlayGates() {
    canSeePlayTime = canPause = canSeeDifficulty = canSeeInfo = canSpawnZombies = canSeeBonus = true;
}

/// The lesson that a base with a minter has reached, by what else it has built and won; NONE once it has them all.
int Checkpoint() {
    if (!Passive::myResearcher) return LABLESSON;
    if (Passive::placedObjects[ARENA].empty()) return HALLLESSON;
    switch (Arena::rejectWins) {
        case 0: return FIRSTPRACTICE;
        case 1: return SECONDPRACTICE;
        case 2: return THIRDPRACTICE;
        case 3: return FOURTHPRACTICE;
        default: break;
    }
    if (objective == FOURTHPRACTICE && Arena::rejectWins == 4) return DAILYBATTLES;
    if (Passive::wallLevel == 0) return WALLLESSON;
    if (objective == SPEEDUPLESSON) return SPEEDUPLESSON;
    return NONE;
}

Ref<Object> Waypoint(const char* name, Vec3 at, Vec3 lookAt) {
    return Object::Create(name, at, LookRotation(lookAt - at));
}
Ref<Object> Waypoint(const char* name, Vec3 at) { return Object::Create(name, at); }

/// Where the intro and the first scenes put the camera and the chicken.
void PlaceWaypoints() {
    introStart = Waypoint("introStart", {0, 12, -25}, {0, 2, 30});
    introCamEndRot = Waypoint("introCamEndRot", {0, 34, -14}, {0, 0, 38});
    camStart = Waypoint("camStart", {0, 43, 27});
    firstSceneFlyTo = Waypoint("firstSceneFlyTo", {30, 10, 30});
    firstSceneLookAt = Waypoint("firstSceneLookAt", {18, 6, 80});
    secondSceneFlyTo = Waypoint("secondSceneFlyTo", {12, 24, 60});
    thirdSceneFlyTo = Waypoint("thirdSceneFlyTo", {30, 20, 5}, {55, 0, 5});
    thirdSceneLookAt = Waypoint("thirdSceneLookAt", {30, 20, 5}, {55, 0, 5});
    firstArrowLoc = Waypoint("firstArrowLoc", {11, 0, 13});
    chickenStart = Waypoint("chickenStart", {-10, 0, 22});
    firstControlCam = Waypoint("firstControlCam", {2, 45, 8});
    objectiveMarkers = Object::Create("objectiveMarkers");
}

/// The staged fight is rebuilt on the first frame after the caught chicken is up again.
void ReviveReset() {
    if (Passive::windowState == Passive::GOTYOU) {
        resetOnRevive = true;
    } else if (resetOnRevive) {
        resetOnRevive = false;
        ResetObjective();
        resetObjective = NONE;
    }
}

}  // namespace

void ResetVariables() {
    Passive::StartUp();
    Passive::ResetBuyables();
    Passive::ResetQuests();
    Researcher::ResetResearches();
    SaveLoad::fixedFrameRate = false;
    complete = false;
    resetObjective = NONE;
    for (bool* gate : {&canSpawnZombies, &canSelect, &canSeeShop, &canSeePotions, &canSeeSpeeds, &canSeeInfo,
                       &canBuyWall, &canSeeDifficulty, &canPause, &canSeeGems, &canSeeMoney, &canSeeBonus,
                       &canSeePlayTime, &canCompleteQuests, &forceShowPause}) {
        *gate = false;
    }
    initFlyCam = true;
    nextButton = NONE;
}

void LoadObjective() {
    if (myTutorial) myTutorial->enabled = true;
    if (SaveLoad::accountMaker) {
        objective = ACCOUNTMAKER;
        OpenBaseGates();
        canBuyWall = true;
        CompleteObjectives();
        return;
    }
    if (objective < MINSAVEOBJECTIVE) {
        Sounds::StopAudio();
        SaveLoad::ClearMap();
        objectiveText = "";
        objective = NONE;
        ResetVariables();
        NewGame();
        return;
    }
    OpenBaseGates();
    if (objective < WAVESRUNNING) {
        objective = FIRSTGUNS;
        // The difficulty clock first runs from the lesson on the meter. The save record cannot say that it stood
        // still, and reads back as a time gone by that would raise the difficulty at the first Play.
        Passive::nextDifficultyTime = NONE;
        return;
    }
    OpenPlayGates();
    if (Passive::placedObjects[MINTER].empty()) {
        objective = MINTERLESSON;
        return;
    }
    Passive::buyables[RESEARCHER].maxOwned = 1;
    canCompleteQuests = true;
    canCheckTips = true;
    if (const int checkpoint = Checkpoint(); checkpoint != NONE) {
        objective = checkpoint;
        return;
    }
    canSeeSpeeds = true;
    canSeePotions = true;
    CompleteObjectives();
}

void CompleteObjectives() {
    Destroy(objectiveMarkers);
    objectiveText = "";
    complete = true;
    if (Passive::difficulty >= TIPSENDDIFFICULTY) {
        canCheckTips = false;
        if (myTutorial) myTutorial->enabled = false;
    }
}

void FinishTutorial() {
    objective = FINISHED;
    OpenBaseGates();
    OpenPlayGates();
    canCompleteQuests = canCheckTips = canSeeSpeeds = canSeePotions = true;
    Passive::buyables[RESEARCHER].maxOwned = 1;
    if (Passive::nextDifficultyTime == NONE) Passive::nextDifficultyTime = Time::Now() + FIRSTDIFFICULTYDELAY;
    CompleteObjectives();
}

void Objective() {
    for (Step (*chapter)(int) : {IntroStep, FirstDefenceStep, EconomyStep, BattleStep}) {
        if (const Step step = chapter(objective)) {
            step();
            return;
        }
    }
}

void Tutorial::Init() { myTutorial = this; }

// The game controller's start then resets the game for a fresh base.
void Tutorial::Start() {
    objectiveText = "";
    objective = NONE;
    PlaceWaypoints();
}

void Tutorial::Update() {
    if (SaveLoad::fastForwarding) return;
    if (resetObjective != NONE) ReviveReset();
    SlideGUI();
    Objective();
    if (canCheckTips) CheckTips();
    HandUpdate();
}

void Tutorial::DrawGui() { DrawPanel(); }

}  // namespace Objectives
