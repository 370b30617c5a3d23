#pragma once

#include <array>

#include "engine/Body.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// The first tutorial scenes show the base through a second camera that drifts from the main camera to a waypoint
// along a curved path, while the point it looks at drifts along a path of its own. Two invisible guides are steered
// from waypoint to waypoint, fastest half-way, and the camera and its look-at point follow them softly.
namespace Objectives {

inline constexpr int FLIGHTPOINTS = 8;  ///< Waypoints of each path; the last is the end the caller gave.

inline bool initFlyCam = true;   ///< The next FlyCam starts a new flight.
inline int currentFlySpeed = 0;  ///< Peak extra speed of the camera's guide.
inline int lookAtFlySpeed = 0;   ///< Peak extra speed of the look-at guide.

inline Ref<Camera> currentFlyCam;
inline Ref<Object> currentFlyCamTrans;
inline Ref<Object> currentLookAtTrans;

/// One guide and the path it walks.
struct FlightPath {
    std::array<Ref<Object>, FLIGHTPOINTS> points;  ///< All but the last were made for the flight.
    Ref<Object> guide;
    Ref<Body> body;
    int waypoint = 0;    ///< The one being headed for; FLIGHTPOINTS once finished.
    float pathDist = 0;  ///< Path length from the start up to that waypoint.
    float pathEnd = 0;   ///< The path's whole length.
};
inline FlightPath flyPath;
inline FlightPath lookAtPath;

/// Sets the camera guide's peak speed, and four times that for the look-at guide.
void SetFlySpeed(int num);

/// Starts a flight to `endPosn` looking toward `endLookAt` on the first call after initFlyCam, and advances it by a
/// frame on every call.
void FlyCam(Object& endPosn, Object& endLookAt);

/// Ends the flight, gives the view back to the main camera, and closes any window.
void GarbageFlyCam();

/// Glides an object in a straight line to `endPos` over `time` seconds.
Routine MoveObject(Ref<Object> object, Vec3 endPos, float time);

}  // namespace Objectives
