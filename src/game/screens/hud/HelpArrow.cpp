// The quest help: a green arrow over the object to use and a glide of the camera to it, then the tutorial's arrow on
// each control to press, until the quest's window is reached or the player turns elsewhere.
#include "game/screens/hud/HelpArrow.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Difficulty.h"
#include "game/core/QuestTable.h"
#include "game/core/Rotations.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/EnergyTube.h"
#include "game/defences/Upgrades.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/Layout.h"
#include "game/ui/UpgradePanel.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

// Keeps one step of the quest help in helpState and, on each UpdateHelpArrow call, lets that
// step's handler aim the tutorial arrow, move to the next step or end the help. StartQuestHelp
// picks the first step from the quest's type. For goals tied to a placed object, FlyToChosen
// spawns the green arrow and starts the camera flight, WatchChosen waits for the player to select
// that object, and the upgrade, research or arena handler takes over. The handlers share
// closestTurret and the arrow fields in Objectives, and each handler checks for itself whether the
// player has turned elsewhere.
constexpr float PRESSTIME = 0.6f;  ///< The selected object's panel shows this long after the press.

// Set by FlyToChosen; WatchChosen and HelpUpgrade compare the player's selection with it to tell
// whether the help is still being followed.
Ref<Object> closestTurret;  ///< The object that the guide chose.
// Latch that launches ResearchAnim once per shop visit, though the shop step runs on every pass;
// it is cleared when that step finds the shop no longer open.
bool animatingHelp = false;
// Remembers that the energy panel was seen open, so that HelpTube can tell "closed again" from
// "not opened yet".
bool clickedTube = false;

void Aim(Vec2 target, int angle, float anchor) {
    Objectives::GUIArrowTarget = target;
    Objectives::GUIArrowAngle = angle;
    Objectives::constrain = Objectives::WIDTH;
    Objectives::constrainP = anchor;
    Objectives::constrainV = 0.5f;
}

void ArrowOn(bool on) { Objectives::GUIArrow = on; }

// Null when currentQuest is not an index into the table, so callers must check before they read
// it. The pointer refers into quests and is not owned.
const Quest* HelpedQuest() {
    if (currentQuest < 0 || currentQuest >= NUMQUESTS) return nullptr;
    return &quests[currentQuest];
}

// The reference is emptied as well because HelpTurret reads an empty greenArrow as "no object
// chosen yet".
void DropGreenArrow() {
    Destroy(Objectives::greenArrow);
    Objectives::greenArrow = nullptr;
}

// A research tip wins over the quest's own type, so this can be true for a quest that has nothing
// to do with research, or for no quest at all.
bool LeadsToLab(const Quest& quest) { return researchTip != NONE || quest.type == QRESEARCH; }

/// The placed object of the quest's kind nearest the camera, passing over those already upgraded far enough.
Object* ChooseObject(const Quest& quest) {
    // Quests to learn a skill or beat an opponent lead to the battle hall, whatever their object
    // field holds.
    const int kind = quest.type == QLEARN || quest.type == QBEAT ? ARENA : quest.object;
    // A quest about no object (zombies killed, time played) has nothing to point at.
    if (kind < 0 || kind >= NUMOBJECTTYPES) return nullptr;
    const Object* camera = mainCamTrans.Get();
    // Without a camera, distances are measured from the world's origin, so an object is still
    // chosen.
    const Vec3 eye = camera ? camera->Position() : Vec3{};
    const bool upgrade = quest.type == QUPGRADE || quest.type == QUPGRADE3;
    Object* chosen = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Object>& placed : placedObjects[kind]) {
        Object* object = placed.Get();
        if (object == nullptr) continue;
        // With needed = 3, an object at level 3 is passed over and one at level 2 stays a
        // candidate. If all have reached the level, the result is null and the help ends.
        if (upgrade && GetTurretLevel(*object, kind).x >= static_cast<float>(quest.needed)) continue;
        // Squared lengths sort the same way as real ones, so no root is needed.
        const float distance = SqrLength(object->Position() - eye);
        if (distance < best) {
            best = distance;
            chosen = object;
        }
    }
    return chosen;
}

void FlyToChosen(const Quest& quest) {
    Object* target = nullptr;
    if (LeadsToLab(quest)) {
        if (Researcher* lab = myResearcher.Get()) target = &lab->Owner();
    } else {
        target = ChooseObject(quest);
    }
    // Nothing stands that could be pointed at, so the help ends before an arrow is spawned or a
    // flight begins.
    if (target == nullptr) {
        EndHelp();
        return;
    }
    closestTurret = *target;
    Object& arrow = Objectives::aGreenArrow.Spawn(target->Position(), INITROT);
    arrow.Move({0, 5, -3.5f});
    Objectives::greenArrow = arrow;
    StartTurretFlight(target->Position());
}

/// False when the whole pass must stop.
bool WatchChosen(const Quest& quest) {
    // An empty selection does not count as turning away; the player may simply not have tapped
    // anything yet.
    const bool otherSelected = selectedType != NONE && selectedTurret.Get() != closestTurret.Get();
    if (otherSelected || windowState != NONE) {
        DropGreenArrow();
        helpState = NONE;
        return true;
    }
    if (LeadsToLab(quest)) {
        Researcher* lab = myResearcher.Get();
        if (lab == nullptr) {
            DropGreenArrow();
            helpState = NONE;
            return false;
        }
        if (lab->interacting) {
            // The lab is open, so the camera's glide to it is cut short before the research step
            // takes over.
            flyingToTurret = false;
            DropGreenArrow();
            helpState = HELP_RESEARCH;
        }
        return true;
    }
    // Two empty references would compare equal, so the selection must also be non-null.
    if (selectedTurret.Get() != nullptr && selectedTurret.Get() == closestTurret.Get()) {
        DropGreenArrow();
        if (quest.type == QLEARN || quest.type == QBEAT) {
            helpState = HELP_ARENA;
            flyingToTurret = false;
            // HelpArena counts its arrow delay from this moment.
            openWindowTime = Time::Now();
        } else {
            helpState = HELP_UPGRADE;
        }
    }
    return true;
}

bool HelpTurret(const Quest& quest) {
    // The first pass of this step chooses and flies; later passes, with the arrow standing, only
    // watch.
    if (Objectives::greenArrow.Get() == nullptr) {
        FlyToChosen(quest);
        return true;
    }
    return WatchChosen(quest);
}

void HelpUpgrade(const Quest& quest) {
    ArrowOn(Time::Now() - pressedTimer > PRESSTIME);
    if (upgraderGUI) {
        ArrowOn(true);
        const int type = std::clamp(quest.object, 0, NUMOBJECTTYPES - 1);
        // Quests count levels from 1 and the table from 0: needed = 3 reads entry 2. Both clamps
        // keep the subscripts valid when a quest's object or level lies outside the table.
        const int level = std::clamp(quest.needed - 1, 0, NUMUPGRADES - 1);
        // A requirement of 5 is met at difficulty 5 (4 < 5) but not at 4, where the arrow turns to
        // the other spot.
        if (buyables[type].upgradeReqs[level] - 1 < difficulty) {
            Aim({290, 405}, 200, 0.04f);
        } else {
            Aim({630, 60}, 310, 0.5f);
        }
    } else {
        // The button's position is divided by the screen scales to undo them, then shifted 50 to
        // the right: x = 300 at a scale of 2 gives 200. Aim is bypassed because this target takes
        // no width constraint.
        Objectives::arrowAnim = false;
        Objectives::GUIArrowTarget = {upgradeButton.x / WidthScale() + 50, upgradeButton.y / HeightScale()};
        Objectives::GUIArrowAngle = 120;
        Objectives::constrain = NONE;
    }
    // Checked after aiming; arrowAnim was switched off for the panel's button and has to be
    // restored when the help ends.
    if (selectedTurret.Get() != closestTurret.Get() || windowState != NONE) {
        EndHelp();
        Objectives::arrowAnim = true;
    }
}

void HelpResearch(const Quest& quest) {
    ArrowOn(true);
    // A reference, so the swap below reorders the lab's own list.
    auto& order = Researcher::ordered;
    if (!Researcher::visibleList.empty() && !order.empty()) {
        // Brings the wanted row to the head, where the arrow points: with {4, 7, 2} and 2 wanted,
        // the list becomes {2, 7, 4}. Later passes find it at index 0 and change nothing, so the
        // log line is written only when a row moves.
        for (size_t i = 0; i < order.size(); ++i) {
            const int row = order[i];
            const bool wanted = researchTip == NONE
                                    ? row == quest.object
                                    : Researcher::IsResearch(row) && Researcher::upgrades[row]->myTurret == researchTip;
            if (!wanted) continue;
            if (i != 0) {
                std::swap(order[0], order[i]);
                if (researchTip != NONE) Log("found a turret type {} at location i = {}", researchTip, i);
            }
            break;
        }
    }
    const Researcher* lab = myResearcher.Get();
    // First the arrow points at the list, then, once a row is selected, at the spot for the next
    // press.
    if (lab != nullptr && lab->selected == NONE) {
        Aim({160, 340}, 230, 0.04f);
    } else {
        Aim({515, 350}, 170, 0.04f);
    }
    if (lab == nullptr || !lab->interacting || Researcher::researchIndex != NONE) EndHelp();
}

constexpr float HALLARROWDELAY = 0.2f;  ///< The hall's window slides in before the arrow shows.

/// Inside the battle hall: to the learning tab and the quest's skill, or to the button that picks an opponent.
void HelpArena(const Quest& quest) {
    ArrowOn(Time::Now() > openWindowTime + HALLARROWDELAY);
    BattleHall* hall = MyArena.Get();
    if (hall == nullptr) {
        EndHelp();
        return;
    }
    if (quest.type == QLEARN) {
        if (quest.needed == 1 && hall->currentTab != Arena::LEARNSKILLS) {
            Aim({410, 225}, 190, 0.04f);
        } else if (std::vector<int>& strip = hall->skillsInWindow; !strip.empty()) {
            // The quest's skill goes to the head of the strip, where the arrow points.
            const auto held = std::find(strip.begin(), strip.end(), quest.object);
            if (held != strip.end()) {
                std::iter_swap(strip.begin(), held);
            } else {
                // A skill that is not in the strip overwrites the first entry rather than being
                // inserted, so the strip keeps its length.
                strip.front() = quest.object;
            }
            Aim({140, 300}, 240, 0.04f);
        }
    } else if (hall->window != Arena::MAIN || !error.empty()) {
        EndHelp();
        return;
    } else {
        Aim({440, 380}, 140, 0.04f);
    }
    // Both conditions are needed: this step starts on the hall's selection, so a hall that is
    // selected but not yet open does not count as left.
    const bool hallLeft = !interacting && selectedTurret.Get() != &hall->Owner();
    if (hallLeft || hall->selectedSkill != NONE || hall->window != Arena::MAIN) EndHelp();
}

// Indexed by slot in the same order as defenceIndeces, so a new slot needs its own position here.
constexpr Vec2 SLOTARROWS[NUMDEFENCESLOTS] = {{532, 190}, {647, 298}, {532, 410}, {416, 298}};

void HelpWall(const Quest& quest) {
    if (wallUpgrader || defenceWindow || interacting || (windowState != WALL && windowState != NONE)) {
        EndHelp();
        return;
    }
    ArrowOn(true);
    if (windowState == NONE) {
        Aim({235, 530}, 120, 0);
        return;
    }
    if (quest.object == NONE) {
        // The window's upgrade button, which stands where the centred window puts it.
        Aim({670, 486}, 120, BOXPOS);
        return;
    }
    int slot = NONE;
    // Prefers the slot that already holds the quest's defence, then the first empty one. With {4,
    // NONE, 7, NONE}, object 7 gives slot 2 and object 9 gives slot 1. An object of NONE has
    // returned above, as it would match the empty slots.
    for (int s = 0; s < NUMDEFENCESLOTS; ++s) {
        if (defenceIndeces[s] == quest.object) slot = s;
    }
    if (slot == NONE) {
        const auto empty = std::find(defenceIndeces.begin(), defenceIndeces.end(), NONE);
        if (empty != defenceIndeces.end()) slot = static_cast<int>(empty - defenceIndeces.begin());
    }
    Aim(slot == NONE ? Vec2{40, 0} : SLOTARROWS[slot], 160, 0.5f);
}

void HelpTube() {
    Objectives::constrainP = 0.95f;
    if (energyGUI) {
        clickedTube = true;
        Aim({slidePos + 110, slidePos2 + 103}, 350, 1);
        return;
    }
    // The panel was open on an earlier pass and is now closed, so the player has seen it and the
    // help is done.
    if (clickedTube) {
        clickedTube = false;
        EndHelp();
        return;
    }
    ArrowOn(true);
    // The arrow follows the middle of the tube: a tubeHeight of 200 puts it at y = 460.
    Aim({980, 560 - tubeHeight / 2}, 25, 0.95f);
}

}  // namespace

void StartQuestHelp() {
    // A tip left from before would make LeadsToLab send this quest to the lab.
    researchTip = NONE;
    const Quest* quest = HelpedQuest();
    if (quest == nullptr) return;
    switch (quest->type) {
        case QBUILD: helpState = HELP_SHOP; break;
        case QWALL: helpState = HELP_WALL; break;
        case QTUBE: helpState = HELP_TUBE; break;
        default: helpState = HELP_TURRET; break;
    }
}

void EndHelp() {
    // UpdateHelpArrow tests the state after its handler has run, so ending the help inside a
    // handler also stops that pass's arrow.
    helpState = NONE;
    ArrowOn(false);
}

bool UpdateHelpArrow() {
    const Quest* quest = HelpedQuest();
    if (helpState != NONE && quest == nullptr && researchTip == NONE) EndHelp();
    // Stands in when a research tip runs without a valid quest, so the handlers can take a
    // reference without a null check.
    static const Quest noQuest{};
    const Quest& q = quest ? *quest : noQuest;
    switch (helpState) {
        case HELP_SHOP:
            // The shop's own button does not end the help here: OpenShop moves the state on to
            // HELP_SHOPITEM in the same press that opens the window.
            if (interacting || windowState != NONE) {
                EndHelp();
            } else {
                ArrowOn(true);
                Aim({115, 530}, 120, 0);
            }
            break;
        case HELP_SHOPITEM:
            if (windowState == SHOP) {
                ArrowOn(false);
                if (!animatingHelp) {
                    animatingHelp = true;
                    Researcher::animatedTurret = q.object;
                    Launch(ResearchAnim());
                }
            } else {
                animatingHelp = false;
                helpState = NONE;
            }
            break;
        case HELP_TURRET:
            // False comes back only when the lab has disappeared while the player was being led to
            // it.
            if (!HelpTurret(q)) return false;
            break;
        case HELP_UPGRADE: HelpUpgrade(q); break;
        case HELP_RESEARCH: HelpResearch(q); break;
        case HELP_WALL: HelpWall(q); break;
        case HELP_ARENA: HelpArena(q); break;
        case HELP_TUBE: HelpTube(); break;
        default: break;
    }
    if (helpState != NONE) Objectives::ShowGUIArrow();
    return true;
}

}  // namespace Passive
