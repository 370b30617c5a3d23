// The practice bases, each with its own lesson about attack skills; then the daily battles, the wall and its metal,
// and the speed-ups.
#include <algorithm>
#include <array>

#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Skills.h"
#include "game/battle/Verdict.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Difficulty.h"
#include "game/core/Selection.h"
#include "game/core/Sounds.h"
#include "game/defences/Walls.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Interactable.h"
#include "game/economy/Presents.h"
#include "game/economy/SpeedUps.h"
#include "game/persistence/LoadState.h"
#include "game/tutorial/Lesson.h"
#include "game/tutorial/Tips.h"
#include "game/ui/Layout.h"
#include "game/zombies/Zombie.h"
#include "rules/Ids.h"

namespace Objectives {
namespace {

using namespace Lesson;

// These numbers are objectives, and each stands for a place in BATTLES: 39 is entry 0, 44 is
// DeployAZombie, 53 TryFurtherSouth, 56 LearnTheGiant, 58 GiantLearned and 70 LeaveTheWall. A step
// added or removed before one of them shifts its target, so the number has to move along with the
// table.
constexpr int FIRSTBATTLE = 39;
constexpr int DEPLOYED = 44;
constexpr int SECONDLESSONHINTS = 53;
constexpr int THIRDPRACTICE = 56;
constexpr int GIANTLEARNED = 58;
constexpr int WALLSKIPPED = 70;
/// The arrow's point on the first skill of the hall's strip.
constexpr Vec2 GIANTARROW{150, 250};
/// South of this, the second practice base's wall is the weak side.
constexpr float SOUTHEDGE = -60;
/// The wall window keeps its metal stock in the screen's top-left corner, laid out at this anchor: the arrow that
/// points at it is scaled alike, or on squarer screens it would point at the grass below.
constexpr float METALCORNER = 0.01f;
/// The opponent's preview, with its Attack button, keeps to the screen's left edge at this anchor.
constexpr float PREVIEWCORNER = 0.005f;
/// The first practice battle is fought at this difficulty.
constexpr int FIRSTBATTLEDIFFICULTY = 2;

// Tips share the panel with the lesson, so a step that clears its old words asks this first, or it
// would wipe a tip the player is still reading.
bool NoTip() { return currentTip == NONE; }

/// The opponent preview shows the next practice base not yet beaten.
bool NextPracticeBaseLoaded() { return Window(Passive::PICKING) && !Passive::AttackingBeatenReject(); }
bool BattleOver() { return Window(Passive::VICTORY) || Window(Passive::TIMEOUT); }
// Takes the words away but leaves the objective alone; moving on after a battle is left to the
// step that calls it.
void ClearOnBattleEnd() {
    if (BattleOver()) Say("");
}

// False as well while there is no hall, or when its owner carries no Interactable, so callers need
// no check of their own before asking.
bool HallOpen() {
    const BattleHall* hall = Passive::MyArena.Get();
    const Interactable* door = hall ? hall->Owner().Get<Interactable>() : nullptr;
    return door && door->interacting;
}

// The selection is a slot in attackSkills, not a skill's id. With slot 2 selected, the skill
// compared is attackSkills[2]; NONE and slots past the end count as not selected.
bool SkillSelected(int skill) {
    const int slot = Passive::selectedSkill;
    return slot != NONE && slot < static_cast<int>(Passive::attackSkills.size()) &&
           Passive::attackSkills[static_cast<size_t>(slot)] == skill;
}

// --- The first practice battle ---

/// Pressing Attack during the first lesson's words skips the rest of them.
void BattleStartCheck() {
    // The four talking steps call this last, so that its jump to DEPLOYED overrides an Advance
    // made earlier in the same frame. The time stored in changeTime starts the 2.5 s that
    // DeployAZombie lets pass before it speaks.
    if (!Window(Passive::ATTACKING)) return;
    Passive::difficulty = FIRSTBATTLEDIFFICULTY;
    objective = DEPLOYED;
    Say("");
    ArrowOff();
    changeTime = Now();
}

void PickTheFirstReject() {
    if (Waited()) Say("");
    if (!Window(Passive::PICKING)) return;
    Say("Now it's your turn to take the side of the Zombies!");
    NextAfter(2);
    Advance();
}

void CatchHisChicken() {
    if (NextPressed()) {
        Say("This is your Opponent's base, you'll need to catch his chicken to Win!");
        NextAfter(2);
        Advance();
    }
    BattleStartCheck();
}

void ChooseSkills() {
    if (NextPressed()) {
        Say("Here you choose which of your Skills to take into Battle.");
        Arrow(550, 515, 120, constrain, 0.5f, Passive::BOTTOM_EDGE);
        NextAfter(2);
        Advance();
    }
    BattleStartCheck();
}

void MoreSkillsLater() {
    if (NextPressed()) {
        ArrowOff();
        Say("As you Learn more skills, you'll be able to do better attacks.");
        NextAfter(2);
        // Starts the thirty seconds after which PressAttack nudges a player who has still not
        // attacked.
        changeTime = Now();
        Advance();
    }
    BattleStartCheck();
}

void PressAttack() {
    // NONE in changeTime marks the nudge as given. Without that the words and the arrow would be
    // set again on each later frame.
    if (changeTime != NONE && Now() - changeTime > 30) {
        Say("When you are ready press Attack!");
        Arrow(320, 130, 240, WIDTH, PREVIEWCORNER);
        changeTime = NONE;
    }
    BattleStartCheck();
}

void DeployAZombie() {
    if (changeTime != NONE && Now() - changeTime > 2.5f) {
        Say("Attack by selecting a Skill below, then choose where you want to put it.");
        nextButton = NONE;
        changeTime = NONE;
    }
    // Zombies are not looked at until the hint has been shown. One deployed within the first 2.5 s
    // still counts afterwards, provided it is alive by then.
    if (changeTime != NONE || Zombie::numZombies == 0) return;
    Say("Zombies always walk in from the closest map edge");
    NextAfter(2);
    WaitFor(0.5f);
    Advance();
}

void FollowTheZombies() {
    // For the half second set by DeployAZombie the camera closes in on the first zombie, and after
    // that the view is the player's again. The count is tested first because entry 0 exists only
    // while a zombie does.
    if (!Waited() && Zombie::numZombies > 0) {
        const Vec3 at = Zombie::spawnedZombieScripts[0]->myPosition;
        Passive::FlyToLoc(*Passive::mainCamTrans, {at.x, 40, at.z}, 30);
    }
    if (!NextPressed()) return;
    Say("Some skills spawn Zombies, others give Boosts to existing Zombies");
    NextAfter(2);
    Advance();
}

void KeepUpThePressure() {
    ClearOnBattleEnd();
    if (!NextPressed()) return;
    Say("Keep up the pressure as your skills reset!");
    changeTime = Now();
    Advance();
}

void SkillsReset() {
    // Ten seconds from KeepUpThePressure's words, then ten more through WaitFor, which Accelerate
    // sits out before it looks at the selected skill.
    if (Now() - changeTime <= 10) return;
    Say("");
    WaitFor(10);
    Advance();
}

void Accelerate() {
    // All three must hold in the same frame, so the lesson stays on this step until the player
    // picks the speed skill during an attack, in whichever battle that happens.
    if (!Waited() || !Window(Passive::ATTACKING) || !SkillSelected(SKILL_SPEED)) return;
    Say("Accelerate affects all Zombies inside an Area. To see the Area hold press on the floor.");
    WaitFor(6);
    Advance();
}

// --- The second practice base: its wall is weak in the south ---

void StudyHisBase() {
    if (Waited() && NoTip()) Say("");
    if (!NextPracticeBaseLoaded()) return;
    Say("This one is well defended from the North, study his Base before attacking.");
    Passive::mainCamTrans->Move({0, 0, 10});
    NextAfter(2);
    Advance();
}

void StudyOrAttack() {
    if (!NextPressed() && !Window(Passive::ATTACKING)) return;
    // Attack can be pressed while the Next button is still up, so the button is taken down here
    // for both ways out.
    nextButton = NONE;
    Say("");
    Advance();
}

void WhereTheyCameIn() {
    ClearOnBattleEnd();
    if (Zombie::numZombies == 0) return;
    WaitFor(7);
    // The first zombie's place decides for the whole attack: at z = -70 the player is praised, at
    // z = -50 sent to the hint about the south. The seven seconds set above serve both ways, as
    // GoodChoice and TryFurtherSouth each begin by waiting.
    if (Zombie::spawnedZombieScripts[0]->myPosition.z < SOUTHEDGE) {
        Say("Good choice, we should smash through this Wall in no time..");
        Advance();
    } else {
        Say("Not easy from this angle, try further South!");
        objective = SECONDLESSONHINTS;
    }
}

void GoodChoice() {
    ClearOnBattleEnd();
    if (!Waited()) return;
    WaitFor(1);
    Say("");
    // From 52 to 54, past TryFurtherSouth, whose hint a player already in the south doesn't need.
    // The wait of one second brings SaveAccelerate's advice sooner than the ten seconds given on
    // the other way.
    objective += 2;
}

void TryFurtherSouth() {
    ClearOnBattleEnd();
    if (!Waited()) return;
    WaitFor(10);
    Say("");
    Advance();
}

void SaveAccelerate() {
    ClearOnBattleEnd();
    if (!Waited()) return;
    Say("By saving Accelerate until his turrets engage we can press home the advantage.");
    WaitFor(10);
    Advance();
}

void WinTheSecond() {
    if (Waited()) Say("");
    // A timeout replays the advice: the objective falls back to 53, and the lesson comes through
    // SaveAccelerate to this step again. A victory is the one way forward.
    if (Window(Passive::TIMEOUT)) {
        Say("");
        objective = SECONDLESSONHINTS;
        return;
    }
    if (!Window(Passive::VICTORY)) return;
    Say("");
    Advance();
}

// --- The third practice base: learn the giant, and a second slot comes with it ---

int GiantLevel() { return Arena::skillLevels[SKILL_GIANT]; }

/// Points at the giant's icon in the hall's list of skills to learn, which may put the extra slot before it. The
/// hall's window is laid out like a building's, whatever the arrow's last lesson used.
void ArrowAtTheGiant(const BattleHall& hall) {
    const auto& listed = hall.skillsInWindow;
    const auto giant = std::find(listed.begin(), listed.end(), SKILL_GIANT);
    // A giant missing from the list counts as place 0, so the arrow falls on the first icon. In
    // third place it would stand two slot widths further right.
    const float place = giant == listed.end() ? 0 : static_cast<float>(giant - listed.begin());
    Arrow(GIANTARROW.x + Arena::SKILLSLOTWIDTH * place, GIANTARROW.y, 130, WIDTH, Passive::PANEL_ANCHOR);
}

void LearnTheGiant() {
    // The level is tested before all else, since PickTheGiant returns here once the giant is
    // learned. That visit grants the extra slot and jumps to GiantLearned; a player who already
    // had the giant takes the same way without seeing the hall lesson.
    if (GiantLevel() == 1) {
        Arena::skillLevels[SKILL_EXTRASLOT] = 2;
        objective = GIANTLEARNED;
        return;
    }
    const std::optional<int> price = Arena::NextPrice(SKILL_GIANT);
    BattleHall* hall = Passive::MyArena.Get();
    if (GiantLevel() != 0 || !hall || !HallOpen() || !price || *price >= Passive::mana) return;
    Say("Nice! We've earned enough Mana to Learn another Battle Skill");
    hall->window = Arena::MAIN;
    hall->currentTab = Arena::LEARNSKILLS;
    hall->selectedSkill = NONE;
    // The list has to be filled before the arrow is placed, because ArrowAtTheGiant looks for the
    // giant's position in it.
    hall->PutSkillsInWindow(Arena::LEARNSKILLS);
    ArrowAtTheGiant(*hall);
    WaitFor(6);
    Advance();
}

void PickTheGiant() {
    const BattleHall* hall = Passive::MyArena.Get();
    const bool onTheList = hall && HallOpen() && hall->window == Arena::MAIN &&
                           hall->currentTab == Arena::LEARNSKILLS &&
                           (hall->selectedSkill == NONE || hall->selectedSkill == SKILL_GIANT);
    // Closing the hall, changing the tab or picking another skill goes back to LearnTheGiant. If
    // the hall is still open and the mana suffices, that step puts the window back on the list of
    // skills to learn and points again; otherwise it waits until both are so.
    if (!onTheList) {
        ArrowOff();
        Say("");
        objective = THIRDPRACTICE;
        return;
    }
    // Two stages: the arrow stays on the giant's icon until it is selected, then moves to a fixed
    // point in the window.
    if (hall->selectedSkill == SKILL_GIANT) {
        Arrow(490, 470, 170);
    } else {
        ArrowAtTheGiant(*hall);
    }
    if (GiantLevel() == 1) {
        // Goes back a step on purpose, since the extra slot is granted in LearnTheGiant. The six
        // seconds set here are waited out in GiantLearned, which then clears the words.
        objective = THIRDPRACTICE;
        Say("reject3 won't know what hit him.");
        WaitFor(6);
        GUIArrowAngle = 170;
    }
}

void GiantLearned() {
    if (!Waited()) return;
    Say("");
    Advance();
}

void InspectTheWall() {
    if (!NextPracticeBaseLoaded()) return;
    Say("This Wall has 3000 health! You can tell by inspecting a Segment");
    NextAfter(2);
    Advance();
}

void BuildUpZombies() {
    if (!NextPressed() && !Window(Passive::ATTACKING)) return;
    Say("You'll need to build up a lot of Zombies on the same Segment to break through.");
    ArrowOff();
    nextButton = NONE;
    WaitFor(6);
    Advance();
}

void FightTheThird() {
    if (Waited()) Say("");
    // Winning and running out of time both move on, unlike in WinTheSecond, where a timeout goes
    // back.
    if (BattleOver()) Advance();
}

// --- The fourth practice base, guarded by a SAM ---

void TheSam() {
    if (Waited() && NoTip()) Say("");
    if (!Window(Passive::PICKING) && NoTip()) {
        Say("");
        Destroy(archedGreenArrow);
    }
    if (!NextPracticeBaseLoaded()) return;
    Say("This one has a SAM, we'll need to distract it to get through.");
    const auto& sams = Passive::placedObjects[SAM];
    // The list may be empty, or its first entry may refer to nothing; the lesson then goes on
    // without the arrow and the camera move.
    if (!sams.empty() && sams.front()) {
        const Vec3 at = sams.front()->Position();
        archedGreenArrow = aArchedGreenArrow.Spawn(at);
        Object& cam = *Passive::mainCamTrans;
        // Keeps the camera's own height and centres it over the SAM, so the zoom does not change.
        cam.SetPosition({at.x, cam.Position().y, at.z});
    }
    Sounds::PlaySound(Sounds::HORN);
    NextAfter(2);
    Advance();
}

void ZombieStream() {
    const auto& sams = Passive::placedObjects[SAM];
    // Tapping the SAM counts as having found it and takes the arrow away early; otherwise it goes
    // when the step ends.
    if (archedGreenArrow && !sams.empty() && Passive::selectedTurret == sams.front()) Destroy(archedGreenArrow);
    if (!NextPressed()) return;
    Say("Zombie Stream can keep a SAM occupied, letting you sneak your Hordes past while it reloads.");
    WaitFor(9);
    int streamSlot = NONE;
    // Finds which slot of the strip holds the stream, as the player chose the order. Slot 0 puts
    // the arrow at x = 450 and slot 2 at 450 + 2 * STEP; if the skill was not brought along, no
    // arrow is set.
    for (size_t i = 0; i < Passive::attackSkills.size(); ++i) {
        if (Passive::attackSkills[i] == SKILL_ZOMBIES) streamSlot = static_cast<int>(i);
    }
    if (streamSlot != NONE)
        Arrow(static_cast<float>(streamSlot * Passive::STEP + 450), 515, 120, constrain, 0.5f, Passive::BOTTOM_EDGE);
    Destroy(archedGreenArrow);
    Advance();
}

void SneakPast() {
    // Picking a skill, whichever it is, removes the arrow at once, while the words stay for the
    // full nine seconds.
    if (Passive::selectedSkill != NONE) ArrowOff();
    if (!Waited()) return;
    ArrowOff();
    Say("");
    Advance();
}

// --- After the practice ---

void DailyBattles() {
    const BattleHall* hall = Passive::MyArena.Get();
    if (!hall || !HallOpen() || hall->window != Arena::CHOOSE) return;
    Say("You can attack other players now, pick your Daily Battles wisely.");
    NextAfter(2);
    Advance();
}

void HigherDifficulty() {
    if (!NextPressed()) return;
    Say("If it's too hard work on your Base, a higher Difficulty will give your Zombies more Health.");
    WaitFor(6);
    Advance();
}

void AfterThePractice() {
    // Loading another player cuts the six seconds short, so the old advice does not hang over the
    // new base.
    if (!Waited() && !Passive::loadedOtherPlayer) return;
    Say("");
    // A player who already has a wall skips the two lessons on metal and lands on LeaveTheWall,
    // which passes straight through unless the wall's window is open.
    if (Passive::wallLevel >= 1) {
        objective = WALLSKIPPED;
    } else {
        Advance();
    }
}

void RepairWithMetal() {
    if (!Window(Passive::WALL) || Passive::wallLevel < 1) return;
    Passive::metal = Passive::INITMETAL;
    Say("When your wall is Damaged you can spend Metal to repair it.");
    // Raised here and lowered in LeaveTheWall, so a new way out of these steps has to lower it
    // too.
    popupGuard = true;
    NextAfter(2);
    Advance();
}

void HotPots() {
    if (!NextPressed()) return;
    Say("You can increase Metal Production by investing in Hot-Pots.");
    NextAfter(2);
    if (Window(Passive::WALL) && !Passive::wallUpgrader) Arrow(90, 50, 240);
    // The short form of Arrow takes no anchor, so the corner's anchor is written to the shared
    // fields by hand, after the call.
    constrain = WIDTH;
    constrainP = METALCORNER;
    WaitFor(0.5f);
    Advance();
}

void LeaveTheWall() {
    // Opening the wall's upgrader counts as leaving, just as closing the window does.
    if (Window(Passive::WALL) && !Passive::wallUpgrader) return;
    ArrowOff();
    popupGuard = false;
    Advance();
}

int SpeedUpsOwned() {
    using namespace Passive;
    // Counts pieces, not hours: two of 15 minutes and one of 24 hours make 3.
    return num15MSpeeds + num30MSpeeds + num1HSpeeds + num3HSpeeds + num6HSpeeds + num12HSpeeds + num24HSpeeds;
}

void EarnASpeedUp() {
    // Asked on each run of the step until a speed-up is owned: with none in hand, no battles left
    // and a reward waiting, the override is raised. Nothing in this step lowers it again.
    if (SpeedUpsOwned() == 0 && Passive::battlesLeft == 0 && !Passive::rewards.empty()) {
        Passive::timeRewardOverride = true;
    }
    if (SpeedUpsOwned() == 0) return;
    Say("You earned a Speed-Up! You can use Speed-Ups to FastForward time..");
    NextAfter(2);
    canSeeSpeeds = true;
    Advance();
}

void LikeGoingOffline() {
    if (!NextPressed()) return;
    Say("It's like going offline and coming back later, before you do make sure everything's ready..");
    NextAfter(2);
    Advance();
}

void OnlyIfUnpaused() {
    if (!NextPressed()) return;
    Say("Zombies will come and your Difficulty will grow but only if the game was Unpaused.");
    WaitFor(7);
    Advance();
}

void TheEnd() {
    if (!Waited()) return;
    Say("");
    Advance();
}

// A step's place is its objective less 39, so the order of the entries is the order of the lesson,
// apart from the jumps made by hand.
constexpr std::array<Step, 36> BATTLES{PickTheFirstReject, CatchHisChicken,  ChooseSkills,     MoreSkillsLater,
                                       PressAttack,        DeployAZombie,    FollowTheZombies, KeepUpThePressure,
                                       SkillsReset,        Accelerate,       StudyHisBase,     StudyOrAttack,
                                       WhereTheyCameIn,    GoodChoice,       TryFurtherSouth,  SaveAccelerate,
                                       WinTheSecond,       LearnTheGiant,    PickTheGiant,     GiantLearned,
                                       InspectTheWall,     BuildUpZombies,   FightTheThird,    TheSam,
                                       ZombieStream,       SneakPast,        DailyBattles,     HigherDifficulty,
                                       AfterThePractice,   RepairWithMetal,  HotPots,          LeaveTheWall,
                                       EarnASpeedUp,       LikeGoingOffline, OnlyIfUnpaused,   TheEnd};
// 39 + 36 must give FINISHED. This catches a table of the wrong length, but not two steps swapped
// or a jump constant left behind.
static_assert(FIRSTBATTLE + BATTLES.size() == FINISHED);

}  // namespace

// Objectives 39 to 74 give entries 0 to 35; others give null, which the caller has to test for
// before calling the step.
Step BattleStep(int step) {
    const int i = step - FIRSTBATTLE;
    return i >= 0 && i < static_cast<int>(BATTLES.size()) ? BATTLES[static_cast<size_t>(i)] : nullptr;
}

}  // namespace Objectives
