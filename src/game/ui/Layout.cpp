#include "game/ui/Layout.h"

#include <algorithm>

#include "engine/Camera.h"
#include "game/ui/ScrollList.h"

namespace Passive {
namespace {

float anchorInUse = BOXPOS;
float verticalInUse = 0.5f;

/// How far in from a side of the screen an anchor must be to make a window.
constexpr float SIDE = 0.02f;

/// Where the canvas's top lies for a rectangle of that scale: a fitted window stands where the scope puts it.
float TopFor(float scale) { return (static_cast<float>(screenHeight) - BASESCREENHEIGHT * scale) * verticalInUse; }

/// The screen's width left over at that scale, of which the anchor takes its share to the left.
float SlackFor(float scale, float anchor) {
    return anchor * (static_cast<float>(screenWidth) - BASESCREENWIDTH * scale);
}

Rect Mapped(Rect canvas, Rect screen) {
    if (onMapped) onMapped(canvas, screen);
    return screen;
}

}  // namespace

float WidthScale() { return static_cast<float>(screenWidth) * (1.0f / BASESCREENWIDTH); }

float HeightScale() { return static_cast<float>(screenHeight) / BASESCREENHEIGHT; }

float ShapeScale(float anchor) {
    const bool window = anchor > SIDE && anchor < 1 - SIDE;
    return window ? std::min(WidthScale(), HeightScale()) : HeightScale();
}

float FontScale() { return std::min(WidthScale(), HeightScale()); }

Rect RectBuilder(Rect rect) {
    const float sx = WidthScale();
    const float sy = HeightScale();
    return Mapped(rect, {rect.x * sx, rect.y * sy, rect.width * sx, rect.height * sy});
}

Rect RectBuilderConstrain(Rect rect) {
    const float sx = WidthScale();
    return Mapped(rect, {rect.x * sx, rect.y * HeightScale(), rect.width * sx, rect.height * sx});
}

Rect RectBuilderConstrainW(Rect rect, float anchor) {
    const float d = ShapeScale(anchor);
    return Mapped(rect, {rect.x * d + SlackFor(d, anchor), rect.y * d + TopFor(d), rect.width * d, rect.height * d});
}

Rect RectBuilderConstrainH(Rect rect, float anchor) {
    const float d = WidthScale();
    const float slack = (1 - anchor) * BASESCREENHEIGHT * (HeightScale() - d);
    return Mapped(rect, {rect.x * d, rect.y * d + slack, rect.width * d, rect.height * d});
}

Vec2 ScaleTarget(Vec2 point, float anchor) {
    if (anchor == STRETCHED) return {point.x * WidthScale(), point.y * HeightScale()};
    const float d = ShapeScale(anchor);
    return {point.x * d + SlackFor(d, anchor), point.y * d + TopFor(d)};
}

Rect PinToRect(Rect pinned, int xOffset, int yOffset, int width, int height) {
    const float d = HeightScale();
    return {pinned.x + static_cast<float>(xOffset) * WidthScale(), pinned.y + static_cast<float>(yOffset) * d,
            static_cast<float>(width) * d, static_cast<float>(height) * d};
}

void ResizeCam(Camera& cam, Rect screenRect) {
    const auto w = static_cast<float>(screenWidth);
    const auto h = static_cast<float>(screenHeight);
    cam.viewport = {screenRect.x / w, 1 - (screenRect.y + screenRect.height) / h, screenRect.width / w,
                    screenRect.height / h};
}

Rect Enlarged(Rect rect) { return Grown(rect, extraButtonWidth / 2, extraButtonWidth / 2); }

float CurrentAnchor() { return anchorInUse; }

Rect Place(Rect rect, float anchor) {
    // Rows of a list are laid out from the list's own corner, which has been placed already.
    if (ScrollList::IsOpen()) {
        const float d = ScrollList::Scale();
        return {rect.x * d, rect.y * d, rect.width * d, rect.height * d};
    }
    if (anchor == STRETCHED) return RectBuilder(rect);
    return RectBuilderConstrainW(rect, anchor);
}

ScopedVertical::ScopedVertical(float vertical) : ScopedLayoutValue(verticalInUse, vertical) {}

ScopedAnchor::ScopedAnchor(float anchor) : ScopedLayoutValue(anchorInUse, anchor) {}

}  // namespace Passive
