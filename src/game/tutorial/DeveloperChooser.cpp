// A developer build's way in: a new game, a new account for the account maker, or the account on this device.
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/Session.h"
#include "game/tutorial/Boot.h"
#include "game/ui/Kit.h"

namespace SaveLoad {
namespace {

using Passive::DecoratedButton;

constexpr int MAXNAME = 200;

void StartNewGame() {
    debugName = DEBUGNAMEUNSET;
    ID = "";
    NewGame();
    loadState = LOADED;
}

void StartAccountMaker() {
    debugName = DEBUGNAMEUNSET;
    ID = "";
    Passive::windowState = Passive::ACCOUNTMAKER;
    accountMaker = true;
    InitAccountMaker();
    NewGame();
    loadState = LOADED;
}

void LoadChosenAccount() {
    if (debugName == DEBUGNAMEUNSET) {
        if (ID.empty()) {
            Passive::SetError(Passive::ERROR_ID);
            return;
        }
        LoadServer(ID);
        return;
    }
    // A typed name is only kept for the next start: no account is loaded by name.
    SaveLocal(DEBUGNAME, debugName);
}

void ClearName() {
    debugName = DEBUGNAMEUNSET;
    SaveLocal(DEBUGNAME, debugName);
}

}  // namespace

void DrawDeveloperChooser() {
    Passive::DrawWindow({300, 200, 380, 260}, BOOTWINDOW);
    if (DecoratedButton({360, 280, 100, 40}, "ButtonYellow", "New Game", {340, 260, 140, 80})) StartNewGame();
    if (Config::debugBuild) {
        if (DecoratedButton({420, 420, 140, 40}, "ButtonYellow", "Account Maker", {410, 410, 160, 60})) {
            StartAccountMaker();
        }
        // Kept where the developers expect it; it does nothing.
        DecoratedButton({340, 520, 140, 40}, "ButtonRed", "ReSaveAll", {340, 510, 160, 60});
    }
    const char* loadStyle = Passive::debugVal.empty() ? "ButtonRed" : "ButtonGreen";
    if (DecoratedButton({520, 280, 100, 40}, loadStyle, "Load", {500, 260, 140, 80})) LoadChosenAccount();

    Passive::Label({315, 370, 90, 30}, "ID:", "Font16White");
    Passive::TextEntry({350, 370, 250, 30}, debugName, MAXNAME);
    if (Passive::PlainButton({610, 370, 30, 30}, "close")) ClearName();
}

}  // namespace SaveLoad
