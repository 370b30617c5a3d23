// Spending requests keep failing: the connection, or the server, is down.
#include "engine/Devices.h"
#include "engine/Time.h"
#include "game/core/Sounds.h"
#include "game/screens/Windows.h"
#include "game/ui/Kit.h"

namespace Passive {

void DrawDisconnectedWindow() {
    Time::scale = 0;
    DrawWindow({250, 150, 440, 340}, {.corners = CUTCORNERS, .border = GOLDBORDERS, .titleBar = TITLEBARYELLOW});
    Label({270, 160, 400, 50}, "Weak Connectivity :(", "Font40WhiteBoldC");
    Label({300, 240, 300, 180},
          "We're having some problems connecting, please check your connection and reboot the app. If it looks OK then "
          "we might have some issues our end and we'll be falling over each other to get it fixed ASAP so hold tight "
          "and check back later.",
          "Font20WhiteFixed340");
    if (DecoratedButton({300, 430, 104, 38}, "ButtonGreen", "OK..")) {
        Sounds::PlaySound(Sounds::INTERACT);
        Devices::desktop->Quit();
    }
}

}  // namespace Passive
