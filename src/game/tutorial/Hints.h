#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "rules/None.h"

// How the tutorial shows the player what to do: a text panel, an arrow on the screen, arrows and a hand on the ground.
namespace Objectives {

inline std::string objectiveText;  ///< The panel is out while this is not empty.
inline float nextButton = NONE;    ///< From when the panel's "Next" button shows; pressing it sets NONE.

void SlideGUI();
void DrawPanel();

/// How the arrow's target is mapped to the screen. NONE stretches it.
enum Constraint : int {
    WIDTH,   ///< Scaled by the screen's height, and anchored across its width.
    HEIGHT,  ///< Scaled by the screen's width, and anchored down its height.
};

inline bool GUIArrow = false;
inline Vec2 GUIArrowTarget{0.0f};  ///< The point of the canvas that the tip touches.
inline int GUIArrowAngle = 0;      ///< Degrees clockwise; 0 points right.
inline int constrain = NONE;
inline float constrainP = 0.0f;  ///< The anchor: 0 is the left or top edge, 1 the right or bottom.
inline bool arrowAnim = false;   ///< The arrow is to slide in.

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

inline Template helperHand;

/// Shows a hand that presses and holds at `loc`, again and again.
void ShowHand(Vec3 loc);
void HideHand();
void HandUpdate();

}  // namespace Objectives
