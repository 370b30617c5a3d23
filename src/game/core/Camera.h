#pragma once

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "rules/None.h"

namespace Passive {

inline Ref<Object> mainCamTrans;
inline Ref<Camera> mainCam;

/// Scenery on the horizon, which only a camera that looks sideways can see.
inline Ref<Object> trees1;
inline Ref<Object> trees2;
void ShowTrees(bool show);

inline bool camFlying = false;       ///< The camera is at, or on its way to, a building's viewpoint.
inline float originalHeight = NONE;  ///< The height to climb back to afterwards; NONE while the camera rests.
inline bool flyingToTurret = false;  ///< The camera is gliding over to an object that the help points at.
inline Vec3 flyToTurret{0.0f};       ///< Where it glides to, at its own height.

/// Moves an object one frame's way along the straight line to `loc`. True once it is there.
bool FlyToLoc(Object& trans, Vec3 loc, float speed);

/// Swoops down to the viewpoint `flyLoc`, turning to look at `flyLookAt`.
void StartBuildingFlight(Ref<Object> goal, Ref<Object> flyLookAt);
/// Lets the camera climb back. Harmless when it is not flying.
void EndBuildingFlight();
void BuildingFlightUpdate();

/// Glides over to `goal` at the present height, until the camera is there, a few seconds pass or the player taps.
void StartTurretFlight(Vec3 goal);
void TurretFlightUpdate();

/// The point of the ground under the pointer, or the origin if there is none.
Vec3 PointedGround();

/// Takes `camera` as the main one, and its rotation as the resting one.
void CaptureCamera(Ref<Object> camera);
void ResetCamera();

}  // namespace Passive
