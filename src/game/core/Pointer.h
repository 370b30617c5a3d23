#pragma once

namespace Passive {

// Set by the interface while the pointer is over one of its controls, so that the press does not also act on the base.
inline bool overButton = false;
inline bool overButton2 = false;

// Swipes over a list, in pixels of a 1024-wide screen.
inline constexpr float SWIPESPEED = 0.004f;
inline constexpr float SWIPEDAMPER = 1.2f;   ///< How fast a flicked list slows down.
inline constexpr float MAXSWIPETIME = 0.5f;  ///< A slower swipe leaves the list where the finger left it.
inline constexpr float MINSWIPEDIST = 20.0f;

inline float scrollVelocity = 0.0f;  ///< What a flick left the list to glide by; 0 at rest.
inline bool twoFingers = false;      ///< The last frame with touches had two: a pinch, which selects nothing.

inline bool touchMoved = false;        ///< The present touch is a swipe, not a tap.
inline bool horizontalScroll = false;  ///< The open list scrolls sideways.
inline bool draggingCamera = false;
inline float clickedTime = 0.0f;  ///< When a button last took a tap; the base ignores taps for a moment after.

/// Turns this frame's touches into scrolling, zooming, and placing or selecting.
void PointerUpdate();

void ResetPointer();

}  // namespace Passive
