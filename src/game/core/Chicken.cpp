/*
 * Walks the chicken to cursor::target and plays out her knock-out. The walk runs in LateUpdate and
 * advances chickenPos, from which the visible object and the shadow are placed. ReviveUpdate
 * compares reviveTimer with the time: before it she is tipped over once and her stars turn, after
 * it ResetChicken restores the saved pose. The knock-out moves only the visible object, so
 * chickenPos keeps her place for the rules.
 */
#include "game/core/Chicken.h"

#include "engine/Animator.h"
#include "engine/Time.h"
#include "game/core/Camera.h"
#include "game/core/Pointer.h"
#include "game/core/Rotations.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/TapSelection.h"
#include "game/server/Sync.h"

namespace {

constexpr float SPEED = 5.0f;        // units a second
constexpr float TURNSPEED = 5.0f;    // share of the turn a second
constexpr float SYNCDELAY = 5.0f;    // after a walk, before her new place is sent
constexpr float SPINSPEED = 100.0f;  // of the stars round her head, degrees a second

// Written by KnockOut and read back by ResetChicken, so it means something only while she lies
// there.
Quat oldChickenRotation;

Animator* ChickenAnimator() {
    Object* hen = Passive::chicken.Get();
    return hen ? hen->GetInChildren<Animator>() : nullptr;
}

void CrossFade(const char* clip) {
    if (Animator* anim = ChickenAnimator()) anim->CrossFade(clip);
}

/// Freezes her where she fell, once the fall has had a moment to show.
Routine StopChickenAnim() {
    co_yield Seconds(0.2f);
    // The animator is looked up again after the wait, because the hen may have gone in the
    // meantime.
    if (Animator* anim = ChickenAnimator()) anim->Stop();
}

void KnockOut(Object& hen) {
    Passive::SelectChicken(false);
    if (Animator* anim = ChickenAnimator()) {
        anim->Restart(cursor::IDLECLIP);
        Launch(StopChickenAnim());
    }
    // The pose has to be saved before the first move below, or she would get up displaced and
    // tilted.
    oldChickenRotation = hen.Rotation();
    Passive::oldChickenPos = hen.Position();
    hen.Move({-0.5f, 0.0f, -0.8f});
    hen.SetRotation(Passive::MAXROT);

    Object* holder = hen.Child("weird holder");
    Object* bone = holder ? holder->Child("Bone014") : nullptr;
    // Without the named bone the stars hang on the hen herself.
    Object& head = bone ? *bone : hen;
    if (Passive::aDizzyObject) {
        Object& dizzy = Passive::aDizzyObject.Spawn(head.Position(), Passive::MAXROT);
        dizzy.Move({0.0f, 0.6f, 0.0f});
        dizzy.localScale *= 3.0f;
        dizzy.Rotate(-170.0f, 0.0f, 0.0f);
        // Attached before the hen is raised and turned over, so that the stars go along with her
        // head.
        dizzy.SetParent(head);
        Passive::dizzyObject = dizzy;
    }
    hen.Move({0.0f, 0.5f, 0.0f});
    hen.Rotate(0.0f, 0.0f, 180.0f);
    hen.Rotate(-30.0f, 0.0f, 0.0f);

    // Read after the last move, so that the revive viewpoint is laid out around the place where
    // she really lies.
    const Vec3 at = hen.Position();
    Passive::reviveFlyLookAt = Object::Create("ReviveLookAt", at + Vec3{-3.0f, 0.0f, 2.0f});
    Passive::reviveFlyLoc = Object::Create("ReviveView", at + Vec3{-4.0f, 5.0f, -3.0f});
}

}  // namespace

void Passive::PlaceChicken(Vec3 position) {
    chickenPos = position;
    if (Object* hen = chicken.Get()) hen->SetPosition(position);
    // The target moves too, or a walk under way would lead her from the new place back to the old
    // goal.
    cursor::target = position;
}

void Passive::ReviveUpdate() {
    if (reviveTimer == NONE) return;
    const float now = Time::Now();
    if (now <= reviveTimer) {
        // The stars double as the mark that she is already down: the first frame finds none and
        // knocks her out, later ones only turn them.
        if (Object* dizzy = dizzyObject.Get()) {
            dizzy->Rotate(0.0f, 0.0f, SPINSPEED * Time::Delta());
        } else if (Object* hen = chicken.Get()) {
            KnockOut(*hen);
        }
        return;
    }
    reviveTimer = NONE;
    // A timer that ran out before any frame tipped her over has left no pose to restore.
    if (dizzyObject) ResetChicken();
    if (windowState == REVIVING) {
        windowState = NONE;
        clickedTime = now;
        // With the flag cleared, BuildingFlightUpdate takes the camera back up.
        camFlying = false;
        ShowTrees(false);
    }
}

void Passive::ResetChicken() {
    Destroy(dizzyObject);
    Destroy(reviveFlyLoc);
    Destroy(reviveFlyLookAt);
    // Clearing dizzyObject lets the next revive timer count as a new knock-out.
    dizzyObject = reviveFlyLoc = reviveFlyLookAt = nullptr;
    if (Object* hen = chicken.Get()) {
        hen->SetRotation(oldChickenRotation);
        hen->SetPosition(oldChickenPos);
    }
    CrossFade(cursor::IDLECLIP);
}

void Passive::ResetChickenState() {
    chickenMoved = false;
    chickenSelected = false;
    reviveTimer = NONE;
    // She stands where she is: only a tap or a scripted walk sets her off.
    cursor::target = chickenPos;
    cursor::arrived = true;
}

void cursor::WalkTo(Vec3 point) {
    target = point;
    arrived = false;
}

void cursor::Start() {
    target = Passive::chickenPos;
    CrossFade(IDLECLIP);
}

void cursor::Walk() {
    using namespace Passive;
    Object* hen = chicken.Get();
    if (!hen) return;
    CrossFade(RUNCLIP);
    const Vec3 way = target - chickenPos;
    const Vec3 step = Normalized(way) * SPEED * Time::Delta();
    // At 5 units a second and a frame of 0.1 seconds the step is 0.5, so with 0.3 left she is put
    // exactly on the target.
    if (SqrLength(step) >= SqrLength(way)) {
        chickenPos = target;
        chickenMoved = true;
        syncTimer = Time::Now() + SYNCDELAY;
        arrived = true;
        idleToggle_ = true;
    } else {
        chickenPos += step;
    }
    hen->SetPosition(chickenPos);
    // A frame of 0.02 seconds takes a tenth of the turn that is left, so she turns fast at first
    // and then eases in.
    hen->SetRotation(Slerp(hen->Rotation(), LookRotation(way), Time::Delta() * TURNSPEED));
}

void cursor::LateUpdate() {
    using namespace Passive;
    // A selected chicken stands still, but `arrived` is kept, so an unfinished walk goes on once
    // she is deselected.
    if (!chickenSelected) {
        if (!arrived) {
            Walk();
        } else if (idleToggle_) {
            CrossFade(IDLECLIP);
            idleToggle_ = false;
        }
    }
    if (Object* blob = shadow.Get()) blob->SetPosition({chickenPos.x - 0.4f, chickenPos.y, chickenPos.z - 0.4f});
    // Cleared every frame, so whatever sets it has to set it again in the next.
    overButton = false;
}
