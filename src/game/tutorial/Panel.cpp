// The tutorial's panel: the chicken, who says what to do next, slides in from the right edge and out again.
#include <algorithm>

#include "engine/Gui.h"
#include "engine/Skin.h"
#include "engine/Time.h"
#include "game/core/Pointer.h"
#include "game/core/WindowState.h"
#include "game/tutorial/Hints.h"
#include "game/ui/Layout.h"

namespace Objectives {
namespace {

/// How far the "Next" sign slides out from behind the chicken, left and down, over its first second.
constexpr float NEXTSLIDE = 160;
/// The inside of the speech bubble in the chicken's picture, down the canvas.
constexpr float BUBBLETOP = 128;
constexpr float BUBBLEHEIGHT = 232;
/// Lower lies on top. With no window of the main screen open the panel lies over the battlefield's labels and the
/// buildings' windows, whose parts the lessons talk about, and it lies over the wall window too; the other windows
/// lie over it.
constexpr int OVERWINDOWS = -1;
constexpr int UNDERWINDOWS = 1;

/// In characters, not bytes.
size_t TextLength(const std::string& text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

void DrawNextButton() {
    const float now = Time::Now();
    if (nextButton == NONE || now <= nextButton) return;
    const float s = std::clamp(now - nextButton, 0.0f, 1.0f) * NEXTSLIDE;
    Gui::Box(PanelOnScreen({chickenX - s + 30, s + 170, 256, 192}), "", "NextButtonGUI");
    // The sign itself, not the wing that holds it up.
    const Rect hit = PanelOnScreen({chickenX - s + 90, s + 200, 140, 140});
    if (Gui::IsPointerOver(hit)) Passive::overButton2 = true;
    if (Gui::Button(hit)) {
        nextButton = NONE;
        nextPressedFrame = Time::Frame();
        objectiveText = "";
    }
}

/// Centred in the bubble. The fonts and the panel both follow the windows' scale, so the text fills the bubble alike
/// on screens of any shape.
void DrawText() {
    const char* font = TextLength(objectiveText) <= LONGTEXT ? "ObjectiveFont" : "ObjectiveFontSmall";
    const float wrap = Skin::Get(font).fixedWidth * Skin::scale;
    const float height = Gui::TextHeight(objectiveText, font, wrap) / Passive::FontScale();
    const float top = BUBBLETOP + std::max(0.0f, (BUBBLEHEIGHT - height) / 2);
    Gui::Box(PanelOnScreen({chickenX + 20, top, 300, 260}), objectiveText, font);
}

}  // namespace

Rect PanelOnScreen(Rect rect) {
    const float d = Passive::FontScale();
    const float right = static_cast<float>(Passive::screenWidth) - Passive::BASESCREENWIDTH * d;
    const float bottom = static_cast<float>(Passive::screenHeight) - Passive::BASESCREENHEIGHT * d;
    const Rect screen{rect.x * d + right, rect.y * d + bottom, rect.width * d, rect.height * d};
    if (Passive::onMapped) Passive::onMapped(rect, screen);
    return screen;
}

void SlideGUI() {
    const float step = PANELSPEED * Time::Delta();
    if (!objectiveText.empty()) {
        showingGUI = true;
        chickenX = std::max(chickenX - step, PANELIN);
    } else if (showingGUI) {
        chickenX += step;
        if (chickenX > PANELOUT) showingGUI = false;
    }
}

void DrawPanel() {
    if (!showingGUI) return;
    const int window = Passive::windowState;
    Gui::depth = window == NONE || window == Passive::WALL ? OVERWINDOWS : UNDERWINDOWS;
    DrawNextButton();
    Gui::Box(PanelOnScreen({chickenX, 100, 300, 500}), "", "ChickenGUI");
    DrawText();
}

}  // namespace Objectives
