// The words that the lesson's steps are written in: what a step shows, what it waits for and how it moves on.
#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/Time.h"
#include "game/core/WindowState.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "rules/None.h"

namespace Objectives {

/// A step's frame: it waits, or acts and moves `objective` on.
using Step = void (*)();

// Each chapter's steps, by step number; null past the chapter's end.
Step IntroStep(int step);         ///< -9 to -6
Step FirstDefenceStep(int step);  ///< 0 to 20
Step EconomyStep(int step);       ///< 21 to 38
Step BattleStep(int step);        ///< 39 to 74

namespace Lesson {

inline float Now() { return Time::Now(); }
inline void Advance() { ++objective; }
inline void Say(std::string_view text) { objectiveText = text; }

/// The "Next" button shows in `seconds`.
inline void NextAfter(float seconds) { nextButton = Now() + seconds; }
/// The player has pressed "Next".
inline bool NextPressed() { return nextButton == NONE; }

inline void WaitFor(float seconds) { changeTime = Now() + seconds; }
inline bool Waited() { return Now() > changeTime; }

/// The arrow points at a control of the canvas, coming from `angle`.
inline void Arrow(float x, float y, int angle) {
    GUIArrow = true;
    GUIArrowTarget = {x, y};
    GUIArrowAngle = angle;
    constrainV = 0.5f;
}
inline void Arrow(float x, float y, int angle, int mode) {
    Arrow(x, y, angle);
    constrain = mode;
}
inline void Arrow(float x, float y, int angle, int mode, float anchor) {
    Arrow(x, y, angle, mode);
    constrainP = anchor;
}
/// At a bar of the interface that keeps to the top (0) or bottom (1) edge of a tall screen.
inline void Arrow(float x, float y, int angle, int mode, float anchor, float vertical) {
    Arrow(x, y, angle, mode, anchor);
    constrainV = vertical;
}
inline void ArrowOff() { GUIArrow = false; }
/// The arrow shows exactly while no window is open.
inline void ArrowOnIdle() { GUIArrow = Passive::windowState == NONE; }

inline bool NoWindow() { return Passive::windowState == NONE; }
inline bool Window(int window) { return Passive::windowState == window; }

}  // namespace Lesson
}  // namespace Objectives
