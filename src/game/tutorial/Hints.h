#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "rules/None.h"

// How the tutorial shows the player what to do: a text panel, an arrow on the screen, arrows and a hand on the ground.
namespace Objectives {

// The panel: the chicken with a speech bubble, sliding in from the right edge of the canvas.

inline constexpr float PANELOUT = 1024;   ///< `chickenX` of a panel wholly off the right edge.
inline constexpr float PANELIN = 724;     ///< `chickenX` of a panel wholly in view.
inline constexpr float PANELSPEED = 200;  ///< Canvas units a second, either way.
/// Longer texts are set in the smaller font.
inline constexpr size_t LONGTEXT = 70;

inline std::string objectiveText;  ///< The panel is out while this is not empty.
inline float nextButton = NONE;    ///< From when the panel's "Next" button shows; pressing it sets NONE.
/// The frame in which "Next" was pressed: the window under the panel must not take that tap as one outside it.
inline int64_t nextPressedFrame = -1;
inline float chickenX = PANELOUT;  ///< The panel's left edge, on the canvas.
inline bool showingGUI = false;    ///< The panel is drawn.

/// Slides the panel in while there is a text, and out once there is none. Once a frame.
void SlideGUI();
/// The panel and its "Next" button, for the tutorial's GUI pass.
void DrawPanel();
/// A rectangle of the panel's 1024 x 600 canvas on the screen: in the bottom-right corner, at the windows' scale, so
/// that on squarer screens the chicken stays beside the windows rather than over their right side.
Rect PanelOnScreen(Rect rect);

/// How the arrow's target is mapped to the screen. NONE stretches it.
enum Constraint : int {
    WIDTH,   ///< Scaled by the screen's height, and anchored across its width.
    HEIGHT,  ///< Scaled by the screen's width, and anchored down its height.
};

inline bool GUIArrow = false;
inline Vec2 GUIArrowTarget{0.0f};  ///< The point of the canvas that the tip touches.
inline int GUIArrowAngle = 0;      ///< Degrees clockwise; 0 points right.
inline int constrain = NONE;
/// The anchor. Across the width 0 is the left edge and 1 the right; down the height 1 keeps to the top, 0 to the
/// bottom.
inline float constrainP = 0.0f;
/// For a target anchored across the width, where it stands on screens taller than the canvas, as the interface has
/// it: 0 keeps to the top edge, 1 to the bottom, and a window's 0.5 stands in the middle.
inline float constrainV = 0.5f;
inline bool arrowAnim = false;  ///< The arrow is to slide in.
inline bool arrowSet = false;   ///< The slide-in has begun.
/// The arrow's tip is at screen x `currentX` + `ARROWREACH`.
inline float currentX = 0.0f;
inline int GUIArrowRest = 0;  ///< The `currentX` at which the slide-in stops.

/// How far right of `currentX` the tip lies, in pixels.
inline constexpr float ARROWREACH = 254;
/// How far from the left the arrow slides in, in pixels, and how far a call moves it.
inline constexpr float ARROWSLIDE = 200;
inline constexpr float ARROWSLIDESTEP = 10;

/// Turns the arrow to a point of a layout that is anchored at `anchor` across the screen. It does not switch it on.
void AimArrow(Vec2 target, int angle, float anchor);

/// A point of the canvas on the screen, as the arrow's constraint maps it.
Vec2 ScaleTarget(Vec2 point);

/// Draws the arrow, if it is wanted.
void ShowGUIArrow();

inline Template aGreenArrow;  ///< Modelled z-up.
inline Template aArchedGreenArrow;
inline Ref<Object> greenArrow;        ///< Over the object that the quest help leads to.
inline Ref<Object> archedGreenArrow;  ///< Over the spot that a step is about.

// The hand: a finger that comes down on a spot of the base, presses and holds, and is lifted again.

inline constexpr int PRESSING = 0;
/// Seconds from one press to the next.
inline constexpr float HANDCYCLE = 3.5f;
/// Where the hand is lifted to, from the spot it presses: up, and back toward the player.
inline constexpr Vec3 HANDLIFT{0, 8, -4};
/// Degrees that the hand tips forward about its own right axis as it presses.
inline constexpr float HANDTILT = 50;

/// The hand, its fingertip at the origin; the rotation it is made with is its lifted pose.
inline Template helperHand;
inline Ref<Object> myHelperHand;
inline int handState = NONE;    ///< NONE or PRESSING.
inline Quat helperStart{};      ///< Lifted,
inline Quat helperEnd{};        ///< and pressing.
inline Vec3 handLoc1{0.0f};     ///< Where the fingertip presses,
inline Vec3 handLoc2{0.0f};     ///< and where it is lifted to.
inline float handTimer = 0.0f;  ///< When the present press began.

/// Shows a hand that presses and holds at `loc`, again and again.
void ShowHand(Vec3 loc);
void HideHand();
/// One frame of the press, while the hand is shown.
void HandUpdate();

}  // namespace Objectives
