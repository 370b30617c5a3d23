#pragma once

#include "rules/None.h"
#include "rules/SpeedUps.h"

namespace Passive {

inline int num15MSpeeds = 0;
inline int num30MSpeeds = 0;
inline int num1HSpeeds = 0;
inline int num3HSpeeds = 0;
inline int num6HSpeeds = 0;
inline int num12HSpeeds = 0;
inline int num24HSpeeds = 0;

inline int selectedSpeed = NONE;      ///< minutes of the kind picked in the window
inline int totalFFSeconds = 0;        ///< length of the skip that is being made
inline float loadSpinnerEnds = NONE;  ///< when a skip that the server has accepted begins

/// The counter above that belongs to a speed-up index.
int& SpeedUpStock(int speedIndex);

/// Adds `num` items of `type` minutes and brings the next sync forward.
void GiveSpeedUp(int type, int num);

void ResetSpeedUps();

/// Once the server has accepted ROUTINE_SPEEDUPS: takes the items and fades out; the window then makes the skip.
void UseSpeedUps(int speedIndex, int stack);

}  // namespace Passive
