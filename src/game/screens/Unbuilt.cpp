// What the rest of the game already calls of the main screens, until they are built.
#include "engine/Unbuilt.h"

#include "game/screens/MainScreen.h"

void Passive::DrawMainScreen() { Unbuilt(); }
