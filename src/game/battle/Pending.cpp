// What the battle hall and the attack call of the hall's windows and the battle's end, until they are built.
#include "engine/Unbuilt.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"

void BattleHall::DrawWindow() { Unbuilt(); }

Routine Passive::RequestFight(std::string /*name*/) {
    Unbuilt();
    co_return;
}

bool Passive::AttackingBeatenReject() {
    Unbuilt();
    return false;
}
