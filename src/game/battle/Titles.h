#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "rules/BattleRules.h"

namespace Arena {

/// A rank: its name, and the pictures of its emblem from the bottom up, the last always the number plate.
struct Title {
    std::string_view name;
    std::vector<std::string_view> graphics;
};

/// By rank. Rank 0 belongs to the practice bases; a player starts at 1. Ranks change only through battles.
extern const std::array<Title, Rules::MAXTITLE + 1> titles;

/// The emblem of a rank in a canvas rectangle, with its number plate when `showNum` is set.
void DrawChicken(Rect rect, float anchor, int title, bool showNum);

}  // namespace Arena
