// A new base in play with the lessons behind it: the first gun that the tutorial puts down, and every gate that the
// lessons open. For tests whose subject is the base rather than the way into it.
#pragma once

#include "game/persistence/LoadState.h"
#include "game/tutorial/Objectives.h"

inline void PlayNewBase() {
    Objectives::FinishTutorial();
    Objectives::InitTurrets();
    SaveLoad::loadState = SaveLoad::LOADED;
}
