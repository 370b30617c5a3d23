// A new kind of zombie: a hollow black frame round the model that stands in front of the camera.
#include <string>

#include "game/core/NewEnemy.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/screens/popups/DangerPopups.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

void CloseNewEnemy() {
    windowState = NONE;
    RemoveNewEnemy();
    Sounds::PlaySound(Sounds::INTERACT);
}

/// The frame leaves the middle open. Negative sizes mirror a piece, so one corner drawing serves all four.
void DrawHollowFrame() {
    for (const Rect corner : {Rect{261, 0, 11, 11}, {782, 0, -11, 11}, {261, 600, 11, -11}, {782, 600, -11, -11}}) {
        Picture(corner, "WindowColourCornerBlack");
    }
    for (const Rect side : {Rect{271, 0, 500, 11}, {271, 600, 500, -11}, {261, 10, 20, 580}, {783, 10, -20, 580}}) {
        Picture(side, "WindowColourBlack");
    }
    for (const Rect corner : {Rect{261, 0, 11, 11}, {783, 0, -11, 11}, {261, 600, 11, -11}, {783, 600, -11, -11}}) {
        Picture(corner, "WindowBorderCornerBrown");
    }
    Picture({261, 11, 4, 580}, "WindowBorderSidesBrown");
    Picture({783, 11, -4, 580}, "WindowBorderSidesBrown");
    Picture({272, 0, 500, 4}, "WindowBorderTopBrown");
    Picture({272, 600, 500, -4}, "WindowBorderTopBrown");
}

}  // namespace

void DrawNewEnemyWindow() {
    if (ClickedOutside({261, 0, 500, 600})) CloseNewEnemy();
    DrawHollowFrame();
    Label({0, 35, 1024, 50}, "NEW ENEMY!", "FontHorror60RedC");
    // The cross takes touches from a little below it.
    const float e = extraButtonWidth;
    if (DecoratedButton({720, 30, 32, 32}, "CloseLight", "", {720 - e / 2, 40 - e / 2, 32 + e, 32 + e})) {
        CloseNewEnemy();
    }
    DrawWindow({350, 470, 350, 70}, {.colour = WINDOWBLACK, .alpha = 0.3f});
    Label({360, 480, 520, 50}, std::string(enemyDescription), "Font20WhiteFixed340");
}

}  // namespace Passive
