/*
 * Flies a second camera from the main camera's place to a given end, while it looks at a point
 * that moves along a path of its own. The first FlyCam call after a reset lays both paths and
 * makes their guides. Each call then moves the camera and the look-at point part of the way to
 * their guides and steers the guides on. The flight's state is global, so one flight runs at a
 * time and GarbageFlyCam has to end it before another can start.
 */
#include "game/tutorial/CameraFlight.h"

#include <cmath>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/core/Camera.h"
#include "game/core/WindowState.h"
#include "rules/None.h"

namespace Objectives {
namespace {

/// How far off the straight line the paths bow, at their widest.
constexpr float CAMERALIFT = 50;
constexpr float LOOKATDROP = 50;
constexpr float LOOKATSWING = 100;
constexpr float CAMERAFOLLOW = 2;  // per second: how quickly the camera closes on its guide
constexpr float LOOKATFOLLOW = 6;
constexpr float LASTLEGTIME = 1;  // seconds of the glide onto each end waypoint

/// The waypoints between `from` and `to`, in eighths, each pushed off the line by `offset(t)` at t = k / 9.
template <class Offset>
void LayPath(FlightPath& path, Vec3 from, Object& end, const Offset& offset) {
    // The step points from the end back to the start, which is why it is subtracted: from x = 0 to
    // x = 80 it is -10, and k = 3 lies at 30 before the offset.
    const Vec3 step = (from - end.Position()) / static_cast<float>(FLIGHTPOINTS);
    for (int k = 1; k < FLIGHTPOINTS; ++k) {
        const float t = static_cast<float>(k) / 9;
        path.points[static_cast<size_t>(k - 1)] =
            Object::Create("FlightPoint", from - static_cast<float>(k) * step + offset(t));
    }
    path.points[FLIGHTPOINTS - 1] = end;
}

void StartGuide(FlightPath& path, Vec3 at, Quat rotation, Vec3 start) {
    Object& guide = Object::Create("FlightGuide", at, rotation);
    path.guide = guide;
    path.body = guide.Add<Body>();
    path.waypoint = 0;
    path.pathDist = Length(start - path.points[0]->Position());
    path.pathEnd = path.pathDist;
    for (int k = 1; k < FLIGHTPOINTS; ++k) {
        path.pathEnd += Length(path.points[static_cast<size_t>(k)]->Position() -
                               path.points[static_cast<size_t>(k - 1)]->Position());
    }
}

/// Heads the guide for its waypoint, fastest half-way along the whole path.
void SteerGuide(FlightPath& path, int peakSpeed) {
    Object* guide = path.guide.Get();
    Body* body = path.body.Get();
    if (!guide || !body) return;
    if (path.waypoint >= FLIGHTPOINTS) {
        body->velocity = {};
        return;
    }
    // Arrival counts within the distance covered in one frame at speed 100, which is 2 units at 50
    // frames a second, so that a fast guide does not step over its waypoint and turn back.
    const float tolerance = 100 * Time::Delta();
    const Vec3 toWaypoint = path.points[static_cast<size_t>(path.waypoint)]->Position() - guide->Position();
    const float distance = Length(toWaypoint);
    Vec3 velocity{};
    if (distance >= tolerance) {
        // pathDist - distance is the way covered so far. With 25 of 100 units covered the factor
        // is 1 - |50 - 100| / 100 = 0.5, so a peak of 25 gives speed 13.5. The extra 1 gets the
        // guide moving at the start, where the factor is about 0.
        const float middle = 1 - std::abs(2 * (path.pathDist - distance) - path.pathEnd) / path.pathEnd;
        velocity = Normalized(toWaypoint) * (static_cast<float>(peakSpeed) * middle + 1);
    } else {
        ++path.waypoint;
        if (path.waypoint == FLIGHTPOINTS - 1) {
            Launch(MoveObject(path.guide, path.points[FLIGHTPOINTS - 1]->Position(), LASTLEGTIME));
        } else if (path.waypoint > 0 && path.waypoint < FLIGHTPOINTS - 1) {
            path.pathDist += Length(path.points[static_cast<size_t>(path.waypoint)]->Position() -
                                    path.points[static_cast<size_t>(path.waypoint - 1)]->Position());
        }
    }
    if (path.waypoint < FLIGHTPOINTS) body->velocity = velocity;
}

void BuildFlight(Object& endPosn, Object& endLookAt) {
    Passive::ShowTrees(true);
    Passive::windowState = NONE;
    const Camera* main = Passive::mainCam.Get();
    Object& mainRig = main->Owner();
    const Vec3 start = mainRig.Position();
    const Quat rotation = mainRig.Rotation();

    currentLookAtTrans = Object::Create("FlightLookAt", start, rotation);
    const Vec3 firstLook = main->ScreenToWorld(main->PixelViewport().Center(), 2);

    Object& flight = Object::Create("FlightCamera", start, rotation);
    Camera& camera = flight.Add<Camera>();
    camera.fieldOfView = main->fieldOfView;
    camera.background = main->background;
    camera.lighting = main->lighting;
    camera.order = main->order + 1;
    currentFlyCam = camera;
    currentFlyCamTrans = flight;

    const Vec3 end = endPosn.Position();
    // The paths bow across the longer ground axis: a flight of 40 in x and 10 in z is pushed along
    // z, since a push along x would mostly shift the waypoints along the line.
    const bool alongX = std::abs(start.z - end.z) <= std::abs(start.x - end.x);
    const Vec3 side = alongX ? Z_AXIS : X_AXIS;
    // The curve peaks at t = 0.2, so the bow is greatest near the start: at t = 2/9 the waypoint
    // is raised by 50 * 0.222 * 0.366, about 4.1, and moved as far sideways.
    LayPath(flyPath, start, endPosn, [side](float t) {
        const float lift = CAMERALIFT * t * std::pow(1 - t, 4.0f);
        return Y_AXIS * lift + side * lift;
    });
    LayPath(lookAtPath, start, endLookAt, [side](float t) {
        const float m = t * std::pow(1 - t, 3.0f);
        return -Y_AXIS * (LOOKATDROP * m) - side * (LOOKATSWING * m);
    });
    StartGuide(flyPath, start, rotation, start);
    StartGuide(lookAtPath, firstLook, Quat{}, start);
    initFlyCam = false;
}

}  // namespace

void SetFlySpeed(int num) {
    currentFlySpeed = num;
    lookAtFlySpeed = static_cast<int>(std::nearbyint(4.0f * static_cast<float>(num)));
}

// The arguments count only on the call that starts a flight; later calls cannot redirect it.
void FlyCam(Object& endPosn, Object& endLookAt) {
    if (initFlyCam) BuildFlight(endPosn, endLookAt);
    Object* camera = currentFlyCamTrans.Get();
    Object* lookAt = currentLookAtTrans.Get();
    if (!camera || !lookAt) return;
    const float step = Time::Delta();
    if (const Object* guide = flyPath.guide.Get()) {
        camera->SetPosition(camera->Position() - (camera->Position() - guide->Position()) * (CAMERAFOLLOW * step));
    }
    SteerGuide(flyPath, currentFlySpeed);
    if (const Object* guide = lookAtPath.guide.Get()) {
        lookAt->SetPosition(lookAt->Position() - (lookAt->Position() - guide->Position()) * (LOOKATFOLLOW * step));
    }
    SteerGuide(lookAtPath, lookAtFlySpeed);
    camera->LookAt(lookAt->Position());
}

void GarbageFlyCam() {
    // Set ahead of the early return, so the next FlyCam builds a flight even when none was
    // running.
    initFlyCam = true;
    Passive::windowState = NONE;
    if (!currentFlyCam.Get()) return;
    if (Camera* main = Passive::mainCam.Get()) main->enabled = true;
    currentFlyCam->enabled = false;
    for (FlightPath* path : {&flyPath, &lookAtPath}) {
        // The last waypoint is the caller's own object and must outlive the flight.
        for (int k = 0; k < FLIGHTPOINTS - 1; ++k) Destroy(path->points[static_cast<size_t>(k)]);
        Destroy(path->guide);
        *path = {};
    }
    Destroy(currentLookAtTrans);
    Destroy(currentFlyCamTrans);
    currentFlyCam = {};
    Passive::ShowTrees(false);
}

// The object is looked up again each frame because it may be destroyed during the glide, as
// GarbageFlyCam does with a guide. The clamp makes the last step land on `endPos` exactly.
Routine MoveObject(Ref<Object> object, Vec3 endPos, float time) {
    const Object* first = object.Get();
    const Vec3 start = first ? first->Position() : endPos;
    float f = 0;
    while (f < 1) {
        f += Time::Delta() / time;
        if (Object* moving = object.Get()) moving->SetPosition(Lerp(start, endPos, std::min(f, 1.0f)));
        co_yield EndOfFrame();
    }
}

}  // namespace Objectives
