#pragma once

#include <string_view>

#include "engine/Template.h"

namespace Passive {

// Shown right in front of the camera: the backdrop, and one display model for each kind of zombie.
inline Template aMonsterBackdrop;
inline Template enemyGiantGraphic;
inline Template enemyGoldGraphic;
inline Template enemyDogGraphic;
inline Template enemyKnightsGraphic;
inline Template enemyBloodGraphic;
inline Template enemyCheetaGraphic;
inline Template enemyShamanGraphic;
inline Template enemyLaddersGraphic;

inline bool showingNewEnemy = false;  ///< The backdrop and the model exist.
inline std::string_view enemyDescription;

/// Whether reaching this difficulty is worth a new-enemy window. Ladders and shamans arrive unannounced.
bool AnnouncesEnemy(int level);

/// Opens the window that introduces the kind of zombie unlocked at `level`, one of the UNLOCK_ values.
void NewEnemyScreen(int level);

/// Takes the backdrop and the model away again.
void RemoveNewEnemy();

}  // namespace Passive
