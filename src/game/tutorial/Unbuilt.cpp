// What the rest of the game already calls of the tutorial, until it is built.
#include "engine/Unbuilt.h"

#include "game/tutorial/Hints.h"

void Objectives::ShowGUIArrow() { Unbuilt(); }
