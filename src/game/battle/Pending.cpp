// What the battle hall calls of its windows, and the replay of the attack mode, until they are built.
#include "game/battle/Pending.h"

#include "engine/Unbuilt.h"
#include "game/battle/Hall.h"

void BattleHall::DrawWindow() { Unbuilt(); }

float Passive::SkillArea(int /*skill*/, int /*level*/) {
    Unbuilt();
    return NONE;
}

void Passive::GatherSkillTargets(int /*skill*/, Vec2 /*point*/, int /*level*/) { Unbuilt(); }

bool Passive::DeploySkill(int /*skillType*/, Vec2 /*coords*/, int /*skillLevel*/) {
    Unbuilt();
    return false;
}

void Passive::FloorLines() { Unbuilt(); }

void Passive::ShowBattleTime(int /*yOffset*/) { Unbuilt(); }
