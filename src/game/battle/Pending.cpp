// What the attack calls of the battle hall and of the battle's end before they are built.
#include "engine/Unbuilt.h"
#include "game/battle/Attack.h"
#include "game/battle/Opponents.h"

Routine Passive::RequestFight(std::string /*name*/) {
    Unbuilt();
    co_return;
}

bool Passive::AttackingBeatenReject() {
    Unbuilt();
    return false;
}

int Arena::PoshReject(const std::string& /*name*/) {
    Unbuilt();
    return 0;
}
