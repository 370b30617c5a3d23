// The hall's main window: the three tabs over the skill strip, and below it either the details of the chosen skill or
// the player's emblem facing the opponent's empty card, which leads to a fight.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Skills.h"
#include "game/battle/Titles.h"
#include "game/core/Banners.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/screens/hall/HallParts.h"
#include "game/server/Account.h"
#include "rules/BattleRules.h"

using namespace Passive;

namespace Arena {
namespace {

constexpr Rect FRAME{20, 120, 520, 450};
constexpr Rect OWNCARD{100, 360, 112, 143};
constexpr Rect OPPONENTCARD{345, 360, 112, 143};
constexpr float BURSTSECONDS = 2;
constexpr float RANKUPSECONDS = 10;
/// The opponent list is waited for this long before the card comes back.
constexpr float OPPONENTSWAIT = 7;
/// Rows learnt before the first fight: both passive skills, which every player has, and three attack skills.
constexpr int LEARNEDTOFIGHT = 5;
/// Where the new emblem flies in from, below the screen, at a rank-up.
constexpr Vec2 newChickenLoc{1000, 1200};
/// Where the pieces of the old emblem fly to.
constexpr std::array<Vec2, 9> rankUpTargets{
    {{0, 300}, {0, 200}, {0, 100}, {0, 20}, {100, 0}, {200, 0}, {320, 0}, {450, 0}, {650, 0}}};

void ShowTab(BattleHall& hall, int tab) {
    hall.currentTab = tab;
    hall.fadeColour = 0;
    hall.selectedSkill = NONE;
    hall.PutSkillsInWindow(tab);
}

void DrawTab(BattleHall& hall, Rect button, Rect label, int tab, std::string_view text) {
    const bool selected = hall.currentTab == tab;
    if (PlainButton(button, selected ? "SelectedLight" : "Unselected")) ShowTab(hall, tab);
    Label(label, text, selected ? "Font20WhiteBold" : "Font20GreyBold");
}

void DrawTabs(BattleHall& hall) {
    const bool learning = upgradingSkill != NONE;
    DrawTab(hall, {80, 200, 200, 40}, {90, 202, 180, 40}, MYSKILLS, "My Skills");
    DrawTab(hall, learning ? Rect{241, 200, 161, 40} : Rect{280, 200, 200, 40},
            learning ? Rect{251, 202, 180, 40} : Rect{290, 202, 180, 40}, LEARNSKILLS, "Learn Skills");
    if (!learning) return;
    // The arrows slide along the tab of the skill being learnt.
    for (const float arrow : {arrow1, arrow2, arrow3}) Picture({400 + arrow, 202, 32, 32}, "FFArrow");
    if (PlainButton({403, 200, 80, 40},
                    hall.currentTab == UPGRADING ? "ButtonHollowPurpleLight" : "ButtonHollowPurple")) {
        hall.currentTab = UPGRADING;
        Log("setting tab to UPGRADING3");
        hall.selectedSkill = upgradingSkill;
        hall.PutSkillsInWindow(NONE);
    }
}

void SelectSkill(BattleHall& hall, int skill) {
    hall.selectedSkill = skill;
    if (skill == upgradingSkill) {
        // With the learning nearly over, its tab would close under the player's finger.
        if (readyTime - Time::Now() <= 5) {
            hall.currentTab = MYSKILLS;
            hall.PutSkillsInWindow(MYSKILLS);
        } else {
            hall.currentTab = UPGRADING;
            Log("setting tab to UPGRADING2");
            hall.PutSkillsInWindow(NONE);
        }
    }
    hall.fadeColour = 0;
}

void DrawStripEntry(BattleHall& hall, int index, int skill) {
    const Rules::SkillInfo& info = Rules::GetSkillInfo(skill);
    const float x = SKILLSLOTWIDTH * static_cast<float>(index);
    const Rect icon{x + 5, 5, 80, 80};
    if (PlainButton(icon, info.name)) SelectSkill(hall, skill);
    if (skill == hall.selectedSkill) {
        Picture({x, 0, 90, 90}, "SelectedSkill");
        return;
    }
    const int level = skillLevels[static_cast<size_t>(skill)];
    if (level >= static_cast<int>(info.effects.size()) - 1) return;
    const int req = info.difficultyReq[static_cast<size_t>(level)];
    const float now = Time::Now();
    if (hall.hintAnim != NONE && now < hall.hintAnim && difficulty >= req && skill != SKILL_GIANT) {
        FadedPicture(icon, "WindowColourBlue", 0.5f * hall.qFlash);
        FadedPicture({x, 0, 90, 90}, "SelectedSkill", hall.qFlash);
    }
    if (hall.selectedSkill != NONE || difficulty < req || (level == 0 && skill == SKILL_GIANT && rejectWins <= 1))
        FadedPicture(icon, "WindowColourBlack", 0.5f);
}

void DrawSkillStrip(BattleHall& hall) {
    Picture({80, 236, 400, 100}, "SkillsBar");
    const float width = SKILLSLOTWIDTH * static_cast<float>(hall.skillsInWindow.size());
    const ScrollList list({85, 240, 380, 350}, {width, 100}, scrollPosition);
    // Each rebuild slides the strip back to its start; one narrower than its view has nowhere to slide from.
    const float overhang = std::max(0.0f, width * ScrollList::Scale() - list.ScreenRect().width);
    SlideList(scrollPosition.x, 2 * overhang, openWindowTime);
    if (Input::SecondaryHeld()) scrollPosition.x += 5;
    for (size_t i = 0; i < hall.skillsInWindow.size(); ++i)
        DrawStripEntry(hall, static_cast<int>(i), hall.skillsInWindow[i]);
}

void OpenProfile(BattleHall& hall) {
    if (myName.empty()) {
        hall.window = NEWNAME;
    } else {
        hall.window = AVATAR;
        hall.oldMotto = myMotto;
    }
    nameChecking = false;
    newName.clear();
}

/// The old emblem shakes, bursts, and the new one flies in from below the screen and settles with its number.
void DrawRankUp(BattleHall& hall) {
    const float now = Time::Now();
    const float t = now - rankUpShake;
    if (now < rankUpShake) {
        const ScopedTurn shake(1000 * PingPong(now * 0.1f, 0.01f), ScaleTarget({156, 431.5f}, HALL_ANCHOR));
        DrawChicken(OWNCARD, HALL_ANCHOR, myTitle - 1, false);
    }
    if (t >= 0 && t < BURSTSECONDS) {
        const ScopedTint burst(1 - 0.5f * t);
        for (size_t j = 0; j < rankUpTargets.size(); ++j) {
            const Vec2 target = rankUpTargets[j];
            const Rect piece{100 + 0.5f * t * (target.x - 100), 360 + 0.5f * t * (target.y - 360), 112, 143};
            Picture(piece, "RankUpBit" + std::to_string(j));
        }
    }
    const float flight = (now - rankAnimStart) * 0.3f;
    Vec2 p{newChickenLoc.x + flight * (OWNCARD.x - newChickenLoc.x),
           newChickenLoc.y + flight * (OWNCARD.y - newChickenLoc.y)};
    bool arrived = false;
    if (p.x < OWNCARD.x) {
        p.x = OWNCARD.x;
        arrived = true;
    }
    if (p.y < OWNCARD.y) {
        p.y = OWNCARD.y;
        arrived = true;
    }
    DrawChicken({p.x, p.y, OWNCARD.width, OWNCARD.height}, HALL_ANCHOR, myTitle, arrived);
    {
        const ScopedTint flash(hall.qFlash);
        Label({80, 495, 152, 60}, "Rank up!!", "Font24GreenC");
    }
    if (now - rankAnimStart > RANKUPSECONDS) rankUp = false;
}

int LearnedRows() {
    return static_cast<int>(std::ranges::count_if(skillLevels, [](int level) { return level > 0; }));
}

void Attack(BattleHall& hall) {
    if (LearnedRows() < LEARNEDTOFIGHT) {
        ShowTab(hall, LEARNSKILLS);
        openWindowTime = Time::Now();
        hall.hintAnim = Time::Now() + 2;
        SetError(ERROR_LEARNSKILLS);
    } else if (myName.empty()) {
        hall.sendToChooseScreen = true;
        hall.window = NEWNAME;
    } else if (attackedOpponent || dataArray.empty()) {
        loadingOpponents = Time::Now();
        GetRandomAccounts(BuildTitleNumString());
    } else {
        hall.window = CHOOSE;
        lowerLevels = false;
    }
}

void DrawRankAndAttack(BattleHall& hall) {
    CardFrame(OWNCARD);
    if (rankUp) {
        DrawRankUp(hall);
    } else {
        Label({80, 495, 152, 60}, myName, "Font24WhiteC");
        DrawChicken(OWNCARD, HALL_ANCHOR, myTitle, true);
        if (HitButton(OWNCARD)) OpenProfile(hall);
    }
    // Midway between the two cards.
    Label({250, 410, 30, 60}, "VS", "Font50HorrorOrange");
    if (loadingOpponents != NONE && Time::Now() < loadingOpponents + OPPONENTSWAIT) {
        DrawSpinner({365, 380, 80, 80});
        return;
    }
    loadingOpponents = NONE;
    CardFrame(OPPONENTCARD);
    {
        const ScopedTint flash(hall.qFlash);
        Label(OPPONENTCARD, "?", "Font80GreyC");
    }
    if (HitButton(OPPONENTCARD)) Attack(hall);
}

}  // namespace

void DrawMainWindow(BattleHall& hall) {
    if (ClickedAway(hall, FRAME)) Interact(false);
    HallFrame(FRAME);
    InfoButton(hall, 425, MAIN);
    Label({6, 130, 520, 50}, "Battle Arena", "Font30HorrorGreenC");
    if (CloseButton({470, 130, 40, 40}, {440, 120, 80, 80})) Interact(false);
    DrawTabs(hall);
    DrawSkillStrip(hall);
    const ScopedTint fade(hall.fadeColour);
    if (hall.selectedSkill == NONE) {
        DrawRankAndAttack(hall);
    } else {
        DrawSkillDetails(hall);
    }
}

}  // namespace Arena
