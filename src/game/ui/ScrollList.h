#pragma once

#include "engine/Math.h"
#include "game/ui/Layout.h"

namespace Passive {

inline Vec2 scrollPosition{};       ///< Offset of the open window's list, in pixels.
inline float scrollStartTime = 0;   ///< When the list began to slide into place.
inline bool scrollSnapped = false;  ///< The slide is over and the list is the player's to move.

/// A swipe: moves the open window's list, and the battle hall's.
void MoveScrollPositions(float amount);

/// For the opener of a window with a list: has the list slide into place.
void StartListSlide();

/// The opening slide of a list. For `seconds` after `start` it runs `offset` back to 0 at `speed` pixels a second;
/// then it puts it on 0, once, and leaves it to the player.
void SlideList(float& offset, float speed, float start = scrollStartTime, float seconds = 0.3f);

/// A scrolling view. In its scope, rectangles count from the top left of the content and are clipped to the view.
///
///     const ScrollList list({320, 165, 340, 250}, {220, 60.0f * rows});
///     SlideList(scrollPosition.y, 2 * (60 * rows - list.ScreenRect().height));
///     for (int row = 0; row < rows; ++row) Picture({0, 60.0f * row, 340, 60}, "Unselected");
class ScrollList {
  public:
    ScrollList(Rect view, Vec2 contentSize, Vec2& offset = scrollPosition);
    ~ScrollList();
    ScrollList(const ScrollList&) = delete;
    ScrollList& operator=(const ScrollList&) = delete;

    /// The view, in screen pixels.
    Rect ScreenRect() const { return screenRect_; }

    /// Whether rows are being drawn.
    static bool IsOpen() { return open_; }
    /// Pixels to a canvas unit of the open list's rows: its window's.
    static float Scale() { return scale_; }

  private:
    static inline bool open_ = false;
    static inline float scale_ = 1;
    Rect screenRect_;
};

}  // namespace Passive
