#include "game/battle/Attack.h"

#include "engine/Unbuilt.h"

void Passive::AttackUpdate() { Unbuilt(); }

void Passive::ClearAttackObjects() { Unbuilt(); }
