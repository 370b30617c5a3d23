#pragma once

#include "game/ui/Layout.h"

// Panels and progress bars.
namespace Passive {

enum WindowColour : int {
    WINDOWBLUE,
    WINDOWLIGHTBLUE,
    WINDOWGREEN,
    WINDOWYELLOW,
    WINDOWORANGE,
    WINDOWRED,
    WINDOWPURPLE,
    WINDOWPINK,
    WINDOWWHITE,
    WINDOWLIGHTGREY,
    WINDOWDARKGREY,
    WINDOWBLACK,
};

/// Numbered as the window colours are.
enum TitleBarColour : int {
    NOTITLEBAR = -1,
    TITLEBARBLUE,
    TITLEBARLIGHTBLUE,
    TITLEBARGREEN,
    TITLEBARYELLOW,
    TITLEBARORANGE,
    TITLEBARRED,
    TITLEBARPURPLE,
    TITLEBARPINK,
    TITLEBARWHITE,
    TITLEBARLIGHTGREY,
    TITLEBARDARKGREY,
    TITLEBARBLACK,
};

/// Numbered as the window colours are.
enum BarColour : int {
    BARBLUE,
    BARLIGHTBLUE,
    BARGREEN,
    BARYELLOW,
    BARORANGE,
    BARRED,
    BARPURPLE,
    BARPINK,
    BARWHITE,
    BARLIGHTGREY,
    BARDARKGREY,
    BARBLACK,
};

enum Borders : int { NOBORDERS = -1, GOLDBORDERS, SILVERBORDERS, BROWNBORDERS, BLACKBORDERS };
enum Corners : int { NOCORNERS, SMOOTHCORNERS, CUTCORNERS };
/// The animated glows add turning rays.
enum Glow : int { NOGLOW, GLOWBASIC, GLOWBASICGOLD, GLOWBASICPURPLE, GLOWANIM, GLOWANIMGOLD, GLOWANIMPURPLE };
enum BarOrientation : int { GROWTOLEFT, GROWTORIGHT };
enum BarNumbers : int {
    NONUMBERS,
    WHITENUMBERS,
    BLACKNUMBERS,
    PURPLENUMBERS,
    DOLLARNUMBERS,
    DOLLARNUMBERSNOMAX,
    BLACKNUMBERSNOMAX,
};

inline constexpr float NOSPLIT = -1;
inline constexpr float CORNERSIZE = 11;
inline constexpr float BORDERTHICKNESS = 4;
inline constexpr float TITLEBARTHICKNESS = 64;
inline constexpr float GLOWSIZE = 1.4f;  ///< Size of a glow, relative to its window.

inline Rect currentWindow{0, 0, 0, 0};  ///< The window drawn last, while it is being drawn.

/// A window names only what differs from a plain, opaque, dark grey panel.
struct WindowLook {
    Corners corners = NOCORNERS;
    WindowColour colour = WINDOWDARKGREY;
    Borders border = NOBORDERS;
    float split = NOSPLIT;  ///< Fraction of the width at which a divider runs down the window.
    TitleBarColour titleBar = NOTITLEBAR;
    Glow glow = NOGLOW;
    float alpha = 1;  ///< Of the fill and the title bar; borders are always opaque.
};

struct BarLook {
    WindowColour back = WINDOWDARKGREY;
    BarColour fill = BARGREEN;
    BarOrientation orientation = GROWTORIGHT;
    BarNumbers numbers = NONUMBERS;
    Borders border = NOBORDERS;
    float alpha = 1;  ///< Of all but the numbers.
};

/// Leaves the tint opaque, whatever it was. A window with corners that is under 32 units either way is not drawn.
void DrawWindow(Rect rect, const WindowLook& look = {}, float anchor = CurrentAnchor());

/// Leaves the tint opaque, whatever it was. The bar is empty when `max` is not positive.
void DrawBar(Rect rect, float amount, float max, const BarLook& look, float anchor = CurrentAnchor());

}  // namespace Passive
