// Windows and bars, from the skin's colour, border and glow pictures. Pieces are drawn in a fixed order, each a box.
#include "game/ui/Window.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/Gui.h"
#include "game/ui/Widgets.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

// Indexed by the value of a window, title bar or bar colour, so the order here must match all
// three enums. WINDOWDARKGREY is 10 and picks "DarkGrey", which makes the style
// "WindowColourDarkGrey".
constexpr std::array<std::string_view, 12> COLOURNAMES{
    "Blue",   "LightBlue", "Green", "Yellow",    "Orange",   "Red",
    "Purple", "Pink",      "White", "LightGrey", "DarkGrey", "Black",
};
// Indexed by Borders. NOBORDERS is -1 and has no entry, so callers must turn it away before they
// look up a metal.
constexpr std::array<std::string_view, 4> METALNAMES{"Gold", "Silver", "Brown", "Black"};
constexpr std::array<std::string_view, 3> GLOWSTYLES{"WindowGlow", "WindowGlowGold", "WindowGlowPurple"};

constexpr float C = CORNERSIZE;
constexpr float B = BORDERTHICKNESS;
constexpr float T = TITLEBARTHICKNESS;

std::string Styled(std::string_view prefix, std::string_view word, std::string_view suffix = "") {
    std::string name(prefix);
    name += word;
    name += suffix;
    return name;
}

// A value outside the table, such as NOTITLEBAR, gives an empty name instead of reading past the
// array.
std::string_view ColourName(int colour) {
    return colour >= 0 && colour < static_cast<int>(COLOURNAMES.size()) ? COLOURNAMES[colour] : "";
}

/// Every piece of one window or bar goes through the mapping of every other widget: by the anchor, or inside a list
/// from the list's own corner.
struct Painter {
    float anchor;

    void Box(Rect canvas, std::string_view style) const { Gui::Box(Place(canvas, anchor), "", style); }
    void Text(Rect canvas, std::string_view text, std::string_view style) const {
        Gui::Box(Place(canvas, anchor), text, style);
    }
};

// The tint is shared by everything drawn after it, so whoever lowers the opacity has to put it
// back to 1.
void SetOpacity(float alpha) { Gui::tint.a = alpha; }

void DrawGlow(Rect r, Glow glow, float anchor) {
    if (glow == NOGLOW) return;
    // The plain and the animated glows share three pictures. GLOWBASICGOLD (2) and GLOWANIMGOLD
    // (5) both come to 1, "WindowGlowGold".
    const int kind = (static_cast<int>(glow) - 1) % 3;
    const Painter paint{anchor};
    // The glow reaches a little further to the left and top than to the right and bottom. For a
    // width of 670 it starts 140 before the window, is 938 wide and so ends 128 beyond it.
    paint.Box(
        {r.x - r.width * GLOWSIZE / 6.7f, r.y - r.height * GLOWSIZE / 6.7f, r.width * GLOWSIZE, r.height * GLOWSIZE},
        GLOWSTYLES[kind]);
    if (glow >= GLOWANIM) DrawRays(glow, r, anchor);
}

// The nine pieces meet without overlapping, so a translucent fill is not blended twice at the
// seams. Both sides must be longer than 2 * C, which is 22, or the middle pieces turn negative;
// the size check in DrawWindow sees to that.
void DrawNineSlice(Rect r, std::string_view fill, std::string_view corner, const Painter& paint) {
    const float x = r.x, y = r.y, w = r.width, h = r.height;
    paint.Box({x, y, C, C}, corner);
    paint.Box({x + C, y, w - 2 * C, C}, fill);
    // A negative size runs back from the edge given, so this covers the last 11 units of the
    // width, and one corner style serves all four corners.
    paint.Box({x + w, y, -C, C}, corner);
    paint.Box({x, y + C, C, h - 2 * C}, fill);
    paint.Box({x, y + h, C, -C}, corner);
    paint.Box({x + C, y + h - C, w - 2 * C, C}, fill);
    paint.Box({x + w, y + h, -C, -C}, corner);
    paint.Box({x + w - C, y + C, C, h - 2 * C}, fill);
    paint.Box({x + C, y + C, w - 2 * C, h - 2 * C}, fill);
}

void DrawBody(Rect r, const WindowLook& look, const Painter& paint) {
    const std::string fill = Styled("WindowColour", ColourName(look.colour));
    const std::string_view smooth = look.corners == SMOOTHCORNERS ? "smooth" : "";
    const bool titled = look.titleBar != NOTITLEBAR;
    const std::string titleFill = titled ? Styled("WindowColour", ColourName(look.titleBar)) : "";
    if (look.corners == NOCORNERS) {
        paint.Box(r, fill);
        if (titled) paint.Box({r.x, r.y, r.width, T}, titleFill);
        return;
    }
    DrawNineSlice(r, fill, Styled("WindowColourCorner", ColourName(look.colour), smooth), paint);
    if (!titled) return;
    // The title bar's corners are always the plain ones.
    const std::string titleCorner = Styled("WindowColourCorner", ColourName(look.titleBar));
    paint.Box({r.x, r.y, C, C}, titleCorner);
    paint.Box({r.x + C, r.y, r.width - 2 * C, C}, titleFill);
    paint.Box({r.x + r.width, r.y, -C, C}, titleCorner);
    // The corner row took the first 11 units of the bar's height; this fills the other 53 at full
    // width, square at the bottom where the bar meets the body.
    paint.Box({r.x, r.y + C, r.width, T - C}, titleFill);
}

void DrawBorders(Rect r, const WindowLook& look, const Painter& paint) {
    const float x = r.x, y = r.y, w = r.width, h = r.height;
    // Distance of the divider from the left edge: a split of 0.25 on a width of 400 gives 100.
    // Without a split it is 0, the left edge itself.
    const float divider = look.split != NOSPLIT ? w * look.split : 0;
    const bool titled = look.titleBar != NOTITLEBAR;
    if (look.border == NOBORDERS) {
        if (look.split == NOSPLIT) return;
        SetOpacity(0.2f);
        paint.Box(titled ? Rect{x + divider, y + T, 1, h - T} : Rect{x + divider, y, 1, h}, "WindowColourBlack");
        SetOpacity(1);
        return;
    }
    // NOBORDERS has returned by now, so the index is within the table.
    const std::string_view metal = METALNAMES[look.border];
    const std::string top = Styled("WindowBorderTop", metal);
    const std::string sides = Styled("WindowBorderSides", metal);
    if (titled) {
        if (look.split != NOSPLIT) paint.Box({x + divider, y + T, B, h - T}, sides);
        paint.Box({x, y + T, w, B}, top);
    } else if (look.corners == NOCORNERS || look.split != NOSPLIT) {
        // A plain window draws its divider even without a split: a second left border, which its look has come to
        // rely on.
        paint.Box({x + divider, y, B, h}, sides);
    }
    if (look.corners == NOCORNERS) {
        paint.Box({x, y, B, h}, sides);
        paint.Box({x + w, y, -B, h}, sides);
        paint.Box({x, y, w, B}, top);
        paint.Box({x, y + h, w, -B}, top);
        return;
    }
    const std::string corner = Styled("WindowBorderCorner", metal, look.corners == SMOOTHCORNERS ? "smooth" : "");
    paint.Box({x, y, C, C}, corner);
    paint.Box({x + w, y, -C, C}, corner);
    paint.Box({x, y + h, C, -C}, corner);
    paint.Box({x + w, y + h, -C, -C}, corner);
    // The straight strips start and stop 11 units short of the ends, where the corner pieces take
    // over.
    paint.Box({x + C, y, w - 2 * C, B}, top);
    paint.Box({x, y + C, B, h - 2 * C}, sides);
    paint.Box({x + C, y + h, w - 2 * C, -B}, top);
    paint.Box({x + w, y + C, -B, h - 2 * C}, sides);
}

struct NumberLabel {
    std::string text;
    std::string_view style;
};

// The label shows the amount as given, not clamped as the fill is, so a bar can be full while its
// number is above the maximum.
NumberLabel BarLabel(BarNumbers numbers, float amount, float max) {
    const std::string a = Rules::FormatFloat(amount);
    const std::string m = Rules::FormatFloat(max);
    switch (numbers) {
        case WHITENUMBERS: return {a + "/" + m, "Font18WhiteC"};
        case BLACKNUMBERS: return {a + "/" + m, "Font18BlackC"};
        case PURPLENUMBERS: return {a + "/" + m, "Font18PurpleC"};
        case DOLLARNUMBERS: return {"$" + a + "/" + m, "Font18GoldC"};
        case DOLLARNUMBERSNOMAX: return {"$" + a, "Font18GoldC"};
        case BLACKNUMBERSNOMAX: return {a, "Font18BlackC"};
        case NONUMBERS: break;
    }
    return {};
}

}  // namespace

void DrawWindow(Rect rect, const WindowLook& look, float anchor) {
    // This returns before the tint or currentWindow is touched, so currentWindow still holds the
    // window before.
    if (look.corners != NOCORNERS && (rect.width < 32 || rect.height < 32)) return;
    const Painter paint{anchor};
    currentWindow = rect;
    // Drawn first so that the body covers its middle, and before the opacity is set, so look.alpha
    // does not fade it.
    DrawGlow(rect, look.glow, anchor);
    SetOpacity(look.alpha);
    DrawBody(rect, look, paint);
    SetOpacity(1);
    DrawBorders(rect, look, paint);
}

void DrawBar(Rect rect, float amount, float max, const BarLook& look, float anchor) {
    const Painter paint{anchor};
    const float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    SetOpacity(look.alpha);
    paint.Box(rect, Styled("WindowColour", ColourName(look.back)));
    if (look.border != NOBORDERS) {
        const std::string_view metal = METALNAMES[look.border];
        const std::string top = Styled("WindowBorderTop", metal);
        const std::string sides = Styled("WindowBorderSides", metal);
        paint.Box({x, y, B, h}, sides);
        paint.Box({x + w, y, -B, h}, sides);
        paint.Box({x, y, w, B}, top);
        paint.Box({x, y + h, w, -B}, top);
    }
    // Testing max first avoids a division by zero. An amount below zero counts as empty and one
    // above max as full.
    const float filled = max > 0 ? std::clamp(amount / max, 0.0f, 1.0f) : 0.0f;
    // The fill stays a border's thickness inside the bar even when no border is drawn. At 30 of
    // 120 on a width of 208, it is 0.25 * 200 = 50 long.
    const float length = filled * (w - 2 * B);
    const std::string fill = Styled("WindowColour", ColourName(look.fill));
    if (length > 0) {
        if (look.orientation == GROWTORIGHT) {
            paint.Box({x + B, y + B, length, h - 2 * B}, fill);
        } else {
            // Starts at the inner right edge and runs left by the negative width.
            paint.Box({x + w - B, y + B, -length, h - 2 * B}, fill);
        }
    }
    SetOpacity(1);
    if (look.numbers == NONUMBERS) return;
    const NumberLabel label = BarLabel(look.numbers, amount, max);
    paint.Text(rect, label.text, label.style);
}

}  // namespace Passive
