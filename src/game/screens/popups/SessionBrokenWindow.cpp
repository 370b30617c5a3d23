// The server has closed the session: most likely the account was opened on another device, or this game is old.
#include "engine/Devices.h"
#include "engine/Time.h"
#include "game/core/Sounds.h"
#include "game/screens/Windows.h"
#include "game/server/Config.h"
#include "game/server/Session.h"
#include "game/ui/Kit.h"

namespace Passive {

// Holds the clock at zero and draws one of two pages, with sessionError as the page state that
// lasts between frames. NONE asks about another device, where "Yep" quits; 0 shows the links for
// an update and for support. Any other value leaves just the frame and title.
void DrawSessionBrokenWindow() {
    Time::scale = 0;
    DrawWindow({250, 150, 440, 300}, {.corners = CUTCORNERS, .border = GOLDBORDERS, .titleBar = TITLEBARRED});
    Label({270, 160, 400, 50}, "OOPS!!", "Font40WhiteBoldC");
    if (sessionError == NONE) {
        Label({300, 240, 300, 140}, "You've been logged out, did you log in on another device?", "Font20WhiteFixed340");
        if (DecoratedButton({300, 380, 104, 38}, "ButtonGreen", "Yep")) {
            Sounds::PlaySound(Sounds::INTERACT);
            Devices::desktop->Quit();
        }
        if (DecoratedButton({520, 380, 104, 38}, "ButtonRed", "No!")) {
            Sounds::PlaySound(Sounds::INTERACT);
            // Here 0 is a page number and not a cleared error: the next draw takes the second
            // branch, and nothing in this window leads back to the question.
            sessionError = 0;
        }
    } else if (sessionError == 0) {
        Label({300, 240, 300, 140},
              "It's OK you may have missed an important update, please check you are running the latest version of "
              "the game:",
              "Font17WhiteFixed340");
        if (DecoratedButton({300, 380, 104, 38}, "ButtonGreen", "Update")) {
            Sounds::PlaySound(Sounds::INTERACT);
            // The state stays as it is, so this page is still up when the player returns from the
            // link.
            Devices::desktop->OpenLink(Config::LINK_STOREPAGE);
        }
        if (DecoratedButton({520, 380, 104, 38}, "ButtonRed", "support")) {
            Sounds::PlaySound(Sounds::INTERACT);
            Devices::desktop->OpenLink(Config::LINK_CONTACT);
        }
    }
}

}  // namespace Passive
