// The hand-over from the intro, and the first defence: the chicken reaches a gun, nine more zombies come, the player
// pauses, buys a second gun, learns to pick it up, presses Play and meets the difficulty and the eggs.
#include <array>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Selection.h"
#include "game/core/SmoothFollow.h"
#include "game/core/Sounds.h"
#include "game/defences/Placement.h"
#include "game/defences/Turrets.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/economy/Presents.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LoadState.h"
#include "game/screens/shop/ShopAnim.h"
#include "game/tutorial/CameraFlight.h"
#include "game/tutorial/Intro.h"
#include "game/tutorial/Lesson.h"
#include "game/tutorial/StarField.h"
#include "game/ui/Animations.h"
#include "game/ui/Layout.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Ids.h"

namespace Objectives {
namespace {

using namespace Lesson;

// The camera's object must exist before a step runs, as it is used without a test. The Camera
// component may be missing, so MainCamera gives a pointer to check.
Object& Cam() { return *Passive::mainCamTrans; }
Camera* MainCamera() { return Passive::mainCam.Get(); }

/// The nearer the chicken is sent to the marked spot than this, the better.
constexpr float DEFENCESRADIUS = 10;
/// The chicken's copy stops this near her place.
constexpr float CLONEARRIVAL = 3;
constexpr float CLONESPEED = 3;
constexpr float INTROZOOMRATE = 5;
constexpr float CAMERAEASE = 0.18f;
/// The first egg is small change.
constexpr int FIRSTEGGMONEY = 10;
/// The hand's fingertip presses the top of the gun.
constexpr Vec3 HANDOVERGUN{0, 1.5f, 0};
/// Guns closer than this are close enough for the chicken to stand between.
constexpr float GUNSTOGETHER = 20;

void FadeIn(float seconds) { Launch(Passive::FadeScreen("FadeBlack", false, seconds)); }

/// No selection but the chicken's is kept this frame.
void NoOtherSelection() {
    if (Passive::selectedType != CHICKEN) Passive::selectedType = NONE;
}

Object* FirstGun() {
    const auto& guns = Passive::placedObjects[MACHINEGUN];
    return guns.empty() ? nullptr : guns.front().Get();
}

// --- The hand-over from the intro ---

void IntroOpening() {
    // The camera jumps to its start in the same call that launches the fade from black, so the
    // intro opens on the right view.
    Cam().SetPosition(introStart->Position());
    Cam().SetRotation(introStart->Rotation());
    FadeIn(1.2f);
    Advance();
}

/// The log throwers' first bunch lands a little short, among the waves.
void PullThrowersOntoWaves() {
    for (size_t i = 0; i < Passive::throwerScripts.size() && i < logTargetsSet.size(); ++i) {
        LogThrower& thrower = *Passive::throwerScripts[i];
        // A thrower's targets are moved once, when it is first seen launching. Without the mark
        // they would creep 2 nearer on each frame until none lay beyond 52. A target at 53 goes to
        // 51, one at 52 stays.
        if (logTargetsSet[i] || !thrower.launching) continue;
        for (Vec3& target : thrower.logTargets) {
            if (target.z > 52) target.z -= 2;
        }
        logTargetsSet[i] = true;
    }
}

void IntroChickenRunsIn() {
    PullThrowersOntoWaves();
    // A small share of the way that is left, taken each frame, so the camera slows down as it
    // nears the end view.
    const float ease = CAMERAEASE * Time::Delta();
    Cam().SetPosition(Slerp(Cam().Position(), introCamEndRot->Position(), ease));
    Cam().SetRotation(Slerp(Cam().Rotation(), introCamEndRot->Rotation(), ease));
    if (Now() > changeTime) {
        // Narrows the view by 5 degrees a second once changeTime has passed: two seconds later it
        // stands at 50.
        if (Camera* camera = MainCamera()) camera->fieldOfView = 60 - (Now() - changeTime) * INTROZOOMRATE;
    }
    Object* clone = chickClone.Get();
    // The lesson moves on only by the copy's arrival, so without a copy it stays on this step.
    if (!clone) return;
    clone->Move({0, 0, CLONESPEED * Time::Delta()});
    if (Length(clone->Position() - Passive::chickenPos) >= CLONEARRIVAL) return;
    if (Animator* clips = clone->GetInChildren<Animator>()) clips->CrossFade("Hi-Idle");
    cursor::target = Passive::chickenPos + Vec3{-0.5f, 0, -1};
    cursor::arrived = false;
    changeTime = Now();
    Passive::windowState = Passive::ENEMYPOPUP;
    Sounds::PlaySound(Sounds::HORN);
    EndSlowMotion();
    Advance();
}

/// The rival's popup: its "Continue" moves the lesson on.
void RivalSpeaks() {}

void ShowcaseGoes() {
    if (!Waited()) return;
    // Jumps from -6 straight to 0; the objectives between them have no step in either table.
    // StageFirstFight waits out the half second set below.
    objective = 0;
    WaitFor(0.5f);
    Destroy(chickClone);
    SaveLoad::ClearMap();
    ForgetShowcase();
}

constexpr std::array<Step, 4> INTRO{IntroOpening, IntroChickenRunsIn, RivalSpeaks, ShowcaseGoes};

// --- The first fight ---

void PlaceChickenAtStart() {
    const Vec3 start = chickenStart->Position();
    Passive::PlaceChicken(start);
    // The walking target is set to where she stands, so she does not set off for an older one. She
    // faces the middle at her own height, which keeps her from tilting.
    cursor::target = start;
    if (Object* chicken = Passive::chicken.Get()) chicken->LookAt({0, start.y, 0});
}

void StageFirstFight() {
    if (!Waited()) return;
    // Undoes the intro's zoom, which left the view narrower than the game's own.
    if (Camera* camera = MainCamera()) camera->fieldOfView = lastFOV;
    Cam().SetRotation(camRot);
    Passive::fadeColour = "FadeBlack";
    // Full black hides the rebuilding of the scene. It stays until FadeInOnZombies starts the fade
    // half a second later.
    Passive::fadeAlpha = 1;
    SpawnStars(starsLoc, secondSceneFlyTo->Position());
    Cam().SetPosition(camStart->Position());
    // The fight is set up paused and starts when SendHerToTheGun lifts the pause.
    Passive::Pause(true);
    Passive::timePaused = NONE;
    PlaceChickenAtStart();
    InitTurrets();
    // Two, because SendHerToTheGun sets the speeds of entries 0 and 1 without checking that they
    // exist.
    ZombieSpawner::SpawnZombiesAtLoc(2, {24, 0, 55});
    for (Zombie* zombie : Zombie::Live()) {
        zombie->myPosition.y = Zombie::BASEHEIGHT;
        zombie->Place();
        zombie->Face(Passive::chickenPos);
    }
    WaitFor(0.5f);
    // Holds until FirstFight sets it back to NONE, once the last zombie has fallen.
    resetObjective = 1;
    Advance();
}

void FadeInOnZombies() {
    if (!Waited()) return;
    FadeIn(1.2f);
    WaitFor(3.5f);
    Advance();
}

void ZombiesIncoming() {
    // Runs before the wait is tested, so that the camera keeps flying on each frame and not just
    // on the last.
    FlyCam(*firstSceneFlyTo, *firstSceneLookAt);
    if (!Waited()) return;
    Sounds::PlaySound(Sounds::ACTION);
    Say("Zombies incoming! We must get to our defences!");
    // The two timers serve different steps: WatchTheZombies ends on the three seconds, while the
    // Next button is not asked about until LookUpAtTheStars.
    NextAfter(5);
    WaitFor(3);
    Advance();
}

void WatchTheZombies() {
    StarsFlicker();
    FlyCam(*firstSceneFlyTo, *firstSceneLookAt);
    if (Waited()) Advance();
}

void LookUpAtTheStars() {
    StarsFlicker();
    if (Object* flight = currentFlyCamTrans.Get()) {
        const Vec3 from = firstSceneFlyTo->Position();
        const Vec3 to = secondSceneFlyTo->Position();
        Passive::FlyToLoc(*flight, to, 15);
        // The squared share of the way still to go: 1 at the start, 0 on arrival. Halfway it is
        // 0.25, so the view has narrowed from 60 to 60 - 0.75 * 20 = 45 degrees, with 40 at the
        // end.
        const float q = SqrLength(flight->Position() - to) / SqrLength(from - to);
        if (Camera* camera = currentFlyCam.Get()) camera->fieldOfView = 60 - (1 - q) * 20;
    }
    if (!NextPressed()) return;
    Vec3 control = firstControlCam->Position();
    control.y = SmoothFollow::GetY(80);
    firstControlCam->SetPosition(control);
    // The main camera has to be in place now, because the next step flies the tutorial's camera
    // towards wherever it stands. Dragging stays off until OpenTheShop, or the player could move
    // that goal.
    Cam().SetPosition(control);
    SmoothFollow::currentZoom = 80;
    canDragCamera = false;
    Say("First select the chicken..");
    canSelect = true;
    Advance();
}

void SelectTheChicken() {
    StarsFlicker();
    if (Object* flight = currentFlyCamTrans.Get()) {
        const Vec3 to = Cam().Position();
        Passive::FlyToLoc(*flight, to, 60);
        const float q = SqrLength(flight->Position() - to) / SqrLength(secondSceneFlyTo->Position() - to);
        Camera* camera = currentFlyCam.Get();
        Camera* main = MainCamera();
        if (camera && main) camera->fieldOfView = 60 + (1 - q) * (camera->fieldOfView - main->fieldOfView);
        flight->SetRotation(Slerp(flight->Rotation(), Cam().Rotation(), 4.3f * Time::Delta()));
    }
    if (Passive::chickenSelected) {
        // Cleared so that the reproach in SendHerToTheGun waits for a first wrong choice.
        wrongPlace = false;
        // This is the last step that makes the stars twinkle, so the field can go.
        Destroy(myStars);
        Say("Then choose where you want to go.");
        archedGreenArrow = aArchedGreenArrow.Spawn(firstArrowLoc->Position());
        Advance();
    }
    NoOtherSelection();
}

void SendHerToTheGun() {
    if (wrongPlace) Say(Passive::chickenSelected ? "Send her to the defences!" : "Reselect the chicken.");
    if (Input::Released()) {
        const Vec3 spot = firstArrowLoc->Position();
        // A release 10 or more from the arrow is refused, and the words then depend on whether she
        // is still selected. At 6 away it is accepted, and her target is moved onto the marked
        // spot itself.
        if (Length(cursor::target - spot) >= DEFENCESRADIUS) {
            wrongPlace = true;
        } else {
            Say("");
            Destroy(archedGreenArrow);
            // The gun is switched on and both zombies get their speeds before the pause ends, so
            // all of it applies from the first moving frame.
            if (MachineGun* gun = machineGun ? machineGun->Get<MachineGun>() : nullptr) gun->enabled = true;
            Zombie::spawnedZombieScripts[0]->currentSpeed = 5.8f;
            Zombie::spawnedZombieScripts[1]->currentSpeed = 5;
            cursor::target = spot;
            Passive::Pause(false);
            Advance();
        }
    }
    NoOtherSelection();
}

void FirstFight() {
    MakeZombiesEasier();
    if (Zombie::numZombies == 0) {
        resetObjective = NONE;
        Say("Nice! The machine gun auto fires when zombies get close.");
        NextAfter(3);
        Advance();
    }
    NoOtherSelection();
}

void MoreZombiesCome() {
    if (!NextPressed()) return;
    Say("Oh oh.. We're going to need more guns..");
    // The new zombies are spawned and then the game is paused, which gives the player time to look
    // at them and to shop.
    Round2Zombies();
    NextAfter(2);
    Passive::Pause(true);
    Advance();
}

void ShowTheColumn() {
    if (Object* flight = currentFlyCamTrans.Get()) {
        Passive::FlyToLoc(*flight, thirdSceneFlyTo->Position(), 60);
        flight->SetRotation(Slerp(flight->Rotation(), thirdSceneLookAt->Rotation(), 4 * Time::Delta()));
    }
    if (!NextPressed()) return;
    // PressPause waits for forceShowPause to drop, so that flag, and not the paused state, tells
    // the lesson that the button was used.
    canPause = forceShowPause = true;
    Say("Hit the Pause button to buy some more time..");
    Arrow(512, 80, 270, WIDTH, 0.5f, Passive::TOP_EDGE);
    Advance();
}

void PressPause() {
    ArrowOnIdle();
    if (forceShowPause) return;
    // With the button off, the game cannot be resumed halfway through the shopping; PutItDown
    // gives it back.
    canPause = false;
    canSeeShop = canSeeGems = canSeeMoney = true;
    Arrow(115, 530, 120, WIDTH, 0);
    Say("The Zombies are frozen, lets buy some Machine Guns from the Shop.");
    // Keeps minters out of the player's reach until BuyAMinter raises the limit to 1.
    Passive::buyables[MINTER].maxOwned = 0;
    Advance();
}

void OpenTheShop() {
    ArrowOnIdle();
    if (!Window(Passive::SHOP)) return;
    // The tutorial's camera is finished here, and the player gets the main one back with dragging
    // allowed.
    GarbageFlyCam();
    Researcher::animatedTurret = MACHINEGUN;
    Launch(Passive::ResearchAnim());
    canDragCamera = true;
    Cam().Move({15, 0, -10});
    Passive::windowState = Passive::SHOP;
    Say("");
    ArrowOff();
    WaitFor(4);
    Advance();
}

void BuyAGun() {
    if (Waited()) Say("");
    if (!Window(Passive::SHOP) && !Passive::isPositioning) {
        // The shop was closed with no gun in hand, so OpenTheShop runs again.
        objective = 11;
        return;
    }
    if (!Passive::isPositioning) return;
    Say("Choose a good place to put the gun.");
    if (ShopAnim* preview = Passive::shopAnim.Get()) preview->DestroyMe();
    Advance();
}

void PlaceTheGun() {
    Object* gun = FirstGun();
    // Two counts the gun that was there from the start, so the step ends when the bought one
    // stands. The hand then shows over the first gun, not the new one.
    if (Passive::placedObjects[MACHINEGUN].size() != 2 || !gun) return;
    Say("Excellent, you can pick up your guns by holding down Press over them for a second.");
    ShowHand(gun->Position() + HANDOVERGUN);
    flyLoc = {gun->Position().x + 2, Cam().Position().y, gun->Position().z - 2};
    Advance();
}

void PickAGunUp() {
    Passive::FlyToLoc(Cam(), {flyLoc.x, 40, flyLoc.z}, 60);
    // Positioning begins when a gun is picked up, so this flag shows that the long press worked.
    // Until then the camera keeps closing in on the gun.
    if (!Passive::isPositioning) return;
    HideHand();
    resetObjective = 2;
    Say("");
    Advance();
}

void PutItDown() {
    if (Passive::isPositioning) return;
    canPause = canSeePlayTime = true;
    Say("When you are happy with your positions, press Play.");
    Arrow(512, 88, 270, WIDTH, 0.5f, Passive::TOP_EDGE);
    WaitFor(5);
    // Prepares PressPlay, which reads a chickenMoveLoc of all zeros as no walk chosen and leaves
    // the camera alone.
    camArrived = false;
    chickenMoveLoc = {0, 0, 0};
    Advance();
}

/// She walks between her two guns when they stand close together, and the camera follows.
void ChickenBetweenGuns() {
    const auto& guns = Passive::placedObjects[MACHINEGUN];
    if (guns.size() < 2 || !guns[0] || !guns[1]) return;
    const Vec3 a = guns[0]->Position();
    const Vec3 b = guns[1]->Position();
    // Guns at x = 10 and x = 22 are 12 apart, so she goes to x = 16 between them. At 20 or more
    // she stays where she is, and so does the camera.
    if (Length(a - b) >= GUNSTOGETHER) return;
    chickenMoveLoc = (a + b) * 0.5f;
    cursor::target = chickenMoveLoc;
    cursor::arrived = false;
}

void PressPlay() {
    if (Passive::isPositioning) {
        // A gun picked up again goes back to PutItDown, which restores the words, the arrow and
        // the five seconds once it is set down.
        objective = 15;
        Say("");
        ArrowOff();
        return;
    }
    if (Waited() || !Passive::paused) {
        Say("");
        ArrowOff();
    } else {
        ArrowOnIdle();
    }
    if (!Passive::paused && changeTime != NONE) {
        // Keeps the next call to the first unpaused frame; repeated, it would overwrite each new
        // target the player gives her.
        changeTime = NONE;
        ChickenBetweenGuns();
    }
    if (!camArrived && chickenMoveLoc != Vec3{0, 0, 0}) {
        const Vec3 goal{chickenMoveLoc.x + 5, 40, chickenMoveLoc.z - 2};
        Passive::FlyToLoc(Cam(), goal, 30);
        const Vec3 at = Cam().Position();
        // Within 0.2 on both axes counts as arrived, and then the camera is no longer pulled, so
        // the player can move it freely.
        camArrived = std::abs(at.x - goal.x) < 0.2f && std::abs(at.z - goal.z) < 0.2f;
    }
    MakeZombiesEasier();
    if (Zombie::numZombies != 0) return;
    Say("Nice! Zombies will get harder while the game is unpaused.");
    canSeeDifficulty = true;
    resetObjective = NONE;
    Arrow(630, 60, 310, WIDTH, constrainP, Passive::TOP_EDGE);
    Advance();
}

void TapTheDifficulty() {
    MakeZombiesEasier();
    ArrowOnIdle();
    if (!Window(Passive::DIFFICULTY)) return;
    Passive::nextDifficultyTime = Now() + 6.5f;
    ArrowOff();
    Say("");
    Advance();
}

void WavesStart() {
    MakeZombiesEasier();
    if (!NoWindow()) return;
    Say("If it's too hard you can Pause again to build more defences.");
    NextAfter(3);
    // Spawning is allowed only after the difficulty window has closed.
    canSpawnZombies = canSeeInfo = true;
    Advance();
}

void FirstEgg() {
    MakeZombiesEasier();
    if (!NextPressed()) return;
    canSeeBonus = true;
    Passive::currentReward = Passive::CreateReward(1);
    // A hundred seconds keeps the egg away while the bonus is being explained; OpenTheEgg shortens
    // it.
    Passive::nextRewardTime = Now() + 100;
    Say("But every time you Pause, you lose your Playtime Bonus!");
    Arrow(356, 90, 240, WIDTH, 0.5f, Passive::TOP_EDGE);
    Advance();
}

void OpenTheEgg() {
    MakeZombiesEasier();
    if (NoWindow()) {
        GUIArrow = true;
        // Done once, or the two seconds would be pushed back on each frame and the egg would never
        // come due.
        if (!rewardTimeSet) {
            rewardTimeSet = true;
            Passive::nextRewardTime = Now() + 2;
            if (Passive::currentReward) {
                Passive::currentReward->value = FIRSTEGGMONEY;
                Passive::currentReward->type = Passive::REWARDMONEY;
            }
        }
    } else {
        ArrowOff();
    }
    if (!Window(Passive::REWARDS)) return;
    Say("");
    ArrowOff();
    Advance();
}

// A step's place is its objective, so the jumps to 11 and 15 written into the steps above depend
// on this order, and the next chapter's start at 21 on the length.
constexpr std::array<Step, 21> FIRSTDEFENCE{
    StageFirstFight, FadeInOnZombies, ZombiesIncoming, WatchTheZombies, LookUpAtTheStars, SelectTheChicken,
    SendHerToTheGun, FirstFight,      MoreZombiesCome, ShowTheColumn,   PressPause,       OpenTheShop,
    BuyAGun,         PlaceTheGun,     PickAGunUp,      PutItDown,       PressPlay,        TapTheDifficulty,
    WavesStart,      FirstEgg,        OpenTheEgg};

}  // namespace

Step IntroStep(int step) {
    // The intro's objectives are negative: -9 gives entry 0, -6 entry 3, and -5 gives null.
    const int i = step + 9;
    return i >= 0 && i < static_cast<int>(INTRO.size()) ? INTRO[static_cast<size_t>(i)] : nullptr;
}

Step FirstDefenceStep(int step) {
    return step >= 0 && step < static_cast<int>(FIRSTDEFENCE.size()) ? FIRSTDEFENCE[static_cast<size_t>(step)]
                                                                     : nullptr;
}

}  // namespace Objectives
