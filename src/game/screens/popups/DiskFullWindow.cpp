// The server could not store the game: its disk is full. The player plays on, and what is done waits on the device.
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/screens/Windows.h"
#include "game/server/Config.h"
#include "game/ui/Kit.h"

namespace Passive {

void DrawDiskFullWindow() {
    DrawWindow({250, 150, 440, 340}, {.corners = CUTCORNERS, .border = GOLDBORDERS, .titleBar = TITLEBARYELLOW});
    Label({270, 160, 400, 50}, "Disk Full :(", "Font40WhiteBoldC");
    const bool own = !Config::ownSavesFolder.empty();
    Label({300, 240, 300, 130},
          own ? "There is no room left on the disk that keeps your saves, so your game cannot be saved. Free some "
                "space on it: what you do is kept while the game runs, and saved with the next sync."
              : "The server has no room left to save your game just now. What you do is kept while the game runs, "
                "and saved once the server has room again.",
          "Font20WhiteFixed340");
    if (own) Label({300, 375, 340, 40}, Config::ownSavesFolder, "Font16WhiteFixed340");
    if (DecoratedButton({300, 430, 104, 38}, "ButtonGreen", "OK")) {
        Sounds::PlaySound(Sounds::INTERACT);
        windowState = NONE;
    }
}

}  // namespace Passive
