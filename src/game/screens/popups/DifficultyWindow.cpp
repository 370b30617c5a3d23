// The difficulty: its level, the time until the zombies get harder, and a page about the zombies behind the "i".
#include <cmath>
#include <string>

#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Numbers.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/screens/popups/DangerPopups.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/DifficultyMeter.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

/// Stands still while the game is paused.
int SecondsToHarder() {
    if (paused) return static_cast<int>(nextDifficultyTime - timePaused);
    return static_cast<int>(std::floor(nextDifficultyTime - Time::Now()));
}

}  // namespace

void DrawDifficultyWindow() {
    if (infoScreen) {
        ShowZombieInfo();
        return;
    }
    constexpr Rect FRAME{320, 140, 400, 200};
    if (ClickedOutside(FRAME)) DismissWindow();
    DrawWindow(FRAME, {.corners = CUTCORNERS, .border = BROWNBORDERS, .alpha = 0.8f});
    Label({440, 190, 520, 50}, "Difficulty " + std::to_string(difficulty), "Font20HorrorRed");
    if (Objectives::canSeeInfo) {
        // This button's touch area leans to the left.
        const float e = extraButtonWidth;
        if (DecoratedButton({625, 150, 32, 32}, "ButtonInfo", "", {625 - e, 150 - e / 2, 32 + e, 32 + e})) {
            infoScreen = true;
            openWindowTime = Time::Now();
            Sounds::PlaySound(Sounds::INTERACT);
        }
    }
    if (CloseIcon(670, 150, "CloseLight")) DismissWindow();
    Picture({370, 170, 64, 64}, "ZombieDifficulty");
    Label({420, 260, 200, 25}, "Zombies get harder in: " + SecsToHours(SecondsToHarder()), "Font20WhiteC");
}

}  // namespace Passive
