// The zombies' content: their figures, what they carry and wear, and the decals that mark them.
#pragma once

#include <vector>

#include "content/Catalog.h"

namespace Content {

/// Hands every zombie figure, prop and decal to the game, which spawns them from then on. Once, at load.
void InstallZombies();

/// The posed figures and the backdrop of the new-enemy screen. After InstallZombies.
void InstallEnemyPortraits();

/// The zombie models, for the gallery and the sweep of all content.
std::vector<Model> ZombieModels();

}  // namespace Content
