/*
 * Connects the engine's callbacks to the game and fixes the order in which its topics are reset
 * and updated. Init captures the camera and calls StartUp, which resets topic after topic. After
 * that each engine frame runs the free Update, which calls the updaters one by one in a fixed
 * order. Drawing and pausing are passed straight on.
 */
#include "game/core/Controller.h"

#include "engine/Object.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Skills.h"
#include "game/core/Away.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/PlacementHint.h"
#include "game/core/Pointer.h"
#include "game/core/Randy.h"
#include "game/core/Selection.h"
#include "game/core/Shadows.h"
#include "game/core/Simulation.h"
#include "game/core/Sounds.h"
#include "game/core/Tint.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Economy.h"
#include "game/economy/Offers.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/MainScreen.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/server/LinkedEmail.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "game/ui/Layout.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

void ResetBattlefield() {
    const float smokeArea = Rules::GetSkillInfo(SKILL_SMOKE).area;
    // smokeRadius holds the square of the skill's area: an area of 6 is stored as 36, to be
    // compared with squared distances.
    smokeRadius = smokeArea * smokeArea;
    caughtPlayer = false;
    numTurrets = 0;
    selectingArea = placingSkill = false;
    Arena::ResetHall();
    ResetZombies();
}

void ResetBase() {
    isPositioning = false;
    positioningType = NONE;
    positioningTimer = 0;
    // Only the inner lists are emptied. The outer one keeps its entry for each object type,
    // because other code indexes it by type.
    for (auto& placed : placedObjects) placed.clear();
    // Comes after the lists are cleared, so that it works from the empty base.
    RefreshPlacedScripts();
    InitWalls();
    SaveBuyableColours();
    loadedOtherPlayer = false;
    syncTimer = NONE;
}

/// The screen as a new game finds it: sized for the design canvas, so that the first frame rescales to the real
/// screen, with no help arrow and no skill being aimed.
void ResetInterface() {
    screenWidth = BASESCREENWIDTH;
    screenHeight = BASESCREENHEIGHT;
    helpState = NONE;
    eggScale = 1;
    selectedSkill = NONE;
    linkedEmail.clear();
}

void ResetChickenPlace() {
    // Her real place has to be read first, because ResetChickenState copies chickenPos into the
    // walk's target. Without a hen the last known place stays.
    if (const Object* hen = chicken.Get()) chickenPos = hen->Position();
    ResetChickenState();
}

}  // namespace

// Not everything ends up blank: ResetDifficulty reads the unlocked research back from the device.
// It also leaves nextDifficultyTime at NONE, so the difficulty stands still until something sets
// that time.
void StartUp() {
    ResetBattlefield();
    ResetBalances();
    ResetDifficulty();
    ResetBanners();
    ResetNotifications();
    ResetWindowState();
    ResetSelection();
    ResetPointer();
    ResetShadows();
    ResetInterface();
    ResetClock();
    ResetCamera();
    ResetEconomy();
    ResetRewards();
    ResetSeeds();
    Randy::rewardSeed = 0;
    ResetBase();
    ResetChickenPlace();
    Objectives::canSpawnZombies = true;
}

void Update() {
    // During a catch-up the simulation clock is stepped by hand. A live frame in between would let
    // updaters such as DifficultyUpdate act on that borrowed time.
    if (SaveLoad::fastForwarding) return;
    PointerUpdate();
    BuildingFlightUpdate();
    MasterUpdate();

    SelectWallsUpdate();
    ErrorUpdate();
    BroadcastUpdate();
    DifficultyUpdate();
    QuestAnimUpdate();
    WallAnimUpdate();
    FriendAnimUpdate();
    SpeedsAnimUpdate();
    WallShakeUpdate();
    MetalUpdate();
    GrindWheelUpdate();
    AttackUpdate();
    BattleReplayUpdate();
    CalcFrameRate();
    PositioningUpdate();
    OffersUpdate();
    // Runs after BuildingFlightUpdate, so when a recovery ends the revive view, the camera starts
    // its climb on the next frame.
    ReviveUpdate();
    CloseWindowUpdate();
    BattleResetUpdate();
    SyncUpdate();
    ZombieShadows();

    PlayTimeUpdate();
    PresentsUpdate();
    TurretFlightUpdate();
    CheckScreenSize();
}

void Controller::Init() {
    // Belongs here and not in StartUp, which may run again in mid-flight: the tilted rotation of
    // that moment would then become the resting one.
    CaptureCamera(Owner());
    // Also outside StartUp, so a later reset of the game does not repeat it.
    ResetAbsences();
    StartUp();
    Sounds::Init();
}

void Controller::Start() {
    // The tutorial's own start resets the game once more; the boot screens then lead the player into it.
    Objectives::ResetVariables();
}

// The qualified name is needed: a plain Update() would find this member and call itself without
// end.
void Controller::Update() { Passive::Update(); }

void Controller::DrawGui() { DrawMainScreen(); }

void Controller::OnPause(bool pausing) { OnApplicationPause(pausing); }

// On the desktop, closing the window is the pause that nobody comes back from: it sends the base as a pause would.
void Controller::OnQuit() { OnApplicationPause(true); }

}  // namespace Passive
