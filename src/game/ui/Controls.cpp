/*
 * Puts texts, pictures and buttons on the screen from rectangles in canvas units, which `Place`
 * turns into screen rectangles just before each is drawn or tested. The composite buttons draw a
 * plain box first and then take their press from an invisible button over it, so picture and touch
 * area can differ in size. The window helpers share `openWindowTime`: opening a window stamps it,
 * and a release is judged against it to decide whether the window closes.
 */
#include "game/ui/Controls.h"

#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "game/core/Pointer.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/server/Transport.h"
#include "game/ui/Widgets.h"

namespace Passive {
namespace {

/// How long a window ignores releases outside it after it was opened or touched.
constexpr float CLICKAWAYGUARD = 0.5f;
constexpr float CLOSEICONSIZE = 32;

}  // namespace

void Label(Rect rect, std::string_view text, std::string_view style, float anchor) {
    Gui::Box(Place(rect, anchor), text, style);
}

void Picture(Rect rect, std::string_view style, float anchor) { Gui::Box(Place(rect, anchor), "", style); }

void FadedPicture(Rect rect, std::string_view style, float alpha, float anchor) {
    DrawAlphaRect(Place(rect, anchor), style, alpha);
}

bool HitButton(Rect area, float anchor) { return Gui::Button(Place(area, anchor)); }

bool PlainButton(Rect rect, std::string_view style, std::string_view label, float anchor) {
    return Gui::Button(Place(rect, anchor), label, style);
}

bool DecoratedButton(Rect rect, std::string_view style, std::string_view label, float anchor) {
    return DecoratedButton(rect, style, label, Enlarged(rect), anchor);
}

bool DecoratedButton(Rect rect, std::string_view style, std::string_view label, Rect area, float anchor) {
    Label(rect, label, style, anchor);
    return HitButton(area, anchor);
}

bool CloseIcon(float x, float y, std::string_view style) {
    return DecoratedButton({x, y, CLOSEICONSIZE, CLOSEICONSIZE}, style);
}

bool BusySpinner(Rect spinner, float anchor) {
    if (!WWWPHP::IsBusy()) return false;
    DrawSpinner(spinner, anchor);
    return true;
}

bool ServerButton(Rect rect, std::string_view style, std::string_view label, Rect spinner) {
    return ServerButton(rect, style, label, spinner, Enlarged(rect));
}

// The spinner is checked first, so while a request is in flight the button is neither drawn nor
// tested and cannot start a second one.
bool ServerButton(Rect rect, std::string_view style, std::string_view label, Rect spinner, Rect area) {
    if (BusySpinner(spinner)) return false;
    return DecoratedButton(rect, style, label, area);
}

void TextEntry(Rect rect, std::string& text, int maxLength, bool masked) {
    if (masked) {
        Gui::PasswordField(Place(rect), text, maxLength);
    } else {
        Gui::TextField(Place(rect), text, maxLength);
    }
}

bool PointerOver(Rect area, float anchor) { return Gui::IsPointerOver(Place(area, anchor)); }

// The flag is only ever set here, never cleared, so a miss on one area does not undo a hit on
// another in the same pass.
void ShieldBase(Rect area, float anchor) {
    if (PointerOver(area, anchor)) overButton2 = true;
}

// Skips `Place`, which would scale an area already in pixels a second time.
void ShieldBaseOnScreen(Rect screenArea) {
    if (Gui::IsPointerOver(screenArea)) overButton2 = true;
}

bool ClickedOutside(Rect frame) { return ClickedOutside(frame, openWindowTime); }

// With `lastTouch` at 10.0, a release outside at 10.3 is ignored and one at 10.6 closes. A release
// inside at 10.4 moves that limit to 10.9; an ignored one outside moves nothing.
bool ClickedOutside(Rect frame, float& lastTouch) {
    if (!Input::Released()) return false;
    if (Place(frame).Contains(Gui::Pointer())) {
        lastTouch = Time::Now();
        return false;
    }
    return Time::Now() - lastTouch > CLICKAWAYGUARD;
}

void OpenWindow(int window) {
    windowState = window;
    openWindowTime = Time::Now();
}

void DismissWindow() {
    windowState = NONE;
    Sounds::PlaySound(Sounds::INTERACT);
}

}  // namespace Passive
