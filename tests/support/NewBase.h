// A new base in play, as the title screen's "New Game" leaves it once the server has made the account: for tests
// whose subject is the base rather than the way into it.
#pragma once

#include "game/persistence/LoadState.h"
#include "game/tutorial/Objectives.h"

inline void PlayNewBase() {
    Objectives::NewGame();
    SaveLoad::loadState = SaveLoad::LOADED;
}
