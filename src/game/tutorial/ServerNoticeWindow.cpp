// What the makers have to tell every player, shown once for each new notice.
#include "game/server/Account.h"
#include "game/tutorial/Boot.h"
#include "game/ui/Kit.h"

namespace SaveLoad {

void DrawServerNotice() {
    using Passive::Label;
    // Centred, so that on the narrowest screens it fills the width without losing its rim.
    Passive::DrawWindow({112, 20, 800, 550}, BOOTWINDOW);
    Label({0, 30, 1024, 80}, "Notice!", "Font28YellowBoldC");
    Label({140, 100, 760, 400}, noticeText, "Font22WhiteFixed760");
    Passive::Picture({140, 500, 172, 50}, "DralvickLogo");
    if (Passive::DecoratedButton({750, 500, 100, 40}, "ButtonGreen", "OK!", {730, 480, 140, 80})) ContinueLoad();
}

}  // namespace SaveLoad
