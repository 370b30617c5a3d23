#pragma once

// The interface kit: all that a window is made of. Nothing is kept between passes; a window is a function that lays
// itself out on the 1024 x 600 design canvas, and reads like this:
//
//     void DrawWallUpgradePage() {
//         constexpr Rect FRAME{360, 130, 300, 350};
//         if (ClickedOutside(FRAME)) LeavePage();
//         DrawWindow(FRAME, {.border = BROWNBORDERS, .titleBar = TITLEBARBLACK, .alpha = 0.8f});
//         if (CloseIcon(610, 140, "CloseLight")) LeavePage();
//         Label({260, 140, 500, 64}, "Upgrade Wall", "Font28YellowBoldC");
//         Picture({468, 350, 40, 40}, "DollarSign");
//         if (ServerButton({460, 395, 110, 40}, "ButtonGreen", "Upgrade!", {495, 395, 40, 40})) BuyWall();
//     }
//
// Windows are centred. One that keeps to a side opens with `const ScopedAnchor anchor(PANEL_ANCHOR);`, and a single
// stray piece takes its anchor as a last argument. For a rectangle that is already in screen pixels, use `Gui`.

#include "game/ui/Controls.h"
#include "game/ui/Layout.h"
#include "game/ui/Scopes.h"
#include "game/ui/ScrollList.h"
#include "game/ui/Widgets.h"
#include "game/ui/Window.h"
