// The base could not be had from the server. The game closes, and the next start boots again.
#include "engine/Devices.h"
#include "game/tutorial/Boot.h"
#include "game/ui/Kit.h"

namespace SaveLoad {

void DrawLoadFailedWindow() {
    Passive::DrawWindow({300, 200, 380, 200}, BOOTWINDOW);
    Passive::Label({262, 240, 470, 50}, "Failed to load..", "Font40WhiteBoldC");
    if (Passive::DecoratedButton({440, 340, 100, 40}, "ButtonGreen", "Try Again", {420, 320, 140, 80})) {
        Devices::desktop->Quit();
    }
}

}  // namespace SaveLoad
