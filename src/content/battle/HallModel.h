// The battle hall as the shop places it.
#pragma once

#include <vector>

#include "content/Catalog.h"
#include "engine/Mesh.h"

namespace Content {

/// A marble ring of columns round a pond, with the golden chicken on a pedestal in the middle. Its slots are the
/// marble, the chicken, the pond and the banners, in that order; the game tints the first three.
MeshRef HallMesh();

/// Puts the hall in the shop's list.
void InstallBattleHall();

/// For the gallery.
std::vector<Model> BattleHallModels();

}  // namespace Content
