/*
 * Turns the attack skills in the slots into comma-ended numbers and back, with "n" standing for
 * slots that hold no skill at all.
 */
#include "rules/SkillSlots.h"

#include <algorithm>

#include "rules/FieldReader.h"
#include "rules/Ids.h"
#include "rules/None.h"

namespace Rules {

std::string FormatSkillSlots(const std::vector<int>& slots) {
    // An empty vector passes this test too.
    if (std::all_of(slots.begin(), slots.end(), [](int skill) { return skill == NONE; })) return "n";
    std::string text;
    for (int skill : slots) text += std::to_string(skill) + ',';
    return text;
}

std::optional<std::vector<int>> ParseSkillSlots(std::string_view text) {
    if (text == "n") return std::vector<int>{};
    if (text.empty()) return std::nullopt;
    std::vector<int> slots;
    FieldReader reader(text);
    while (!reader.AtEnd() && slots.size() < MAXSKILLSLOTS) slots.push_back(reader.GetInt(NONE, SKILL_EMP));
    // Text left over once the loop stops at MAXSKILLSLOTS entries means too many slots.
    if (!reader.Ok() || !reader.AtEnd()) return std::nullopt;
    return slots;
}

}  // namespace Rules
