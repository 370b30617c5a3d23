// The icons that carry a reward to its bar, and the flowers of a potion's burst.
#pragma once

#include <vector>

#include "content/Catalog.h"

namespace Content {

/// Gives the game its flying coin, gem and mana drop, and the daisy.
void InstallRewardIcons();

std::vector<Model> RewardIconModels();

}  // namespace Content
