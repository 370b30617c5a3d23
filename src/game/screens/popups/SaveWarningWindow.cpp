// The warning after a save check failed, or a load stopped half-way: what support needs to find the account.
#include <fmt/format.h>

#include "engine/Devices.h"
#include "engine/Time.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/LocalStore.h"
#include "game/screens/Windows.h"
#include "game/screens/popups/SystemPopups.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

// Draws one of two warnings, chosen by crashLog: NONE gives the short form for a failed save
// check, and another value gives the taller form for a stopped load, with more details and a
// contact button. Both stop the clock and set loadedOtherPlayer on each draw, and nothing here
// undoes either.
constexpr size_t SHOWNIDCHARACTERS = 4;

void Line(float y, const std::string& text) { Label({300, y, 300, 38}, text, "Font20WhiteBold"); }

}  // namespace

std::string IdentifierTail(std::string_view id) {
    // A longer id keeps its last four characters, so "abcdef12" gives "ef12". This test also keeps
    // the unsigned subtraction below from wrapping on a short or empty id, which would make substr
    // throw.
    if (id.size() <= SHOWNIDCHARACTERS) return std::string(id);
    return std::string(id.substr(id.size() - SHOWNIDCHARACTERS));
}

void DrawSaveWarningWindow() {
    Time::scale = 0;
    // Whatever was loaded is not the player's base to sync any more.
    loadedOtherPlayer = true;
    const bool loadStopped = crashLog != NONE;
    const WindowLook look{.corners = CUTCORNERS, .border = GOLDBORDERS, .titleBar = TITLEBARRED};
    // The load form's last line starts at 470 and is 38 high, ending at 508, inside a frame that
    // reaches 530. The save form ends at 418, inside 450.
    DrawWindow({250, 150, 400, loadStopped ? 380.0f : 300.0f}, look);
    Label({250, 160, 400, 50}, "WARNING!!", "Font40WhiteBoldC");
    const std::string localId = "Local ID: " + IdentifierTail(SaveLoad::LoadLocal(SaveLoad::LOCALID));
    const std::string accountName = "Account name: " + Arena::myName;
    if (!loadStopped) {
        Label({300, 250, 300, 70},
              "There has been a critical issue saving your data, please inform the developer:", "Font20WhiteFixed300");
        Line(350, accountName);
        Line(380, localId);
        return;
    }
    Label({300, 250, 300, 70},
          "There has been a critical issue Loading a game state, please inform the developer:", "Font20WhiteFixed300");
    Line(350, fmt::format("Crash Log: {}", crashLog));
    Line(380, "App Version: " + Config::appVersion);
    Line(410, accountName);
    Line(440, localId);
    Line(470, "loading account: " + loadedAccount);
    if (DecoratedButton({525, 320, 100, 40}, "ButtonGreen", "contact"))
        Devices::desktop->OpenLink(Config::LINK_CONTACT);
}

}  // namespace Passive
