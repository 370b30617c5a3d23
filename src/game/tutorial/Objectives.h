#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "rules/None.h"

/// The tutorial: one step number, advanced by watching the game, and the gates that unlock the interface as it goes.
namespace Objectives {

/// The first step that survives a reload. Up to it nothing is synced, and a reload replays the intro.
inline constexpr int MINSAVEOBJECTIVE = 13;
/// The step after the last: nothing more happens until the next load marks the tutorial complete.
inline constexpr int FINISHED = 75;
/// A developer making accounts: no step runs.
inline constexpr int ACCOUNTMAKER = 99;

inline int objective = NONE;  ///< The step; -9 to -6 during the intro. Kept in the save record.
/// The intro is playing: the rival's base stands and the lessons have not begun.
inline bool IntroPlaying() { return objective >= -9 && objective < NONE; }
inline bool complete = false;    ///< Set by the first load that finds the tutorial finished.
inline float changeTime = 0.0f;  ///< A moment noted by one step for a later one to wait on.
inline bool popupGuard = false;  ///< A tap outside the wall window must not close it.

/// The staged fight that is played again if the chicken is caught in it: NONE, 1 or 2.
inline int resetObjective = NONE;
inline bool resetOnRevive = false;  ///< She was caught in it, and the fight is rebuilt once she is up.

// The gates.
inline bool canSelect = false;
inline bool canDragCamera = false;
inline bool canSeeShop = false;
inline bool canSeeGems = false;
inline bool canSeeMoney = false;
inline bool canPause = false;
inline bool forceShowPause = false;  ///< The pause button shows although the game is paused; pressing it clears this.
inline bool canSeePlayTime = false;
inline bool canSeeDifficulty = false;
inline bool canSpawnZombies = false;
inline bool canSeeInfo = false;
inline bool canSeeBonus = false;
inline bool canCompleteQuests = false;
inline bool canCheckTips = false;
inline bool canBuyWall = false;
inline bool canSeeSpeeds = false;
inline bool canSeePotions = false;

// What single steps keep between frames.
inline bool wrongPlace = false;  ///< The chicken was sent somewhere other than the guns.
inline bool camArrived = false;
inline bool rewardTimeSet = false;  ///< The first egg has been made to come at once.
inline Vec3 flyLoc{0.0f};
inline Vec3 chickenMoveLoc{0.0f};
inline float lastFOV = 60.0f;  ///< The main camera's view before the intro.
inline Quat camRot{};
inline Ref<Object> machineGun;  ///< The gun that the first fight is won with.

// The places that the first scenes use, made with the scene.
inline Ref<Object> camStart;
inline Ref<Object> firstSceneFlyTo;
inline Ref<Object> firstSceneLookAt;
inline Ref<Object> secondSceneFlyTo;
inline Ref<Object> thirdSceneFlyTo;
inline Ref<Object> thirdSceneLookAt;
inline Ref<Object> firstArrowLoc;  ///< Where the chicken is sent to her first gun.
inline Ref<Object> chickenStart;
inline Ref<Object> firstControlCam;
inline Ref<Object> introStart;
inline Ref<Object> introCamEndRot;
/// Marks that stand only while the tutorial runs.
inline Ref<Object> objectiveMarkers;

/// Resets the whole game to a fresh base, with the gates closed but the camera drag and the tips.
void ResetVariables();

/// Starts the intro, which hands over to the first step.
void NewGame();

/// Resumes at the checkpoint that the loaded base has reached, and opens the gates that come before it.
void LoadObjective();

/// Ends the tutorial; from difficulty 9 on the tips end with it.
void CompleteObjectives();

/// A base that has been through the whole tutorial, such as a reference base put in play: every gate that the
/// lessons open stands open and the steps are over.
void FinishTutorial();

/// One frame of the lesson: the step that `objective` names.
void Objective();

// The staged fights of the first lessons.

/// Puts down the first machine gun, ready to fire.
void InitTurrets();
/// While the player learns, zombies near the chicken are slowed and weakened.
void MakeZombiesEasier();
/// The column of nine slow zombies of the second fight.
void Round2Zombies();
/// Rebuilds the staged fight that the chicken was caught in.
void ResetObjective();

/// The tutorial's place in the scene: it runs the lesson every frame and draws its panel.
class Tutorial : public Component {
  public:
    void Init() override;
    void Start() override;
    void Update() override;
    void DrawGui() override;
};

inline Ref<Tutorial> myTutorial;

}  // namespace Objectives
