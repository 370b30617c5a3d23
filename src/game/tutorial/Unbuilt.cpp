// What the rest of the game already calls of the tutorial, until it is built.
#include "engine/Unbuilt.h"

#include "game/server/Account.h"
#include "game/tutorial/Hints.h"

void Objectives::ShowGUIArrow() { Unbuilt(); }
void SaveLoad::AccountLoaderGUI() { Unbuilt(); }
