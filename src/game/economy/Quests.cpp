#include "game/economy/Quests.h"

#include "engine/Unbuilt.h"

void Passive::CheckQuestComplete(int /*qType*/) { Unbuilt(); }
