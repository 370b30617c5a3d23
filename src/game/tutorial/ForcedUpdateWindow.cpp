// The server no longer takes this version of the game: the only way on is the store.
#include "game/tutorial/Boot.h"
#include "game/ui/Kit.h"

namespace SaveLoad {

void DrawForcedUpdate() {
    using Passive::Label;
    Passive::DrawWindow({320, 170, 380, 230}, BOOTWINDOW);
    Label({0, 180, 1024, 80}, "Outdated game version", "Font28YellowBoldC");
    Label({0, 220, 1024, 80}, "Please update from the playstore!", "Font20WhiteC");
    Label({0, 345, 1024, 80}, "if the update is not there check again in a couple hours", "Font16GreyCItalic");
    if (Passive::DecoratedButton({455, 310, 100, 40}, "ButtonGreen", "Update", {435, 290, 140, 80})) GoToStore();
}

}  // namespace SaveLoad
