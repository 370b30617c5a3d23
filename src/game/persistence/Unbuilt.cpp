// What the rest of the game already calls of the saving and loading, until it is built.
#include "engine/Unbuilt.h"

#include "game/persistence/LoadState.h"

Routine SaveLoad::ProcessBattleVideo(std::string /*video*/) {
    Unbuilt();
    co_return;
}
