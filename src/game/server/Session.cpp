#include "game/server/Session.h"

#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/economy/Deliveries.h"
#include "game/economy/Earnings.h"
#include "game/persistence/LoadState.h"
#include "game/server/Sync.h"

namespace Passive {

void StartSession() {
    ++sessionNumber;
    // The balances and the pieces come from the server now, with all that it has applied: what was in the air, and the
    // moves of the last base that it never heard of, are gone with that base.
    EmptyDeliveries();
    ClearChangeLogs();
    syncUnanswered = false;
    updatingSession = false;
    moneyChanged = manaChanged = gemsChanged = timeChanged = potionsChanged = false;
    requestID = 0;
    serverCalls = 0;
    presentTally = {};
    questTally = {};
    productionTally = {};
    offerCredit = {};
}

void SessionBroken() {
    if (updatingSession) return;
    windowState = SESSIONBROKEN;
    sessionError = NONE;
}

bool CheckSessionBroken(const std::string& reason) {
    if (reason != "bad data") return false;
    SessionBroken();
    return true;
}

void CheckRefusal(const std::string& reason) {
    if (CheckSessionBroken(reason)) return;
    // The other device may have renamed the player, or the player the invitation came from may have withdrawn it.
    if (reason == "no such player") SetError(ERROR_NOSUCHACCOUNT);
    if (reason == "no invitation") SetError(ERROR_WITHDRAWN);
}

}  // namespace Passive

const std::string& SaveLoad::AccountInUse() { return debugName != DEBUGNAMEUNSET ? debugID : ID; }
