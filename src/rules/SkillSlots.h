#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Rules {

/// The device keeps no more slots than this; the game itself never has a tenth of it.
inline constexpr size_t MAXSKILLSLOTS = 999;

/// The attack skill in each slot, each followed by ",", or "n" when every slot is empty.
std::string FormatSkillSlots(const std::vector<int>& slots);

/// The slots back; an empty field is an empty slot. Nothing when the text is empty, names no attack skill
/// or holds more slots than the device keeps. "n" reads as no slots at all: the caller keeps the empty ones it has.
std::optional<std::vector<int>> ParseSkillSlots(std::string_view text);

}  // namespace Rules
