/*
 * Carries the attack-skill slots and the reject text between the game's globals and the device's
 * key-value preferences; without a preferences device, reads give an empty string and writes do
 * nothing.
 */
#include "game/persistence/LocalStore.h"

#include <optional>
#include <vector>

#include "engine/Devices.h"
#include "game/battle/Hall.h"
#include "game/battle/Skills.h"
#include "game/server/Session.h"
#include "rules/SkillSlots.h"

std::string SaveLoad::LoadLocal(const std::string& key) {
    return Devices::preferences ? Devices::preferences->Get(key) : std::string();
}

void SaveLoad::SaveLocal(const std::string& key, const std::string& value) {
    if (Devices::preferences) Devices::preferences->Set(key, value);
}

void SaveLoad::SaveAttackSkills() {
    std::vector<int> slots = Passive::attackSkills;
    // Fits the copy to numSlots, cutting extra entries or padding with NONE: one skill and three
    // slots save as that skill, NONE, NONE. The clamp keeps a negative count from becoming a huge
    // size_t.
    slots.resize(static_cast<size_t>(std::max(Passive::numSlots, 0)), NONE);
    SaveLocal(ATTACKSKILLS, Rules::FormatSkillSlots(slots));
}

void SaveLoad::LoadAttackSkills() {
    using namespace Passive;
    std::optional<std::vector<int>> slots = Rules::ParseSkillSlots(LoadLocal(ATTACKSKILLS));
    // All empty: the slots stay as a new controller has them.
    if (slots && slots->empty()) return;
    if (!slots) slots = std::vector<int>(INITSLOTS, NONE);
    // The count is taken before the move empties the vector.
    numSlots = static_cast<int>(slots->size());
    attackSkills = std::move(*slots);
    // Cooldowns are matched to slots by index, so both lists keep the same length.
    attackCooldowns.assign(attackSkills.size(), NONE);
}

// The account in the key keeps each account's text apart on a shared device.
void SaveLoad::SaveReject() { SaveLocal(CUSTOMREJECT + SaveLoad::AccountInUse(), Arena::myReject); }

void SaveLoad::LoadReject() { Arena::myReject = LoadLocal(CUSTOMREJECT + SaveLoad::AccountInUse()); }
