#pragma once

#include "engine/Object.h"
#include "engine/Template.h"
#include "rules/None.h"

namespace Passive {

/// A press that lasts this long picks an object up.
inline constexpr float PRESSTIME = 0.6f;

inline int selectedType = NONE;  ///< An object type, CHICKEN or NONE.
inline Ref<Object> selectedTurret;
inline bool chickenSelected = false;  ///< The next tap sends her somewhere.
inline float pressedTimer = NONE;     ///< When the selected object was pressed.

inline Template rangeRadius;
inline Ref<Object> currentRangeRadius;  ///< The range ring on show.

/// Replaces the range ring by one of radius `range` round `centre`.
void ShowRangeRadius(Vec3 centre, float range);

/// Presses, holds and taps on the base: selects, picks up, sends the chicken off or opens a building.
void SelectionUpdate();
/// Gives an object that was shrinking under a press its size back. For frames in which SelectionUpdate is skipped.
void InterruptHold();

void ResetSelection();

}  // namespace Passive
