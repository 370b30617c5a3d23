// What the attack mode provides to the replay, until it is built beside it.
#include "engine/Unbuilt.h"
#include "game/battle/Attack.h"

void Passive::DeploySkill(int /*skill*/, Vec2 /*point*/, int /*level*/) { Unbuilt(); }

void Passive::FloorLines() { Unbuilt(); }

void Passive::ShowBattleTime(int /*yOffset*/) { Unbuilt(); }
