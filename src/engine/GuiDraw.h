// What the GUI's paint pass leaves for the renderer, and what it needs to know of fonts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Skin.h"

/// The shapes of the two typefaces, for measuring. Sizes are in pixels.
class FontMetrics {
  public:
    virtual ~FontMetrics() = default;

    /// How far the pen moves after the character.
    virtual float Advance(Typeface typeface, float size, char32_t character) const = 0;
    /// From one baseline to the next.
    virtual float LineHeight(Typeface typeface, float size) const = 0;
    /// From the top of a line to its baseline.
    virtual float Ascent(Typeface typeface, float size) const = 0;
};

/// One thing to draw, in the order of the list, after sorting by depth (higher first, so lower lies on top).
struct GuiDrawCommand {
    enum class Kind { Picture, Text };

    Kind kind = Kind::Picture;
    int depth = 0;
    GuiMatrix matrix;  ///< From the rectangle's pixels to the screen's, top left origin.
    Color tint;
    Rect clip{0, 0, 1e9f, 1e9f};  ///< In screen pixels, top left origin.

    // Picture: stretched over the rectangle, a negative width or height mirroring it.
    std::shared_ptr<const Picture> picture;
    Rect rect;          ///< For text, the box it was set in, which does not clip it.
    std::string style;  ///< The name of the style drawn, so that what is on screen can be found by it.

    // Text: one laid-out line, starting at its baseline.
    std::string text;  ///< UTF-8
    Vec2 baseline;
    Typeface typeface = Typeface::Text;
    float size = 20;  ///< pixels, before the matrix
    bool italic = false;
    Color color;
    Color outline{0, 0, 0, 0};
};

namespace Gui {

/// What the last paint pass drew, already in drawing order.
const std::vector<GuiDrawCommand>& DrawList();

/// The centre, in GUI pixels, of the topmost visible box that the last paint pass drew with this text (a whole line of
/// it) or in this style; empty when there is none.
std::optional<Vec2> FindDrawn(std::string_view textOrStyle);

}  // namespace Gui
