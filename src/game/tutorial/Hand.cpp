// The hand that shows a press and hold on the base: it comes down on the spot, tips forward onto it and holds, and
// every few seconds it is lifted and comes down again.
#include "engine/Time.h"
#include "game/tutorial/Hints.h"

namespace Objectives {

void ShowHand(Vec3 loc) {
    // One hand at a time: a second call moves it rather than leaving the first one behind for good.
    Destroy(myHelperHand);
    handState = PRESSING;
    Object& hand = helperHand.Spawn(loc, helperHand.Specimen().LocalRotation());
    myHelperHand = hand;
    helperStart = hand.Rotation();
    const Vec3 tilt = HANDTILT * hand.Right();
    hand.Rotate(tilt.x, tilt.y, tilt.z);
    helperEnd = hand.Rotation();
    hand.SetRotation(helperStart);
    handLoc1 = loc;
    handLoc2 = loc + HANDLIFT;
    handTimer = Time::Now();
}

void HideHand() {
    handState = NONE;
    Destroy(myHelperHand);
    myHelperHand = nullptr;
}

void HandUpdate() {
    if (handState != PRESSING) return;
    Object* hand = myHelperHand.Get();
    if (hand == nullptr) return;
    const float now = Time::Now();
    if (now > handTimer + HANDCYCLE) {
        hand->SetPosition(handLoc2);
        hand->SetRotation(helperStart);
        handTimer = now;
    }
    const float fraction = 2 * Time::Delta();
    hand->SetPosition(Slerp(hand->Position(), handLoc1, fraction));
    hand->SetRotation(Slerp(hand->Rotation(), helperEnd, fraction));
}

}  // namespace Objectives
