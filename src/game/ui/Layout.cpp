#include "game/ui/Layout.h"

#include "engine/Camera.h"
#include "game/ui/ScrollList.h"

namespace Passive {
namespace {

float anchorInUse = BOXPOS;

}  // namespace

float WidthScale() { return static_cast<float>(screenWidth) * (1.0f / BASESCREENWIDTH); }

float HeightScale() { return static_cast<float>(screenHeight) / BASESCREENHEIGHT; }

Rect RectBuilder(Rect rect) {
    const float sx = WidthScale();
    const float sy = HeightScale();
    return {rect.x * sx, rect.y * sy, rect.width * sx, rect.height * sy};
}

Rect RectBuilderConstrain(Rect rect) {
    const float sx = WidthScale();
    return {rect.x * sx, rect.y * HeightScale(), rect.width * sx, rect.height * sx};
}

Rect RectBuilderConstrainW(Rect rect, float anchor) {
    const float d = HeightScale();
    const float slack = anchor * BASESCREENWIDTH * (WidthScale() - d);
    return {rect.x * d + slack, rect.y * d, rect.width * d, rect.height * d};
}

Rect RectBuilderConstrainH(Rect rect, float anchor) {
    const float d = WidthScale();
    const float slack = (1 - anchor) * BASESCREENHEIGHT * (HeightScale() - d);
    return {rect.x * d, rect.y * d + slack, rect.width * d, rect.height * d};
}

Vec2 ScaleTarget(Vec2 point, float anchor) {
    const float d = HeightScale();
    if (anchor == STRETCHED) return {point.x * WidthScale(), point.y * d};
    return {point.x * d + anchor * BASESCREENWIDTH * (WidthScale() - d), point.y * d};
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
    if (ScrollList::IsOpen()) return RectBuilderConstrainW(rect, LEFT_ANCHOR);
    if (anchor == STRETCHED) return RectBuilder(rect);
    return RectBuilderConstrainW(rect, anchor);
}

ScopedAnchor::ScopedAnchor(float anchor) : previous_(anchorInUse) { anchorInUse = anchor; }

ScopedAnchor::~ScopedAnchor() { anchorInUse = previous_; }

}  // namespace Passive
