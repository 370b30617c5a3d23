// A newer version is out, but this one may go on.
#include "game/tutorial/Boot.h"
#include "game/ui/Kit.h"

namespace SaveLoad {

void DrawOptionalUpdate() {
    using Passive::DecoratedButton;
    using Passive::Label;
    Passive::DrawWindow({320, 170, 380, 230}, BOOTWINDOW);
    Label({0, 190, 1024, 30}, "Optional Update!", "Font28YellowBoldC");
    Label({340, 235, 1024, 80}, "There's a new version with some fixes and improvements, grab it from the store!",
          "Font20WhiteFixed300");
    if (DecoratedButton({375, 330, 100, 40}, "ButtonGreen", "Update", {355, 310, 140, 80})) GoToStore();
    if (DecoratedButton({525, 330, 100, 40}, "ButtonRed", "Skip", {515, 310, 140, 80})) ContinueLoad();
}

}  // namespace SaveLoad
