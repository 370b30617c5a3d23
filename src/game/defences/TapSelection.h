#pragma once

#include <vector>

#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "rules/None.h"

namespace Passive {

/// Taps nearer than this to an object find it.
inline constexpr float SELECTDISTANCE = 4.0f;
/// Taps nearer than this to a pickup collect it.
inline constexpr float PICKDISTANCE = 6.0f;

inline int nearestType = NONE;  ///< The type that the last GetNearestObject found.

/// The nearest of the chicken, the lab and every placed object to the pointed ground point, if one is near enough;
/// collects the pickups around that point as well.
Ref<Object> GetNearestObject();

/// Collects the energy and coins lying round a ground point.
void PickItems(Vec3 clickedLoc);

// How the chicken looks while she waits to be sent somewhere.
inline Template aChickenHalo;
inline Ref<Object> selectHalo;
inline constexpr Color CHICKENSELECTED{0.5f, 0.95f, 0.5f, 1.0f};

/// Selects the chicken for moving, or during a knock-out flies the camera to her; false lets her go again.
void SelectChicken(bool select);

/// Ends the selection of a placed object, but not the chicken's.
void DeselectTurret();

}  // namespace Passive
