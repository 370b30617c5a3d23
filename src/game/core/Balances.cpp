/*
 * Restores the new-game balances and metal cap, leaving energy as it was.
 */
#include "game/core/Balances.h"

void Passive::ResetBalances() {
    money = INITMONEY;
    gems = INITGEMS;
    mana = INITMANA;
    metal = INITMETAL;
    maxMetal = INITMAXMETAL;
}
