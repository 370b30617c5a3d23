// The error banner, the news ticker and the fade, over everything else on the screen.
#include "engine/Gui.h"
#include "game/core/Banners.h"
#include "game/ui/Animations.h"
#include "game/ui/Layout.h"

namespace Passive {
namespace {

// Canvas units: the banner lies along the bottom, the ticker under the HUD's top bar.
constexpr float ERRORTOP = 518;
constexpr float ERRORHEIGHT = 56;
constexpr float TICKERTOP = 86;
constexpr float TICKERHEIGHT = 34;

constexpr std::string_view ERRORSTRIP = "ErrorStrip";
constexpr std::string_view ERRORFONT = "Font30RedBoldC";
constexpr std::string_view TICKERFONT = "Font24WhiteBoldLeft";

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
    const float width = Gui::TextSize(broadcastMessage, TICKERFONT).x;
    Gui::Box({broadcastX, TICKERTOP * DownScale(), width, TICKERHEIGHT * DownScale()}, broadcastMessage, TICKERFONT);
}

void DrawFade() {
    if (fadeColour.empty()) return;
    const Color tint = Gui::tint;
    Gui::tint = tint.WithAlpha(tint.a * fadeAlpha);
    Gui::Box({0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}, "", fadeColour);
    Gui::tint = tint;
}

}  // namespace Passive
