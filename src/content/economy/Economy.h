// Hands the economy's buildings and pickups to the game.
#pragma once

#include <vector>

#include "content/Catalog.h"

namespace Content {

/// The minter, spring, hot pot and lab as the shop places them, and the coins, energy, halo and sleep marks.
void InstallEconomy();

/// For the gallery.
std::vector<Model> EconomyModels();

}  // namespace Content
