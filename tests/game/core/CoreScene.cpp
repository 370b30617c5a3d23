/*
 * Builds the small world the camera and chicken tests share: a camera carrying the driver and the
 * cursor, a chicken, and game globals put back to rest. The input helpers queue an event and run a
 * frame, so its effect can be checked as soon as they return.
 */
#include "CoreScene.h"

#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Pointer.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/Walls.h"
#include "game/tutorial/Objectives.h"

namespace {

/// What the controller does with the player's hands and the camera each frame.
class Driver : public Component {
  public:
    // The pointer goes first, so the flights see what a press changed within the same frame.
    void Update() override {
        Passive::PointerUpdate();
        Passive::BuildingFlightUpdate();
        Passive::TurretFlightUpdate();
        Passive::ReviveUpdate();
    }
};

constexpr float CAMERAHEIGHT = 43;

}  // namespace

CoreScene::CoreScene() {
    InputFeed::Reset();
    InputFeed::SetScreenSize(1024, 600);
    // The ring, which bounds where the chicken may walk and where objects may stand.
    Passive::InitWalls();

    camera = &Object::Create("Main Camera", {0, CAMERAHEIGHT, 0}, Euler(90, 0, 0));
    camera->Add<Camera>();
    camera->Add<Driver>();
    camera->Add<cursor>();
    Passive::CaptureCamera(*camera);
    Passive::ResetCamera();
    Passive::InitWalls();  // the ring bounds where the chicken may walk

    hen = &Object::Create("Chicken", {0, 0.025f, 0});
    Passive::chicken = *hen;
    Passive::PlaceChicken(hen->Position());
    Passive::ResetChickenState();
    cursor::arrived = true;

    Passive::ResetSelection();
    Passive::ResetPointer();
    Passive::clickedTime = -1;
    Passive::windowState = NONE;
    Passive::interacting = Passive::upgraderGUI = false;
    Passive::isPositioning = false;
    // These lists are global, so objects placed by an earlier test would otherwise still be in
    // them.
    for (auto& placed : Passive::placedObjects) placed.clear();
    Objectives::canSelect = Objectives::canDragCamera = true;
    Step();
}

CoreScene::~CoreScene() { InputFeed::Reset(); }

// Uses the camera as it stands now, so a point must be worked out again once the camera has moved.
Vec2 CoreScene::ScreenPoint(Vec3 ground) const {
    const Vec3 screen = camera->Get<Camera>()->WorldToScreen(ground);
    return {screen.x, screen.y};
}

void CoreScene::Press(Vec2 at) {
    InputFeed::Push({InputEvent::Kind::PointerDown, at});
    Step();
}

void CoreScene::Release(Vec2 at) {
    InputFeed::Push({InputEvent::Kind::PointerUp, at});
    Step();
}

// Takes two frames, so the press and the release are handled separately.
void CoreScene::Tap(Vec2 at) {
    Press(at);
    Release(at);
}

// Creating the object is not enough: it must also be in the list for its type to count as placed.
Object& CoreScene::Place(int type, Vec3 position) {
    Object& placed = Object::Create("Placed", position);
    Passive::placedObjects[type].emplace_back(placed);
    return placed;
}
