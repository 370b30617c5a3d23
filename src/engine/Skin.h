#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

/// A drawing that can be made at any size: SVG text, or a function that paints it.
struct Picture {
    std::string svg;
    std::function<Image(int width, int height)> paint;
    float slice = 0;          ///< SVG units at each edge that keep their shape while the middle stretches.
    bool keepsShape = false;  ///< Centred in its box rather than stretched.
};

enum class Typeface { Text, Horror };

/// The sizes of a style's text, in pixels at Skin::scale 1.
struct StyleSizes {
    int fontSize = 20;
    float fixedWidth = 0;
    float padding = 0;
};
enum class Align { Start, Center, End };

/// How a box looks: a picture, and the manner of its text. Sizes are those at Skin::scale 1.
struct Style {
    std::string name;
    std::shared_ptr<const Picture> picture;

    Typeface typeface = Typeface::Text;
    int fontSize = 20;
    bool italic = false;
    Color textColor;
    Color outlineColor{0, 0, 0, 0};
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wordWrap = false;
    float fixedWidth = 0;  ///< Replaces the box's width when above 0.
    float padding = 0;
    bool shrinksToFit = false;  ///< A label too wide for its picture is set smaller.

    /// The sizes above as the style was made, which the skin keeps whatever is done to them later: what the game
    /// scales them from. Set by Skin::Add and by the parser's style.
    StyleSizes made;
};

/// The named styles. Names ignore case.
namespace Skin {

/// The styles of the text controls and of a scroll view's position marker.
inline constexpr std::string_view TEXT_FIELD = "TextField";
inline constexpr std::string_view TEXT_AREA = "TextArea";
inline constexpr std::string_view SCROLL_THUMB = "ScrollThumb";

/// Multiplies every font size, fixed width and padding.
inline float scale = 1;

/// Makes the style of a name that has not been added, if the name describes one.
inline std::function<std::optional<Style>(std::string_view name)> parser;

/// Called on each style as it is made, added, parsed or made for an unknown name, before anything draws with it: the
/// game sizes it for the screen as it has sized the rest.
inline std::function<void(Style& style)> onMade;

void Add(Style style);
/// Null for an unknown name.
Style* Find(std::string_view name);
/// The style itself, which the game may change. An unknown name is reported with ReportMissing and draws only its text.
Style& Get(std::string_view name);
/// Every style added or parsed so far, by name.
std::vector<const Style*> All();

}  // namespace Skin
