#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/Template.h"
#include "rules/Ids.h"
#include "rules/None.h"

namespace Passive {

/// Each object type as the shop builds it.
inline std::array<Template, NUMOBJECTTYPES> buyableObjects;

/// A placed object turns in steps of 360 / NUMROTATIONS degrees.
inline constexpr float NUMROTATIONS = 64;

inline bool isPositioning = false;  ///< An object follows the finger until the player drops it.
inline Ref<Object> positioning;     ///< That object.
inline int positioningType = NONE;
inline float positioningTimer = 0.0f;  ///< When it was picked up.
inline bool confirmWindow = false;     ///< The finger was lifted on the map: ask whether to drop it there.
inline bool waitingForServer = false;  ///< A purchase is being confirmed, and the object stays where it is.

/// The band at the edge of the screen that the pointer is in while placing, which scrolls the camera.
enum EdgeState : int { EDGE_TOP, EDGE_LEFT, EDGE_RIGHT, EDGE_BOTTOM };
inline int edgeState = NONE;

/// Decides whether the object may be dropped where it is, and tints it to say so.
void CanPlace();

/// Lifts a placed object off the base, to be put down elsewhere.
void Reposition(Object& object);

}  // namespace Passive
