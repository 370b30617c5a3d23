#pragma once

#include <string>
#include <string_view>

#include "game/ui/Layout.h"

// Texts, pictures and buttons. Every rectangle is in canvas units; a button returns true in the pass of its press.
namespace Passive {

void Label(Rect rect, std::string_view text, std::string_view style, float anchor = CurrentAnchor());
void Picture(Rect rect, std::string_view style, float anchor = CurrentAnchor());
void FadedPicture(Rect rect, std::string_view style, float alpha, float anchor = CurrentAnchor());

/// An invisible button.
bool HitButton(Rect area, float anchor = CurrentAnchor());
/// A button that takes presses on its picture alone.
bool PlainButton(Rect rect, std::string_view style, std::string_view label = "", float anchor = CurrentAnchor());
/// The usual button: a picture with a label under a touch area that is `Enlarged`, or given.
bool DecoratedButton(Rect rect, std::string_view style, std::string_view label = "", float anchor = CurrentAnchor());
bool DecoratedButton(Rect rect, std::string_view style, std::string_view label, Rect area,
                     float anchor = CurrentAnchor());

/// The 32 x 32 cross at a window's top right: "Close", or "CloseLight" on a dark title bar.
bool CloseIcon(float x, float y, std::string_view style = "Close");

/// While a request to the server is in flight, draws the spinner and returns true: the caller then leaves out the
/// control that the spinner stands in for.
bool BusySpinner(Rect spinner, float anchor = CurrentAnchor());
/// A decorated button that the spinner replaces while a request is in flight.
bool ServerButton(Rect rect, std::string_view style, std::string_view label, Rect spinner);
bool ServerButton(Rect rect, std::string_view style, std::string_view label, Rect spinner, Rect area);

/// One line of typed text. `masked` hides the characters.
void TextEntry(Rect rect, std::string& text, int maxLength, bool masked = false);

bool PointerOver(Rect area, float anchor = CurrentAnchor());
/// Sets `overButton2` while the pointer is over the area, so that a touch there does not reach the base.
void ShieldBase(Rect area, float anchor = CurrentAnchor());
/// The same for a rectangle in screen pixels.
void ShieldBaseOnScreen(Rect screenArea);

/// True when the pointer was released outside `frame` and the window should close. It never is within half a second
/// of `lastTouch`, which a release inside the frame renews; without that argument it is `openWindowTime`.
bool ClickedOutside(Rect frame);
bool ClickedOutside(Rect frame, float& lastTouch);

/// Sets `windowState` and notes the moment in `openWindowTime`.
void OpenWindow(int window);
/// Back to the main screen, with the interaction sound.
void DismissWindow();

}  // namespace Passive
