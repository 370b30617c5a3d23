// With the waves running: the minter and its first mint, the first quest, the research lab and the energy tube, a
// SAM, and the battle hall, where mana buys battle skills and the practice bases wait.
#include <array>

#include "engine/Input.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Buyables.h"
#include "game/core/Selection.h"
#include "game/defences/Placement.h"
#include "game/economy/Interactable.h"
#include "game/economy/Minter.h"
#include "game/economy/Presents.h"
#include "game/economy/Researcher.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/tutorial/Lesson.h"
#include "game/tutorial/Tips.h"
#include "game/ui/Animations.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/Layout.h"
#include "rules/Ids.h"

namespace Objectives {
namespace {

using namespace Lesson;

// The chapter covers objectives 21 to 38, and the hall's part of it starts at 35.
constexpr int MINTERLESSON = 21;
constexpr int HALLLESSON = 35;

// Null when nothing of the type has been placed or when the first entry no longer refers to an
// object. The helpers below pass that on, so a missing building reads as no minter, no hall or a
// closed window.
Object* FirstPlaced(int type) {
    const auto& placed = Passive::placedObjects[type];
    return placed.empty() ? nullptr : placed.front().Get();
}

Minter* TheMinter() {
    Object* minter = FirstPlaced(MINTER);
    return minter ? minter->Get<Minter>() : nullptr;
}

bool WindowOpen(int type) {
    Object* building = FirstPlaced(type);
    const Interactable* door = building ? building->Get<Interactable>() : nullptr;
    return door && door->interacting;
}

BattleHall* TheHall() {
    Object* hall = FirstPlaced(ARENA);
    return hall ? hall->Get<BattleHall>() : nullptr;
}

bool NoTip() { return currentTip == NONE; }

/// The panel empties once the step's wait is over, unless a tip has taken it.
void ClearWhenWaited() {
    if (Waited() && NoTip()) Say("");
}

void BuyAMinter() {
    // The lesson holds while a window is open. If the first reward is still unopened, the arrow
    // points at it; otherwise it is hidden.
    if (!NoWindow()) {
        const bool eggWaiting = !Passive::rewards.empty() && !Passive::rewards.front().opened;
        if (eggWaiting) {
            Arrow(440, 200, 0, constrain, 0.5f);
        } else {
            ArrowOff();
        }
        return;
    }
    // PressPause set this to 0 during the first defence, so the shop sells no minter before this
    // point.
    Passive::buyables[MINTER].maxOwned = 1;
    Say("Buy a Minter from the Shop.");
    Arrow(115, 530, 120, constrain, 0);
    Advance();
}

void OpenTheShopForAMinter() {
    ArrowOnIdle();
    if (!Window(Passive::SHOP)) return;
    Say("");
    Researcher::animatedTurret = MINTER;
    Launch(Passive::ResearchAnim());
    ArrowOff();
    Advance();
}

void PlaceTheMinter() {
    // The player shut the shop without buying: nothing is being carried and nothing was placed.
    // Going back to 21 brings back the words and the arrow at the shop.
    if (!Window(Passive::SHOP) && !Passive::isPositioning && Passive::placedObjects[MINTER].empty()) {
        objective = MINTERLESSON;
        return;
    }
    if (Passive::placedObjects[MINTER].size() != 1) return;
    Say("Tap to interact with the minter");
    Advance();
}

void TapTheMinter() {
    if (!WindowOpen(MINTER)) return;
    Say("A 30 minute mint is a good choice for fast gold.");
    Arrow(160, 360, 240, WIDTH, 0.04f);
    Advance();
}

void StartAMint() {
    // The arrow follows the minter's window, going out when it closes or its upgrader opens and
    // coming back afterwards. It is left as it is while a building is being positioned.
    if (FirstPlaced(MINTER) && !Passive::isPositioning) GUIArrow = WindowOpen(MINTER) && !Passive::upgraderGUI;
    const Minter* minter = TheMinter();
    // NONE means that no mint has been chosen yet.
    if (!minter || minter->mintIndex == NONE) return;
    Say("Great! In 30 minutes you will have made gold for more Defences!");
    ArrowOff();
    WaitFor(8);
    Advance();
}

void CloseTheMinter() {
    ClearWhenWaited();
    // Closing the window is what moves the lesson on. The eight seconds from StartAMint affect
    // only how long its words stay.
    if (!FirstPlaced(MINTER) || WindowOpen(MINTER)) return;
    canCompleteQuests = true;
    Say("You completed a Quest!");
    Arrow(180, 530, 120, constrain, 0);
    Advance();
}

void OpenTheQuests() {
    ArrowOnIdle();
    if (!Window(Passive::QUESTS)) return;
    Say("");
    ArrowOff();
    Advance();
}

void MoreQuests() {
    if (!NoWindow()) return;
    Passive::selectedTurret = nullptr;
    Say("Complete more Quests for more Rewards!");
    // From here on tips may be checked, which is why ClearWhenWaited asks for NoTip before it
    // empties the panel.
    canCheckTips = true;
    Arrow(550, 515, 120, WIDTH, 0.5f, Passive::BOTTOM_EDGE);
    WaitFor(10);
    Advance();
}

void TheLabGoesOnSale() {
    ArrowOnIdle();
    // The ten seconds end early if the player opens the shop or a help state is set, so the lab is
    // already on sale for someone who goes looking.
    if (!Waited() && Passive::helpState == NONE && !Window(Passive::SHOP)) return;
    Say("");
    Passive::buyables[RESEARCHER].maxOwned = 1;
    ArrowOff();
    Advance();
}

void BuildALab() {
    if (!Passive::myResearcher) return;
    Say("You can spend Energy at the researcher to learn new technologies!");
    NextAfter(2);
    Advance();
}

void TheEnergyTube() {
    if (!NextPressed()) return;
    Say("The Energy you get from Zombies is stored in your Energy Tube.");
    // Quests are held back while the arrow points at the tube; OpenTheTube allows them again once
    // the player has opened it.
    canCompleteQuests = false;
    Arrow(970, 540, 30, NONE);
    Advance();
}

void OpenTheTube() {
    ArrowOnIdle();
    if (!Passive::energyGUI) return;
    canCompleteQuests = true;
    Say("");
    ArrowOff();
    Advance();
}

/// The quests ask for a SAM; the lesson waits for it without a word.
void PlaceASam() {
    if (!Passive::placedObjects[SAM].empty()) Advance();
}

void AfterTheSam() {
    if (Waited()) popupGuard = false;
    // Either a released press or a screen without windows is enough to go on.
    if (!Input::Released() && !NoWindow()) return;
    Say("");
    ArrowOff();
    popupGuard = false;
    Advance();
}

void OpenTheHall() {
    // A hall that is being moved does not count as opened, even if its window is.
    if (!FirstPlaced(ARENA) || Passive::repositioning || !WindowOpen(ARENA)) return;
    // The guard stays up through ManaBuysSkills and is lowered in EarnMana.
    popupGuard = true;
    Say("Here you can learn Battle Skills and attack other players!");
    if (Passive::helpState != NONE) {
        Passive::helpState = NONE;
        ArrowOff();
    }
    NextAfter(2);
    Advance();
}

void ManaBuysSkills() {
    // Next counts only while the hall is open; a player who closes it finds the lesson waiting on
    // return.
    if (!WindowOpen(ARENA) || !NextPressed()) return;
    Say("You spend Mana to Learn new Skills.");
    // At the mana bar, which keeps to the top left corner whatever the screen's shape.
    Arrow(110, 40, 240, WIDTH, Passive::LEFT_ANCHOR, Passive::TOP_EDGE);
    NextAfter(2);
    Advance();
}

void EarnMana() {
    const BattleHall* hall = TheHall();
    // Three ways forward: pressing Next, closing the hall, or going to its CHOOSE window. If there
    // is no hall the step waits.
    if (!hall || (!NextPressed() && WindowOpen(ARENA) && hall->window != Arena::CHOOSE)) return;
    ArrowOff();
    Say("Earn Mana by beating other players!");
    popupGuard = false;
    WaitFor(6);
    Advance();
}

void OpenTheOpponents() {
    ClearWhenWaited();
    const BattleHall* hall = TheHall();
    if (!hall || hall->window != Arena::CHOOSE) return;
    ArrowOff();
    Say("Beat the Rejects before attacking another player.");
    // Each slot is emptied through a reference, so the player picks skills afresh for the practice
    // battles. PickTheFirstReject waits out the six seconds set below.
    for (int& skill : Passive::attackSkills) skill = NONE;
    Arena::lowerLevels = true;
    WaitFor(6);
    Advance();
}

/// Every step of the chapter first helps the player's defence.
template <Step step>
void WithEasierZombies() {
    // Comes before the step, as many steps return early while they wait and the help must not stop
    // then. Taking the step as a template argument makes each wrapper a plain function that fits
    // the table.
    MakeZombiesEasier();
    step();
}

constexpr std::array<Step, 18> ECONOMY{WithEasierZombies<BuyAMinter>,       WithEasierZombies<OpenTheShopForAMinter>,
                                       WithEasierZombies<PlaceTheMinter>,   WithEasierZombies<TapTheMinter>,
                                       WithEasierZombies<StartAMint>,       WithEasierZombies<CloseTheMinter>,
                                       WithEasierZombies<OpenTheQuests>,    WithEasierZombies<MoreQuests>,
                                       WithEasierZombies<TheLabGoesOnSale>, WithEasierZombies<BuildALab>,
                                       WithEasierZombies<TheEnergyTube>,    WithEasierZombies<OpenTheTube>,
                                       WithEasierZombies<PlaceASam>,        WithEasierZombies<AfterTheSam>,
                                       WithEasierZombies<OpenTheHall>,      WithEasierZombies<ManaBuysSkills>,
                                       WithEasierZombies<EarnMana>,         WithEasierZombies<OpenTheOpponents>};
// 21 + 18 = 39 = 35 + 4: the hall's four steps must close the chapter, and the battles take over
// at 39.
static_assert(MINTERLESSON + ECONOMY.size() == HALLLESSON + 4);

}  // namespace

// Objective 21 gives entry 0 and 38 gives entry 17; outside that range the answer is null.
Step EconomyStep(int step) {
    const int i = step - MINTERLESSON;
    return i >= 0 && i < static_cast<int>(ECONOMY.size()) ? ECONOMY[static_cast<size_t>(i)] : nullptr;
}

}  // namespace Objectives
