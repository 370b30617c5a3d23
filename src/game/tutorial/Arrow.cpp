// The green arrow that points at a control of the interface. It slides in from the left each time it appears, rests
// with its tip on the control and pulses there, over every window.
#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/tutorial/Hints.h"
#include "game/ui/Layout.h"

namespace Objectives {
namespace {

constexpr Color ARROWTINT{1, 1, 1, 0.7f};
// The picture's size on the canvas.
constexpr float ARROWWIDTH = 164;
constexpr float ARROWHEIGHT = 64;
/// Nearer than every window, whichever part of the game draws it, and than the panel.
constexpr int ARROWDEPTH = -2;

bool Hidden() {
    // The player is putting something down, or the chicken has been caught or is being moved: the arrow would be in
    // the way.
    return !GUIArrow || Passive::isPositioning || Passive::windowState == Passive::GOTYOU ||
           Passive::windowState == Passive::MOVECHICKEN;
}

/// Moves `currentX` for this showing: with the target at rest, or 10 pixels further along the slide-in.
void Slide(Vec2 tip) {
    const float rest = tip.x - ARROWREACH;
    if (!arrowAnim) {
        currentX = rest;
    } else if (!arrowSet) {
        GUIArrowRest = static_cast<int>(rest);
        currentX = rest - ARROWSLIDE;
        arrowSet = true;
    } else if (currentX >= static_cast<float>(GUIArrowRest)) {
        arrowAnim = false;
        arrowSet = false;
    } else {
        currentX += ARROWSLIDESTEP;
    }
}

void Draw(Vec2 tip) {
    const Color tint = Gui::tint;
    const GuiMatrix matrix = Gui::matrix;
    const int depth = Gui::depth;
    Gui::tint = ARROWTINT;
    Gui::RotateAround(static_cast<float>(GUIArrowAngle), tip);
    Gui::depth = ARROWDEPTH;
    // It swells to 1.3 times its size and back, a beat every 0.6 s.
    const float pulse = 1 + PingPong(Time::Now() * 50, 15) / 50;
    const float size = Passive::WidthScale() * pulse;
    const float w = ARROWWIDTH * size;
    const float h = ARROWHEIGHT * size;
    // Grown from its tip, which stays on the target.
    Gui::Box({currentX - (w - ARROWREACH), tip.y - h / 2, w, h}, "", "guiArrow");
    Gui::tint = tint;
    Gui::matrix = matrix;
    Gui::depth = depth;
}

}  // namespace

void AimArrow(Vec2 target, int angle, float anchor) {
    GUIArrowTarget = target;
    GUIArrowAngle = angle;
    constrain = WIDTH;
    constrainP = anchor;
    constrainV = 0.5f;
}

Vec2 ScaleTarget(Vec2 point) {
    const float sx = Passive::WidthScale();
    const float sy = Passive::HeightScale();
    switch (constrain) {
        case NONE: return {point.x * sx, point.y * sy};
        case WIDTH: {
            const Passive::ScopedVertical edge(constrainV);
            return Passive::ScaleTarget(point, constrainP);
        }
        case HEIGHT: return {point.x * sx, point.y * sx + (sy - sx) * (1 - constrainP) * Passive::BASESCREENHEIGHT};
        default: return {0, 0};
    }
}

void ShowGUIArrow() {
    if (Hidden()) {
        // The next showing slides in again.
        arrowAnim = true;
        arrowSet = false;
        return;
    }
    const Vec2 tip = ScaleTarget(GUIArrowTarget);
    // The slide counts showings, not seconds; the input pass shows nothing.
    if (Gui::IsPainting()) Slide(tip);
    Draw(tip);
}

}  // namespace Objectives
