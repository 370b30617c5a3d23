// Hands the wall's and the defences' looks to the game.
#pragma once

#include <vector>

#include "content/Catalog.h"

namespace Content {

/// Gives the game the templates of the wall, the buttresses, the defences and the range rings. Before the base is
/// built.
void InstallDefences();

/// For the gallery.
std::vector<Model> DefenceModels();

}  // namespace Content
