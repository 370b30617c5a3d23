// The lower half of the main window while a skill is chosen: what it does, its stars, and learning, raising or
// finishing it.
#include <cmath>
#include <string>

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Skills.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Difficulty.h"
#include "game/core/Numbers.h"
#include "game/core/Prices.h"
#include "game/defences/Upgrades.h"
#include "game/screens/hall/HallParts.h"
#include "game/server/Spending.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"

using namespace Passive;

namespace Arena {
namespace {

// The skin's plain label, which the "(learning)" note measures the name in.
constexpr std::string_view LABELSTYLE = "Font12White";

struct Selected {
    const Rules::SkillInfo& info;
    int level;
    int effects;  ///< entries of the effect list
    int shown;    ///< the entry that the details show
    int req;      ///< difficulty needed to leave the level, when there is a next one
};

Selected Describe(BattleHall& hall, int skill) {
    const Rules::SkillInfo& info = Rules::GetSkillInfo(skill);
    const int level = skillLevels[static_cast<size_t>(skill)];
    const int effects = static_cast<int>(info.effects.size());
    // An attack skill's level L does what entry L - 1 says, except on the learning tab, which shows the level to come.
    const int shown = level > 0 && !info.IsPassive() && hall.currentTab != UPGRADING ? level - 1 : level;
    const int req = shown < effects - 1 ? info.difficultyReq[static_cast<size_t>(level)] : 0;
    return {info, level, effects, shown, req};
}

std::string EffectLine(const Selected& s, int entry) {
    return std::string(s.info.effects[static_cast<size_t>(entry)]) + " " + std::string(s.info.effectText);
}

/// The mana of a price-list entry; nothing before the server's prices have come.
int Cost(int skill, int entry) {
    const std::vector<int>& costs = prices.skillCosts[static_cast<size_t>(skill)];
    return entry >= 0 && entry < static_cast<int>(costs.size()) ? costs[static_cast<size_t>(entry)] : 0;
}

void CloseDetails(BattleHall& hall) {
    hall.selectedSkill = NONE;
    if (hall.currentTab == UPGRADING) {
        hall.currentTab = MYSKILLS;
        hall.PutSkillsInWindow(MYSKILLS);
    }
    hall.fadeColour = 0;
}

void DrawStars(BattleHall& hall, const Selected& s) {
    const bool learningTab = hall.currentTab == UPGRADING;
    if (s.info.IsPassive()) {
        ShowUpgradeStars(Place({240, 583, 20, 20}), learningTab ? s.shown : s.shown - 1, s.effects - 2, 29, 26);
    } else {
        ShowUpgradeStars(Place(learningTab ? Rect{130, 550, 30, 30} : Rect{280, 420, 30, 30}), s.shown, s.effects - 1,
                         34, 32);
    }
}

void DrawLearning(const Rules::SkillInfo& info) {
    const float left = readyTime - Time::Now();
    DrawBar({130, 265, 300, 38}, static_cast<float>(upgradeTime) - left, static_cast<float>(upgradeTime),
            {.fill = BARBLUE, .border = SILVERBORDERS, .alpha = 0.9f});
    const int seconds = static_cast<int>(left);
    Label({130, 265, 300, 38}, SecsToHours(seconds), "Font24WhiteC");
    const float nameWidth = Gui::TextSize(info.name, LABELSTYLE).x / ShapeScale(CurrentAnchor());
    Label({std::floor(2.1f * nameWidth) + 80, 335, 30, 60}, "(learning)", "Font24BlueBold");
    Label({320, 440, 1024, 36}, "Finish Now", "Font20Green");
    Picture({424, 444, 30, 30}, "GemsMedium");
    Label({454, 440, 1024, 36}, std::to_string(GemsNeeded(static_cast<float>(seconds))) + "?", "Font20Green");
    if (!ServerButton({355, 470, 110, 38}, "ButtonGreen", "Finish!", {390, 470, 40, 40}, {325, 450, 150, 80})) return;
    const int gemsNeeded = GemsNeeded(static_cast<float>(seconds));
    if (gems >= gemsNeeded) {
        Launch(SpendGems(GEMS_LEARNSKILL, gemsNeeded, [](int) { QuickFinish(); }));
    } else {
        SetError(ERROR_GEMS);
    }
}

void DrawCost(int cost) {
    const float k = static_cast<float>(GetOffset(cost, 10));
    Picture({335 - k, 455, 40, 40}, "Mana");
    Label({372 - k, 463, 140, 40}, std::to_string(cost), "Font20Blue");
}

void DrawBuyButton(BattleHall& hall, std::string_view label, int cost) {
    const float e = extraButtonWidth;
    if (!ServerButton({400, 455, 90, 40}, "ButtonGreen", label, {425, 455, 40, 40},
                      {380 - e / 2, 455 - e / 2, 90 + e, 40 + e}))
        return;
    if (upgradingSkill != NONE) {
        SetError(ERROR_LEARNING);
    } else if (mana < cost) {
        SetError(ERROR_MANA);
    } else {
        Launch(SpendMana(hall.selectedSkill, [](int skill) { StartUpgrading(skill); }));
    }
}

/// Whether the player may learn or raise a skill yet: until two practice bases have fallen, only the first skills.
bool LockedForNow(int skill) {
    if (rejectWins > 1) return false;
    if (skill == SKILL_ZOMBIES || skill == SKILL_HORDE || skill == SKILL_SPEED) return false;
    return skill != SKILL_GIANT || skillLevels[SKILL_GIANT] <= 0;
}

void DrawRefusal(const std::string& text) { Label({335, 465, 40, 40}, text, "Font20RedC"); }

void DrawRaise(BattleHall& hall, const Selected& s, int skill) {
    if (s.shown >= s.effects - 1) {
        Label({80, 450, 30, 60}, "Skill Maxed!", "Font18Yellow");
    } else if (difficulty < s.req) {
        DrawRefusal("Reach Difficulty " + std::to_string(s.req) + " to Upgrade!");
    } else if (LockedForNow(skill)) {
        DrawRefusal("Unlocks Later!");
    } else {
        const int cost = Cost(skill, s.shown + 1);
        Label({80, 450, 30, 60}, "Upgraded: " + EffectLine(s, s.shown + 1), "Font18Green");
        DrawCost(cost);
        DrawBuyButton(hall, "Upgrade", cost);
    }
}

void DrawLearn(BattleHall& hall, const Selected& s, int skill) {
    if (difficulty < s.req) {
        DrawRefusal("Reach Difficulty " + std::to_string(s.req) + " to Unlock!");
    } else if (LockedForNow(skill)) {
        DrawRefusal("Unlocks Later!");
    } else {
        const int cost = Cost(skill, s.shown);
        DrawCost(cost);
        DrawBuyButton(hall, "Learn", cost);
    }
}

}  // namespace

void DrawSkillDetails(BattleHall& hall) {
    const int skill = hall.selectedSkill;
    const Selected s = Describe(hall, skill);
    if (CloseButton({450, 355, 30, 30}, {430, 335, 70, 70})) CloseDetails(hall);
    Label({80, 335, 30, 60}, s.info.name, "Font24WhiteBold");
    Label({80, 390, 30, 60}, s.info.description, "Font20WhiteFixed340");
    Label({80, 425, 30, 60}, "Effect: " + EffectLine(s, s.shown), "Font18Yellow");
    DrawStars(hall, s);
    if (hall.currentTab == UPGRADING) {
        DrawLearning(s.info);
    } else if (s.level > 0) {
        DrawRaise(hall, s, skill);
    } else if (hall.selectedSkill != NONE) {
        // A close in this pass leaves the rest of the window out.
        DrawLearn(hall, s, skill);
    }
}

}  // namespace Arena
