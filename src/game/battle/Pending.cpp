// What the battle hall calls of its windows, until they are drawn.
#include "engine/Unbuilt.h"
#include "game/battle/Hall.h"

void BattleHall::DrawWindow() { Unbuilt(); }
