// The immediate-mode interface, for use inside Component::DrawGui. Rectangles are pixels from the top left.
//
// DrawGui runs twice a frame: for input, front to back, and then to paint. Controls act in the first pass only.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

/// A 2D affine map.
struct GuiMatrix {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 offset;

    Vec2 Apply(Vec2 point) const { return x * point.x + y * point.y + offset; }
    /// Applies the right-hand map first.
    GuiMatrix operator*(const GuiMatrix& inner) const;
    bool operator==(const GuiMatrix&) const = default;
};

namespace Gui {

// These three are reset for each component.
inline Color tint;
inline GuiMatrix matrix;
/// Starts as the component's guiDepth. What is drawn at a lower depth lies on top, whoever draws it.
inline int depth = 0;

/// False in the input pass.
bool IsPainting();

/// In the coordinates being drawn in: inside a scroll view, those of its content.
Vec2 Pointer();
/// Whether the pointer is over a visible part of the rectangle.
bool IsPointerOver(const Rect& rect);

/// Turn (clockwise) or scale everything drawn from here on.
void RotateAround(float degrees, Vec2 pivot);
void ScaleAround(Vec2 factor, Vec2 pivot);

/// Draws the style's picture and the text. A negative width or height mirrors; the empty style draws nothing.
void Box(const Rect& rect, std::string_view text, std::string_view style);

/// Draws nothing. True when a press that began on it is released on it. Of overlapping buttons, the first wins.
bool Button(const Rect& rect);
bool Button(const Rect& rect, std::string_view text, std::string_view style);
/// True once in each frame that it is held.
bool RepeatButton(const Rect& rect, std::string_view text, std::string_view style);

// Each edits the text in place, and cuts it to the limit in characters (none at 0 or below). A click gives it the
// keyboard, and a click on anything else takes it away.
void TextField(const Rect& rect, std::string& text, int limit);
void PasswordField(const Rect& rect, std::string& text, int limit);
void TextArea(const Rect& rect, std::string& text, int limit);

/// Until EndScrollView, rectangles are relative to the content's top left and clipped to the view. Returns the offset,
/// moved by the wheel and kept within the content, for the caller to store; this pass draws at the offset as given, so
/// that a list can slide in from beyond its end. A press that moves while in the view is a swipe and presses nothing.
[[nodiscard]] Vec2 BeginScrollView(const Rect& view, Vec2 offset, const Rect& content);
void EndScrollView();

/// In pixels, without wrapping.
Vec2 TextSize(std::string_view text, std::string_view style);
/// In pixels, wrapped to the width if the style wraps.
float TextHeight(std::string_view text, std::string_view style, float width);

}  // namespace Gui
