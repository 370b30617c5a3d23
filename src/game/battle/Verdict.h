#pragma once

#include <string>

#include "engine/Routine.h"
#include "game/server/Transport.h"

// The brackets round an attack on another base: the fight is asked for before it, the battle is uploaded after it,
// and the player goes home with what was won.
namespace Passive {

/// Asks the server to allow the fight with that opponent.
Routine RequestFight(std::string name);
void onRequestFight(const WWWPHP::Response& response);

/// True when the fought opponent is a practice base that no longer counts: only the next one in order does.
bool AttackingBeatenReject();

/// Deletes the attack on the own base that the server keeps.
void DeleteBattle();
void onDeleteBattle(const WWWPHP::Response& response);

void onShareBattle(const WWWPHP::Response& response);

/// Uploads still waiting for the server's yes. An upload that fails is sent again, the very same text, until the
/// server has it; the server counts a battle once however often it arrives.
int PendingUploads();
/// Sends again what the device still holds of the account's uploads from an earlier run, once a session is open.
void ResumeUploads();

}  // namespace Passive
