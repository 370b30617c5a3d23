/*
 * Swipes, the opening slide and the scroll view all work on list offsets in pixels, and an open
 * list switches `Place` to laying out rows from its own corner.
 */
#include "game/ui/ScrollList.h"

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/battle/Hall.h"

namespace Passive {

void MoveScrollPositions(float amount) {
    // One swipe moves every list: vertical ones with the finger, horizontal ones against it.
    scrollPosition.y += amount;
    scrollPosition.x -= amount;
    Arena::scrollPosition.x += amount;
}

void StartListSlide() {
    scrollStartTime = Time::Now();
    scrollSnapped = false;
}

void SlideList(float& offset, float speed, float start, float seconds) {
    const float left = start + seconds - Time::Now();
    if (left > 0) {
        // At speed 200 with 0.3 seconds left the offset is 60, and it shrinks to 0 as the time
        // runs out.
        offset = speed * left;
        return;
    }
    // Without this check the offset would return to 0 on each later pass and undo the player's
    // swipes.
    if (scrollSnapped) return;
    scrollSnapped = true;
    offset = 0;
}

ScrollList::ScrollList(Rect view, Vec2 contentSize, Vec2& offset) {
    // This must come before `open_` is set, or `Place` would treat the view itself as a row.
    screenRect_ = Place(view);
    const float d = ShapeScale(CurrentAnchor());
    scale_ = d;
    offset = Gui::BeginScrollView(screenRect_, offset, {0, 0, contentSize.x * d, contentSize.y * d});
    open_ = true;
}

ScrollList::~ScrollList() {
    Gui::EndScrollView();
    open_ = false;
}

}  // namespace Passive
