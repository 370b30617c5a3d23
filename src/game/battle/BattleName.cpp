// The name that the player fights under, which the server keeps unique.
#include <fmt/format.h>

#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "rules/Numbers.h"

namespace Arena {

// nameChecking is set before the wait, so it covers the delay as well as the request.
Routine ChangeNameRequest(std::string name) {
    nameChecking = true;
    // Each name after the first of the game waits two seconds longer than the one before.
    if (nameChecks > 0) {
        // With nameChecks at 3, the fourth name waits 6 seconds.
        const float wait = 2 * nameChecks;
        co_yield Seconds(wait);
    }
    nameChecks += 1;
    Launch(WWWPHP::SendRequest(Config::APP_BASE_URL + "changename.php",
                               WWWPHP::DataForm(SaveLoad::RequestEnvelope(name)), onChangeNameRequest,
                               Config::SAVE_DATA_TIMEOUT_SEC));
}

// The name is not part of the reply: success takes over newName, which must still hold what was
// sent.
void onChangeNameRequest(const WWWPHP::Response& response) {
    nameChecking = false;
    if (response.status == WWWPHP::State::PHPSuccess) {
        // Chosen before myName is overwritten, because an empty myName marks the first name.
        Passive::SetBroadcast(myName.empty() ? fmt::format("Welcome {}!", newName) : "Name Changed!");
        myName = newName;
        newName.clear();
        const std::string gems = SaveLoad::AESDecryptor(response.data, SaveLoad::AESDYNAMIC);
        // On "n", or text that is no number, the balance stays as it is.
        if (gems != "n") {
            if (const std::optional<int64_t> balance = Rules::ParseInt64(gems)) Passive::gems = *balance;
        }
        BattleHall* hall = Passive::MyArena.Get();
        if (hall && hall->sendToChooseScreen) {
            // Cleared first, so the detour to the opponents happens once.
            hall->sendToChooseScreen = false;
            GetRandomAccounts(BuildTitleNumString());
        } else if (hall && hall->window == NEWNAME) {
            hall->window = MAIN;
        }
        return;
    }
    if (response.status == WWWPHP::State::PHPError) {
        if (response.data == "bad data") {
            if (!Passive::updatingSession) Interact(false);
            Passive::SessionBroken();
        } else {
            // Any error text besides the two tested here counts as an invalid name.
            Passive::SetError(response.data == "Duplicate" ? Passive::ERROR_NAMETAKEN : Passive::ERROR_NAMEINVALID);
        }
    }
    // A failure of any kind drops the name that was asked for.
    newName.clear();
}

}  // namespace Arena
