/*
 * Moves the main camera for two kinds of flight that share FlyToLoc and mainCamTrans. A building
 * flight starts with StartBuildingFlight, and while camFlying is set BuildingFlightUpdate brings
 * the camera a little nearer to its goal each frame. Once the flag is cleared, the same updater
 * climbs back until originalHeight is NONE again. A turret flight is a level glide with its own
 * flag and its own updater. CaptureCamera has to run first, because both updaters return at once
 * without a camera.
 */
#include "game/core/Camera.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "game/ui/Layout.h"

namespace Passive {
namespace {

constexpr float BUILDINGFLIGHTSPEED = 30.0f;
constexpr float TURRETFLIGHTSPEED = 60.0f;
constexpr float CLIMBSPEED = 200.0f;  // back up to the resting height, units a second
constexpr float UNTURNSPEED = 50.0f;  // back to the resting rotation
// At 60 units a second this allows a glide of about 240 units before it is given up.
constexpr float TURRETFLIGHTTIME = 4.0f;
constexpr float TURRETARRIVED = 2.0f;  // on the ground plane

Quat originalRot;
Ref<Object> flyBall;  // what the camera looks at on its way down
Ref<Object> flyLoc;
Ref<Object> flyLookAt;
float flyEndTime = 0.0f;

void ClimbBack(Object& camera) {
    Vec3 position = camera.Position();
    const float climb = Time::Delta() * CLIMBSPEED;
    // A camera that never left its height is home at once: only a camera at rest lets a building open its window.
    const bool landed = originalHeight - position.y <= climb;
    position.y = landed ? originalHeight : position.y + climb;
    camera.SetPosition(position);
    if (camera.Rotation() != originalRot) {
        camera.SetRotation(Slerp(camera.Rotation(), originalRot, Time::Delta() * UNTURNSPEED));
    }
    if (landed) {
        // NONE ends the climb, since BuildingFlightUpdate then stops calling here, and it lets the
        // next flight record a height afresh.
        originalHeight = NONE;
        Destroy(flyBall);
        flyBall = nullptr;
    }
}

}  // namespace

void ShowTrees(bool show) {
    if (Object* trees = trees1.Get()) trees->active = show;
    if (Object* trees = trees2.Get()) trees->active = show;
}

bool FlyToLoc(Object& trans, Vec3 loc, float speed) {
    const Vec3 remaining = loc - trans.Position();
    const Vec3 step = Normalized(remaining) * speed * Time::Delta();
    // Squared lengths compare like plain ones without a root. At speed 30 and a frame of 0.1
    // seconds the step is 3: with 2 left, 9 >= 4 lands on `loc`, with 5 left, 9 < 25 moves on.
    if (SqrLength(step) >= SqrLength(remaining)) {
        trans.SetPosition(loc);
        return true;
    }
    trans.Move(step);
    return false;
}

void StartBuildingFlight(Ref<Object> goal, Ref<Object> lookAt) {
    Object* camera = mainCamTrans.Get();
    if (!camera) return;
    const float height = camera->Position().y;
    Vec3 centre = camera->Position() + camera->Forward() * height;
    if (const Camera* cam = mainCam.Get()) {
        centre = cam->ScreenToWorld({screenWidth * 0.5f, screenHeight * 0.5f}, height);
    }
    // One marker serves every flight.
    Destroy(flyBall);
    flyBall = Object::Create("FlyBall", centre);
    // A flight begun during another, or during the climb, must keep the first height. With a rest
    // at 40 and a new start at 15, the camera still returns to 40.
    if (originalHeight == NONE) originalHeight = height;
    flyLoc = goal;
    flyLookAt = lookAt;
    ShowTrees(true);
    camFlying = true;
}

void EndBuildingFlight() {
    // Only the flag changes here. The climb follows because originalHeight is still set.
    camFlying = false;
    ShowTrees(false);
}

void BuildingFlightUpdate() {
    Object* camera = mainCamTrans.Get();
    if (!camera) return;
    if (camFlying) {
        Object* ball = flyBall.Get();
        // The result is ignored: an arrived camera stays at the goal, still flying, until
        // something clears camFlying.
        if (const Object* goal = flyLoc.Get()) FlyToLoc(*camera, goal->Position(), BUILDINGFLIGHTSPEED);
        if (const Object* lookAt = flyLookAt.Get(); lookAt && ball) {
            FlyToLoc(*ball, lookAt->Position(), BUILDINGFLIGHTSPEED);
        }
        // The marker sets out from the middle of the old view, so the camera swings round to its
        // new subject instead of jumping.
        if (ball) camera->LookAt(ball->Position());
    } else if (originalHeight != NONE) {
        ClimbBack(*camera);
    }
}

void StartTurretFlight(Vec3 goal) {
    const float height = mainCamTrans ? mainCamTrans->Position().y : 0.0f;
    flyToTurret = {goal.x, height, goal.z};
    flyingToTurret = true;
    flyEndTime = Time::Now() + TURRETFLIGHTTIME;
}

void TurretFlightUpdate() {
    Object* camera = mainCamTrans.Get();
    if (!flyingToTurret || !camera) return;
    const float dx = camera->Position().x - flyToTurret.x;
    const float dz = camera->Position().z - flyToTurret.z;
    // Height plays no part in arriving: 1.2 and 1.5 units off give 1.44 + 2.25 = 3.69, which is
    // under 4 and ends the glide.
    if (dx * dx + dz * dz < TURRETARRIVED * TURRETARRIVED || Time::Now() > flyEndTime || Input::Pressed()) {
        flyingToTurret = false;
        return;
    }
    FlyToLoc(*camera, flyToTurret, TURRETFLIGHTSPEED);
}

Vec3 PointedGround() {
    const Camera* cam = mainCam.Get();
    return cam ? cam->GroundPoint(Input::Pointer()) : Vec3{};
}

void CaptureCamera(Ref<Object> camera) {
    mainCamTrans = camera;
    mainCam = camera ? camera->Get<Camera>() : nullptr;
    if (camera) originalRot = camera->Rotation();
}

void ResetCamera() {
    // Only flight state is dropped. The captured camera and its resting rotation survive, so
    // StartUp may follow CaptureCamera.
    camFlying = false;
    originalHeight = NONE;
    flyingToTurret = false;
    Destroy(flyBall);
    flyBall = flyLoc = flyLookAt = nullptr;
}

}  // namespace Passive
