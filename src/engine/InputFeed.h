// What the platform tells the engine about the player's hands. Events queue up, and each frame takes at most one
// press or release edge of the pointer, and never both a move and an edge of it, so that a click whose down and up
// arrive together still spans two frames, and a drag that arrives at once is still seen to move.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"

struct InputEvent {
    enum class Kind {
        PointerMove,  // position
        PointerDown,  // position; the primary mouse button
        PointerUp,    // position
        SecondaryDown,
        SecondaryUp,
        Wheel,      // amount: notches, positive away from the player
        TouchDown,  // finger, position: a real touch screen. The first finger down also acts as the pointer, so
                    // pointer events that the system makes up from touches are not to be sent as well.
        TouchMove,
        TouchUp,
        Text,  // text: what was typed, UTF-8
        Key,   // key
    };
    enum class KeyCode { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape, Paste };

    Kind kind = Kind::PointerMove;
    Vec2 position;  ///< Pixels from the bottom left.
    float amount = 0;
    int finger = 0;
    std::string text;
    KeyCode key = KeyCode::None;
};

namespace InputFeed {

void Push(InputEvent event);
/// In pixels. The GUI canvas and the cameras follow it.
void SetScreenSize(int width, int height);
/// Drops whatever is queued and every held button and touch, as when the window loses focus.
void Reset();

}  // namespace InputFeed
