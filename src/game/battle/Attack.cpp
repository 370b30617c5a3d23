/*
 * Each entry point here only reports itself through Unbuilt and then returns.
 */
#include "game/battle/Attack.h"

#include "engine/Unbuilt.h"

void Passive::BattleReplayUpdate() { Unbuilt(); }

void Passive::EndBattle(bool /*win*/) { Unbuilt(); }

void Passive::BackToArena(bool /*choosing*/, bool /*deliverRewards*/, bool /*watchedReplay*/) { Unbuilt(); }
