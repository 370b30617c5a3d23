// The rival's greeting in the intro: the window grows from its middle, his emblem and his typed words appear, and
// "Continue" fades on to the next step.
#include <algorithm>

#include "engine/Time.h"
#include "game/battle/Titles.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/screens/popups/DangerPopups.h"
#include "game/tutorial/Intro.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

constexpr int RIVALRANK = 20;
constexpr float NAMEDELAY = 0.5f;
constexpr float CONTINUEDELAY = 7.4f;  ///< Once the speech has been typed.
constexpr float FADESECONDS = 1.5f;

void Continue() {
    Launch(FadeScreen("FadeBlack", true, FADESECONDS));
    Sounds::PlaySound(Sounds::INTERACT);
    ++Objectives::objective;
    Objectives::changeTime = Time::Now() + FADESECONDS;
    windowState = NONE;
}

}  // namespace

void DrawEnemyPopupWindow() {
    const float since = Time::Now() - Objectives::changeTime;
    const float c = std::clamp(since, 0.0f, 1.0f);
    DrawWindow({250 + 220 * (1 - c), 150, 440 * c, 260 * c},
               {.corners = CUTCORNERS, .border = GOLDBORDERS, .titleBar = TITLEBARBLACK});
    if (since > NAMEDELAY) Label({270 + 200 * (1 - c), 160, 400 * c, 50 * c}, "\"El Sumo\"", "Font40WhiteBoldC");
    Arena::DrawChicken({260 + 75 * (1 - c), 220, 151 * c, 192 * c}, BOXPOS, RIVALRANK, false);
    Label({410, 240, 300, 180}, Objectives::enemyText, "Font20WhiteFixed260");
    if (since > CONTINUEDELAY && DecoratedButton({500, 350, 104, 38}, "ButtonGreen", "Continue")) Continue();
}

}  // namespace Passive
