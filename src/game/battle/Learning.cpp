// Learning and raising skills, and applying them before an attack.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Skills.h"
#include "game/core/Banners.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/Prices.h"
#include "game/core/QuestTable.h"
#include "game/core/Sounds.h"
#include "game/economy/Quests.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/server/Account.h"
#include "game/server/Session.h"
#include "game/zombies/Emp.h"
#include "game/zombies/Zombie.h"
#include "rules/Numbers.h"

namespace Arena {
namespace {

const Rules::SkillInfo& Info(int skill) { return Rules::GetSkillInfo(skill); }

// The index is not checked here. `StartUpgrading`, `RestoreLearning` and `UpgradeSkill` therefore
// test `IsSkill` before anything reads the level.
int Level(int skill) { return skillLevels[static_cast<size_t>(skill)]; }

/// The number of a passive skill's effect, which is a whole one.
int PassiveEffect(int skill) {
    const Rules::SkillInfo& info = Info(skill);
    // Indexed by the level itself, so level 0 has an entry of its own, unlike `EMPArea`, which
    // reads `level - 1`. The clamp keeps an odd saved level inside the skill's range.
    const auto level = static_cast<size_t>(std::clamp(Level(skill), 0, TopLevel(skill)));
    return Rules::ParseInt(info.effects[level]).value_or(0);
}

/// The record on the device of the last raise announced, so that one done again after a reload is not.
std::string LearnClaimKey() { return SaveLoad::LEARNCLAIM + SaveLoad::ID; }

}  // namespace

bool IsPassive(int skill) { return Info(skill).IsPassive(); }

int TopLevel(int skill) { return Info(skill).TopLevel(); }

bool CanBeRaised(int skill) { return Level(skill) < TopLevel(skill); }

// Asked with the level held now, not with the one the raise would reach.
int Requirement(int skill) { return Info(skill).Requirement(Level(skill)); }

bool RequirementMet(int skill) { return Passive::difficulty >= Requirement(skill); }

std::optional<int> NextPrice(int skill) {
    const std::vector<int>& costs = Passive::prices.skillCosts[static_cast<size_t>(skill)];
    // A passive skill skips the first entry: at level 2 an attack skill reads `costs[2]`, a
    // passive one `costs[3]`. Past the end of the list there is no price.
    const size_t at = static_cast<size_t>(Level(skill)) + (IsPassive(skill) ? 1 : 0);
    if (at >= costs.size()) return std::nullopt;
    return costs[at];
}

float EMPArea(int level) {
    const Rules::SkillInfo& info = Info(SKILL_EMP);
    // Level 1 is the first entry of `effects`. A level outside the table, 0 included, gets the
    // skill's general area instead.
    if (level < 1 || level > static_cast<int>(info.effects.size())) return info.area;
    const std::string_view effect = info.effects[static_cast<size_t>(level - 1)];
    // The effect's last character is cut off before the number is read; text that still is no
    // whole number gives 0.
    return static_cast<float>(Rules::ParseInt(effect.substr(0, effect.size() - 1)).value_or(0));
}

// Only starts the clock and charges nothing. The level rises in `UpgradeSkill`, which
// `BattleHall::Update` calls once `readyTime` has passed, even when the learning time is 0.
void StartUpgrading(int skill) {
    if (!IsSkill(skill)) return;
    const int cost = NextPrice(skill).value_or(0);
    upgradeTime = Rules::LearningTime(cost);
    upgradingSkill = skill;
    readyTime = Time::Now() + static_cast<float>(upgradeTime);
    // While an error is set, the hall's tab, selection and strip stay as they are, though the
    // learning has begun.
    if (BattleHall* hall = Passive::MyArena.Get(); hall && Passive::error.empty()) {
        hall->currentTab = upgradeTime != 0 ? UPGRADING : MYSKILLS;
        hall->selectedSkill = skill;
        hall->PutSkillsInWindow(NONE);
    }
    if (upgradeTime > NOTIFYLEARNING) {
        Passive::ShowNotification(fmt::format("Upgraded {} Skill", Info(skill).name), "Let's find someone to attack!",
                                  upgradeTime);
    }
}

// `secondsLeft` counts from `theTime`: 40 seconds left at 100 makes the skill ready at 140. The
// full duration is worked out again from the next price, so the skill levels and prices must be in
// place before this call.
void RestoreLearning(int skill, int secondsLeft, float theTime) {
    upgradingSkill = IsSkill(skill) ? skill : NONE;
    if (upgradingSkill == NONE) return;
    readyTime = theTime + static_cast<float>(secondsLeft);
    upgradeTime = Rules::LearningTime(NextPrice(skill).value_or(0));
}

void UpgradeSkill() {
    // Kept in a local because `upgradingSkill` is cleared below, while the claim and the banner
    // still need the skill.
    const int skill = upgradingSkill;
    if (!IsSkill(skill)) return;
    const int level = Level(skill);
    skillLevels[static_cast<size_t>(skill)] = level + 1;
    if (BattleHall* hall = Passive::MyArena.Get()) hall->selectedSkill = NONE;
    upgradingSkill = NONE;
    Passive::CheckQuestComplete(Passive::QLEARN);

    // Counted as upgrades above learning, so that learning an attack skill is raise 0.
    const int n = IsPassive(skill) ? level + 1 : level;
    // An attack skill numbered 3 going from level 0 to 1 is recorded as "3|0"; a passive one
    // making the same step would be "3|1".
    const std::string claim = fmt::format("{}|{}", skill, n);
    // Only the banner is held back for a repeat; the level and the quest check above have already
    // taken effect.
    if (SaveLoad::LoadLocal(LearnClaimKey()) == claim) return;
    SaveLoad::SaveLocal(LearnClaimKey(), claim);
    const std::string_view name = Info(skill).name;
    Passive::SetBroadcast(n == 0 ? fmt::format("Learned {} Skill!", name)
                                 : fmt::format("Upgraded {} Skill to Level {}", name, n));
}

void QuickFinish() {
    // The clock may have finished it before the gems were agreed to; they stay spent.
    if (upgradingSkill == NONE) return;
    // Read before `UpgradeSkill`, which resets `upgradingSkill`. The strip is refilled after it,
    // since `PutSkillsInWindow` leaves the skill being learnt out of the learning tab.
    const bool passive = IsPassive(upgradingSkill);
    UpgradeSkill();
    if (BattleHall* hall = Passive::MyArena.Get()) {
        hall->currentTab = passive ? LEARNSKILLS : MYSKILLS;
        hall->PutSkillsInWindow(hall->currentTab);
    }
    Sounds::PlaySound(Sounds::WOW);
}

int GetRefreshGems() { return Rules::RefreshTitleCost(myTitle, Passive::prices.refreshTitlePrices); }

// One `amount` for each digit after the first, up to five: 2500 with an amount of 8 gives 24.
// Negative numbers give 0.
int GetOffset(int num, int amount) {
    if (num < 10) return 0;
    if (num < 100) return amount;
    if (num < 1000) return 2 * amount;
    if (num <= 9999) return 3 * amount;
    if (num < 100000) return 4 * amount;
    return 5 * amount;
}

void ValidateSavedSkills() {
    // A table that is not ours changes nothing, and the slots stay as they were.
    if (!IsPassive(SKILL_WALLDAMAGE) || Info(SKILL_WALLDAMAGE).name != "Big-Biceps" || !IsPassive(SKILL_EXTRASLOT) ||
        Info(SKILL_EXTRASLOT).name != "Extra-Slot") {
        return;
    }
    Zombie::wallHitDamage = PassiveEffect(SKILL_WALLDAMAGE);
    Passive::numSlots = PassiveEffect(SKILL_EXTRASLOT);
    // A negative count would turn into a huge size in the cast.
    const auto slots = static_cast<size_t>(std::max(Passive::numSlots, 0));
    // The list only grows, so choices beyond the current slots are kept, whereas the cooldowns are
    // all reset.
    if (Passive::attackSkills.size() < slots) Passive::attackSkills.resize(slots, NONE);
    Passive::attackCooldowns.assign(slots, NONE);
    for (size_t i = 0; i < slots; ++i) {
        const int skill = Passive::attackSkills[i];
        if (skill == NONE) continue;
        // Unlearnt since it was put there, by a log-in on another device, or no skill at all: pick again.
        if (!IsSkill(skill) || Level(skill) == 0) {
            // One bad entry empties every current slot, not just its own.
            std::fill(Passive::attackSkills.begin(), Passive::attackSkills.begin() + static_cast<long>(slots), NONE);
            return;
        }
    }
}

void SetEMPArea() {
    const int level = Level(SKILL_EMP);
    // An EMP not yet learnt leaves the area and both flags untouched.
    if (level == 0) return;
    empArea = EMPArea(level);
    Passive::empExists = false;
    Passive::empAttracting = false;
}

}  // namespace Arena
