#include "game/battle/Hall.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/core/Camera.h"
#include "game/core/Clock.h"
#include "game/core/Pointer.h"
#include "game/core/Selection.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/Interactable.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/tutorial/StarField.h"
#include "game/ui/ScrollList.h"

namespace {

// Where the stars hang while the hall is open: over the hall, in the camera's view as it comes down.
constexpr Vec3 STARSAT{170, 100, 140};

constexpr float ARROWSPEED = 20;  // canvas units a second
constexpr float ARROWRUN = 55;    // where an arrow starts again

/// The strip follows one finger in the lower two thirds of the screen; the top third belongs to the tabs.
constexpr float DRAGAREA = 400.0f / 600.0f;

bool AnyAttackSkillLearnt() {
    for (int skill = 0; skill < NUMSKILLS; ++skill) {
        if (!Arena::IsPassive(skill) && Arena::skillLevels[static_cast<size_t>(skill)] > 0) return true;
    }
    return false;
}

}  // namespace

void Arena::Interact(bool open) {
    if (BattleHall* hall = Passive::MyArena.Get()) hall->Interact(open);
}

void Arena::ResetHall() {
    upgradingSkill = NONE;
    titleFightTime = NONE;
    rankUpShake = NONE;
    myName.clear();
    myMotto.clear();
    revengeData.clear();
    interacting = false;
    canTitleFight = false;
    titleChallenged = false;
}

void BattleHall::Start() {
    Passive::MyArena = *this;
    Arena::canRevenge = false;
    myInteractable_ = Owner().Get<Interactable>();
    Lighten();
}

void BattleHall::Lighten() {
    const std::vector<Renderer*> renderers = Owner().Renderers();
    if (renderers.empty()) return;
    std::vector<Material>& materials = renderers.front()->materials;
    const Color tints[] = {Arena::WHITEMARBLE, Arena::GOLDCHICKEN, Arena::GREENPOND};
    for (size_t i = 0; i < std::size(tints) && i < materials.size(); ++i) materials[i].color = tints[i];
}

void BattleHall::CheckBrightness() {
    if (Passive::selectedTurret.Get() == &Owner()) {
        selected_ = true;
    } else if (selected_) {
        selected_ = false;
        Lighten();
    }
}

void BattleHall::Update() {
    if (SaveLoad::fastForwarding) return;
    CheckBrightness();
    // The clock runs whether the hall is open or not, but a replay of a defeat holds it.
    if (Arena::upgradingSkill != NONE && Time::Now() > Arena::readyTime && Passive::windowState != Passive::REPLAY) {
        Arena::UpgradeSkill();
        if (Arena::interacting) {
            currentTab = Arena::MYSKILLS;
            PutSkillsInWindow(Arena::MYSKILLS);
            Sounds::PlaySound(Sounds::WOW);
        }
    }
    if (Arena::interacting) {
        AnimateOpen();
        DragStrip();
    } else if (myInteractable_ && myInteractable_->interacting) {
        Interact(true);
    }
}

void BattleHall::AnimateOpen() {
    Objectives::StarsFlicker();
    if (fadeColour < 1) fadeColour += 2 * Time::Delta();
    qFlash = PingPong(Time::Now(), 1);
    if (Arena::upgradingSkill == NONE) return;
    for (float* arrow : {&Arena::arrow1, &Arena::arrow2, &Arena::arrow3}) {
        *arrow += ARROWSPEED * Time::Delta();
        if (*arrow > ARROWRUN) *arrow = 0;
    }
}

void BattleHall::DragStrip() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 1) return;
    const Touch& touch = touches.front();
    if (touch.phase != Touch::Phase::Moved) return;
    if (touch.position.y >= static_cast<float>(Screen::Height()) * DRAGAREA) return;
    // Wider screens move the strip further for a pixel, so that a swipe crosses it as quickly.
    const float factor = std::exp2(static_cast<float>(Screen::Width() / 1024));
    Arena::scrollPosition.x -= factor * touch.delta.x;
    if (Arena::scrollPosition.x < 0) Arena::scrollPosition.x = 0;
}

void BattleHall::Interact(bool interact) {
    if (interact) {
        Passive::infoScreen = false;
        Passive::showMana = true;
        Objectives::SpawnStars(STARSAT, Owner().Position());
        if (Arena::canRevenge) {
            window = Arena::REVENGE;
            loadingMap = false;
        } else {
            window = SaveLoad::battleValidated ? Arena::ATTACKED : Arena::MAIN;
        }
        hintAnim = NONE;
        selectedSkill = NONE;
        currentTab = AnyAttackSkillLearnt() ? Arena::MYSKILLS : Arena::LEARNSKILLS;
        PutSkillsInWindow(currentTab);
        fadeColour = 0;
        SetWindowOpen(true);
        myOpenWindowTime = Time::Now();
        Arena::interacting = true;
        return;
    }
    Passive::showMana = false;
    if (Objectives::myStars) Destroy(Objectives::myStars);
    selectedSkill = NONE;
    // Ends the camera's visit too: the flight stops and the trees of the flight go.
    SetWindowOpen(false);
    // The tap that closed the hall does not reach the map.
    Passive::clickedTime = Time::Now();
    Arena::interacting = false;
}

void BattleHall::PutSkillsInWindow(int tab) {
    Passive::openWindowTime = Time::Now();
    Passive::scrollSnapped = false;
    skillsInWindow.clear();
    bool slotFirst = false;
    if (tab == Arena::LEARNSKILLS && Arena::CanBeRaised(SKILL_EXTRASLOT) && Arena::RequirementMet(SKILL_EXTRASLOT)) {
        skillsInWindow.push_back(SKILL_EXTRASLOT);
        slotFirst = true;
    }
    if (tab == NONE) return;
    for (int skill = 0; skill < NUMSKILLS; ++skill) {
        if (Arena::skillLevels[static_cast<size_t>(skill)] == 0 || Arena::IsPassive(skill)) {
            if (tab == Arena::LEARNSKILLS && skill != Arena::upgradingSkill &&
                (skill != SKILL_EXTRASLOT || !slotFirst)) {
                skillsInWindow.push_back(skill);
            }
        } else if (tab == Arena::MYSKILLS) {
            skillsInWindow.push_back(skill);
        }
    }
}

void BattleHall::DrawGui() {
    if (Arena::interacting) DrawWindow();
}
