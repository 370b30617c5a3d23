/*
 * Turns presses, holds and releases into selecting, lifting and tapping objects, and into walking
 * orders for the chicken. A press records the nearest object with its scale and the time. Holding
 * on shrinks the object until PRESSTIME is over and then hands it to placement, while an earlier
 * release counts as a tap. The three steps pass their result on through the selection globals, so
 * the look and scale of an object have to be restored before its selection is cleared.
 */
#include "game/core/Selection.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Rotations.h"
#include "game/core/Tint.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Turrets.h"
#include "game/economy/Interactable.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/InsideWalls.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

// How much of its size a held object loses each second, so that the player sees the pick-up coming.
constexpr float HOLDSHRINK = 0.2f;
// Taps that send the chicken somewhere stay this far inside the wall.
constexpr float CHICKENWALLFACTOR = 0.99f;

// The selected object's scale at the press. Hold works from this and not from the current scale,
// or the shrinking would compound from frame to frame.
Vec3 initTurretScale{1.0f};
bool holdShrunk = false;  // the selected object is smaller than initTurretScale

bool IsPlacedObject(int type) { return type >= 0; }

void RestoreScale() {
    if (Object* object = selectedTurret.Get()) object->localScale = initTurretScale;
    holdShrunk = false;
}

void RestoreLook() {
    if (Object* object = selectedTurret.Get()) ChangeTurretColour(*object, GREY, true, selectedType);
}

void DropRangeRadius() {
    Destroy(currentRangeRadius);
    currentRangeRadius = nullptr;
}

void ClearSelection() {
    selectedTurret = nullptr;
    selectedType = NONE;
}

void Press() {
    const Ref<Object> nearest = GetNearestObject();
    if (nearestType == NONE) {
        if (selectedType != NONE && selectedType != CHICKEN) {
            DropRangeRadius();
            RestoreLook();
        }
        ClearSelection();
        return;
    }
    // The old object's look goes back first, as RestoreLook works on selectedTurret and
    // selectedType, which are overwritten below.
    if (IsPlacedObject(selectedType)) {
        DropRangeRadius();
        RestoreLook();
    }
    selectedTurret = nearest;
    selectedType = nearestType;
    pressedTimer = Time::Now();
    initTurretScale = nearest ? nearest->localScale : Vec3{1.0f};
    holdShrunk = false;
}

void Hold() {
    const bool pressing = Input::Held() && selectedType != CHICKEN && windowState == NONE;
    if (selectedType == NONE || (!pressing && windowState != ACCOUNTMAKER)) return;
    const Ref<Object> nearest = GetNearestObject();
    if (nearestType != NONE && nearest == selectedTurret && selectedTurret) {
        const float held = Time::Now() - pressedTimer;
        // After 0.5 seconds the object has 1 - 0.2 * 0.5 = 0.9 of its size.
        selectedTurret->localScale = initTurretScale * (1 - HOLDSHRINK * held);
        holdShrunk = true;
        if (held > PRESSTIME) {
            // It is carried at its own size.
            Object& lifted = *selectedTurret;
            RestoreScale();
            Reposition(lifted);
            interacting = false;
            // With selectedType at NONE, letting go of the carried object does not reach
            // TapObject.
            ClearSelection();
            DropRangeRadius();
        }
        return;
    }
    // The nearest object is no longer the one pressed, so the press is cancelled; returning to the
    // object does nothing until a new press.
    RestoreScale();
    RestoreLook();
    ClearSelection();
}

void OpenBuilding(Object& object) {
    if (camFlying || Time::Now() <= openWindowTime || !Objectives::canSelect || chickenSelected) return;
    // While originalHeight is set, the camera still has to climb back from a building, so no other
    // one opens. The object turns green all the same.
    if (auto* building = object.Get<Interactable>(); building && originalHeight == NONE) {
        building->interacting = true;
        interacting = true;
        if (building->flyToObject && !camFlying) StartBuildingFlight(building->flyLoc, building->flyLookAt);
    }
    ChangeTurretColour(object, GREEN, false, selectedType);
}

// A successful tap keeps the object selected, so that the next press knows whose colour and ring
// to take away.
void TapObject() {
    RestoreScale();
    RestoreLook();
    const bool late = Time::Now() - pressedTimer >= PRESSTIME;
    if (late || GetNearestObject() != selectedTurret || !selectedTurret) {
        ClearSelection();
        DropRangeRadius();
        return;
    }
    // Back-dates the press, so that a further release without a new press counts as late.
    pressedTimer = Time::Now() - PRESSTIME;
    Object& object = *selectedTurret;
    if (const float range = buyables[selectedType].range; range != 0) ShowRangeRadius(object.Position(), range);
    if (selectedType == LOGTHROWER) ShowThrowerRange(object);
    OpenBuilding(object);
}

void Release() {
    // Checked first, so while the chicken awaits a destination, a tap on a building sends her
    // there and does not open it.
    if (chickenSelected) {
        const Vec3 inside = InsideWalls(PointedGround(), CHICKENWALLFACTOR);
        cursor::WalkTo({inside.x, 0.0f, inside.z});
        SelectChicken(false);
        ClearSelection();
    } else if (selectedType == CHICKEN) {
        SelectChicken(true);
    } else if (selectedType != NONE) {
        TapObject();
    }
}

}  // namespace

void ShowRangeRadius(Vec3 centre, float range) {
    DropRangeRadius();
    if (!rangeRadius) return;
    Object& ring = rangeRadius.Spawn(centre, MAXROT);
    // The ring is modelled one unit across and upside down.
    ring.localScale = Vec3{-2.0f} * range;
    currentRangeRadius = ring;
}

void SelectionUpdate() {
    // Press comes before Release, so a press and release within one frame still make a tap.
    if (Input::Pressed()) Press();
    Hold();
    if (Input::Released()) Release();
}

void InterruptHold() {
    if (holdShrunk) RestoreScale();
}

void ResetSelection() {
    selectedType = NONE;
    selectedTurret = nullptr;
    chickenSelected = false;
    pressedTimer = NONE;
    currentRangeRadius = nullptr;
    initTurretScale = Vec3{1.0f};
    holdShrunk = false;
}

}  // namespace Passive
