#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "rules/None.h"

class Camera;
class Object;

// Maps the design canvas to the screen. Both count from the top left.
namespace Passive {

inline constexpr int BASESCREENWIDTH = 1024;
inline constexpr int BASESCREENHEIGHT = 600;
inline constexpr Rect WHOLE_CANVAS{0, 0, BASESCREENWIDTH, BASESCREENHEIGHT};

// An anchor is the fraction of the canvas's width that lands on the same fraction of the screen's.
inline constexpr float LEFT_ANCHOR = 0;
inline constexpr float PANEL_ANCHOR = 0.04f;  ///< The windows of buildings, which leave the building in view.
inline constexpr float BOXPOS = 0.5f;         ///< Centred, as most windows are.
inline constexpr float RIGHT_ANCHOR = 1;
inline constexpr float STRETCHED = NONE;  ///< In place of an anchor: fill the screen, whatever its shape.

/// The screen size, in pixels, that the layout is built for.
inline int screenWidth = BASESCREENWIDTH;
inline int screenHeight = BASESCREENHEIGHT;

/// How much wider and taller than its picture the touch area of a small button is, in canvas units. It is mapped with
/// its button, so it stays the same on every screen: grown with the screen as well, it would reach over the button
/// beside it on a large one.
inline constexpr float extraButtonWidth = 40;

inline float smallScreenMult = 1;  ///< The screen's width over the canvas's.

/// Takes over the screen's size when it has changed, and rescales the fonts to it. Once a frame.
void CheckScreenSize();

/// Sets every style's sizes from the sizes it was made with, at the canvas, for the screen as it is now: by
/// `FontScale`, the text controls too, as the boxes that they are drawn in. Started by `CheckScreenSize`; it waits for
/// the end of the frame, which has been drawn at the old sizes.
Routine ResizeFonts();
/// The same, at once. From then on a style made later is made at the sizes of the rest.
void RescaleSkin();
/// A style's font size as the skin is set for the screen: its canvas size, scaled as every style is. What an
/// animation grows a text from, each time it draws it.
int ScreenFontSize(std::string_view styleName);

/// Pixels to a canvas unit, along each axis of the stretched canvas.
float WidthScale();
float HeightScale();

/// Pixels to a canvas unit of a rectangle that keeps its shape at `anchor`: the height's. On a screen narrower than
/// the canvas a window (anywhere set in from the screen's sides) takes the width's instead, so that it stays whole on
/// the screen, and stands where the innermost `ScopedVertical` puts it; what keeps to a side keeps the height's.
float ShapeScale(float anchor);
/// Pixels to a canvas unit of a style's sizes: as the windows are scaled, so that their texts fit their plates.
float FontScale();

/// While set, told of each canvas rectangle as it is mapped to the screen, so that a point of the canvas can be found
/// where the game drew it, whatever the screen's shape: the driver's taps are. Null in the game.
inline void (*onMapped)(Rect canvas, Rect screen) = nullptr;

/// Stretches the canvas over the screen.
Rect RectBuilder(Rect rect);
/// Stretches the position but keeps the shape, sized by the screen's width.
Rect RectBuilderConstrain(Rect rect);
/// Scales by `ShapeScale`. Anchor 0 keeps to the left edge, 1 to the right.
Rect RectBuilderConstrainW(Rect rect, float anchor);
/// Scales by the screen's width. Anchor 1 keeps to the top edge, 0 to the bottom.
Rect RectBuilderConstrainH(Rect rect, float anchor);
/// `RectBuilderConstrainW` for a point; also takes `STRETCHED`.
Vec2 ScaleTarget(Vec2 point, float anchor);

/// A screen rectangle of the given canvas size, at a canvas offset from the corner of the screen rectangle `pinned`.
Rect PinToRect(Rect pinned, int xOffset, int yOffset, int width, int height);
/// A screen rectangle of the given canvas size over a point of the world, or beside it with `offset`.
Rect RectOnWorldTarget(bool offset, Vec3 worldCoords, int width, int height);
/// A screen rectangle of the given canvas size beside a thing of the world as the main camera shows it, all that it
/// draws but what lies under `leaveOut` (a ring round it, say): level with its point and a little lower, `margin`
/// pixels clear of it on its left or, where the screen has no room there, on its right.
Rect RectBesideWorldObject(const Object& object, const Object* leaveOut, int width, int height, float margin);
/// Makes a camera draw into a screen rectangle.
void ResizeCam(Camera& cam, Rect screenRect);

/// `rect` with one margin added left and right, and another above and below.
constexpr Rect Grown(Rect rect, float marginX, float marginY) {
    return {rect.x - marginX, rect.y - marginY, rect.width + 2 * marginX, rect.height + 2 * marginY};
}

/// `rect` scaled about its centre.
constexpr Rect Scaled(Rect rect, float scale) {
    return Grown(rect, rect.width * (scale - 1) / 2, rect.height * (scale - 1) / 2);
}

/// The standard touch area of a small button: `rect` grown by half of `extraButtonWidth` on every side.
Rect Enlarged(Rect rect);

/// The anchor of the innermost `ScopedAnchor`; `BOXPOS` outside any.
float CurrentAnchor();

/// Where the kit draws a canvas rectangle on the screen. Inside a `ScrollList` the anchor has no say: rows count from
/// the list's own corner.
Rect Place(Rect rect, float anchor = CurrentAnchor());

/// Sets one of the layout's values for all that is drawn in its scope, and gives the old one back at its end.
class ScopedLayoutValue {
  public:
    ScopedLayoutValue(float& value, float scoped) : value_(value), previous_(std::exchange(value, scoped)) {}
    ~ScopedLayoutValue() { value_ = previous_; }
    ScopedLayoutValue(const ScopedLayoutValue&) = delete;
    ScopedLayoutValue& operator=(const ScopedLayoutValue&) = delete;

  private:
    float& value_;
    float previous_;
};

/// Where, from top (0) to bottom (1), a window that is fitted to a narrow screen stands: in the middle (0.5) outside
/// any scope. The bars of the interface keep to the edge that they are drawn against.
class ScopedVertical : public ScopedLayoutValue {
  public:
    explicit ScopedVertical(float vertical);
};
inline constexpr float TOP_EDGE = 0;
inline constexpr float BOTTOM_EDGE = 1;

/// Sets the anchor of all that is drawn in its scope.
class ScopedAnchor : public ScopedLayoutValue {
  public:
    explicit ScopedAnchor(float anchor);
};

}  // namespace Passive
