// The error banner, the news ticker and the fade, over everything else on the screen.
#include <algorithm>

#include "engine/Gui.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/ui/Animations.h"
#include "game/ui/Layout.h"

namespace Passive {
namespace {

// Canvas units: the banner lies along the bottom.
constexpr float ERRORTOP = 518;
constexpr float ERRORHEIGHT = 56;
// The ticker runs over the HUD's row of buttons, a little lower while the egg window's nest fills the middle.
constexpr Rect TICKERLINE{0, 490, 100, 20};
constexpr float TICKERTOPOVEREGGS = 510;
constexpr float TICKERANCHOR = 0.17f;

constexpr std::string_view ERRORSTRIP = "ErrorStrip";
constexpr std::string_view ERRORFONT = "Font30RedBoldC";
constexpr std::string_view TICKERFONT = "Font28WhiteBold";

float AcrossScale() { return static_cast<float>(screenWidth) / BASESCREENWIDTH; }
float DownScale() { return static_cast<float>(screenHeight) / BASESCREENHEIGHT; }

}  // namespace

void DrawErrorBanner() {
    if (error.empty()) return;
    const Rect strip{errorX * AcrossScale(), ERRORTOP * DownScale(), static_cast<float>(screenWidth),
                     ERRORHEIGHT * DownScale()};
    Gui::Box(strip, "", ERRORSTRIP);
    Gui::Box(strip, error, ERRORFONT);
}

void DrawBroadcast() {
    if (broadcastMessage.empty()) return;
    const float top = windowState == REWARDS ? TICKERTOPOVEREGGS : TICKERLINE.y;
    Rect line =
        RectBuilderConstrainH({broadcastX / AcrossScale(), top, TICKERLINE.width, TICKERLINE.height}, TICKERANCHOR);
    // The text runs on past its box, which it is not cut to.
    line.width = std::max(line.width, Gui::TextSize(broadcastMessage, TICKERFONT).x);
    Gui::Box(line, broadcastMessage, TICKERFONT);
}

void DrawFade() {
    if (fadeColour.empty()) return;
    const Color tint = Gui::tint;
    Gui::tint = tint.WithAlpha(tint.a * fadeAlpha);
    Gui::Box({0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}, "", fadeColour);
    Gui::tint = tint;
}

}  // namespace Passive
