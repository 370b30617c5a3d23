// The per-frame updaters and the short routines behind the HUD's movements.
#include "game/ui/Animations.h"

#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/WindowState.h"
#include "game/economy/Researcher.h"
#include "game/ui/EnergyBar.h"

namespace Passive {
namespace {

constexpr float BOBHEIGHT = 20;
constexpr float BOBTOP = 19;  ///< Where the hop turns back, short of the height it eases toward.
constexpr float BOBPERIOD = 3;
constexpr float CLOSETIME = 0.3f;

}  // namespace

// Speed depends on the distance from BOBHEIGHT, so the hop leaves fast, slows at the top and
// gathers speed again on the way down. Up and down take about 0.75 seconds each, which leaves half
// of each period at rest on 0.
void ButtonBob::Step() {
    const float now = Time::Now();
    if (now > nextJump) {
        nextJump = now + BOBPERIOD;
        y = 0;
        goingUp = true;
    }
    const float step = Time::Delta() * (BOBHEIGHT - y) * 4;
    if (goingUp) {
        y += step;
        // Easing toward 20 slows without end, so the turn has to come at 19.
        if (y > BOBTOP) goingUp = false;
    } else {
        y = y - step > 0 ? y - step : 0;
    }
}

void WallAnimUpdate() {
    if (wallUpdated) wallButton.Step();
}

void FriendAnimUpdate() {
    if (friendUpdated) friendButton.Step();
}

void SpeedsAnimUpdate() {
    if (speedsUpdated) speedsButton.Step();
}

// Shrinks the window to nothing before windowState lets go of it: 0.15 seconds in, the scale is
// 0.5. The first frame only stamps the time, with NONE meaning not yet stamped. The scale returns
// to 1 at the end so that the next window opens at full size.
void CloseWindowUpdate() {
    if (!closeWindow) return;
    if (closeWindowTime == NONE) closeWindowTime = Time::Now();
    closeWindowScale = 1 - (Time::Now() - closeWindowTime) / CLOSETIME;
    if (closeWindowScale < 0) {
        closeWindow = false;
        closeWindowTime = NONE;
        windowState = NONE;
        closeWindowScale = 1;
    }
}

Routine MoneyFlash(float delay) {
    co_yield Seconds(delay);
    moneyFlash = true;
    co_yield Seconds(0.2f);
    moneyFlash = false;
}

Routine GoldAnim() {
    firstHit = true;
    dollarsFlying = true;
    moneyFlash = true;
    co_yield Seconds(0.1f);
    dollarsFlying = false;
    moneyFlash = false;
    firstHit = false;
}

Routine AnimatePresent() {
    animatingPresent = true;
    // Leaves before the first wait, so eggScale is untouched and the flag is already down.
    if (SaveLoad::fastForwarding) {
        animatingPresent = false;
        co_return;
    }
    for (int i = 0; i < 10; ++i) {
        eggScale += 0.05f;
        co_yield Seconds(0.02f);
    }
    // Swells by 0.5 over 0.2 seconds, then shrinks until the scale is at or just under 0; it is
    // not restored here.
    while (eggScale > 0) {
        eggScale -= 0.03f;
        co_yield Seconds(0.02f);
    }
    animatingPresent = false;
}

Routine ResearchAnim() {
    // A quick rise through 1/10, 1/9 ... 1, a moment at full strength, and a slow fade.
    for (int i = 10; i >= 1; --i) {
        Researcher::animatedColour = 1.0f / static_cast<float>(i);
        co_yield Seconds(0.02f);
    }
    Researcher::animatedColour = 1;
    co_yield Seconds(0.06f);
    for (int i = 1; i < 60; ++i) {
        Researcher::animatedColour = 1 - static_cast<float>(i) / 60;
        co_yield Seconds(0.06f);
    }
    // The fade stops at 1/60, not 0, so clearing the turret is what ends the effect.
    Researcher::animatedTurret = NONE;
}

Routine ShopButtonAnim() {
    for (int i = 5; i >= 1; --i) {
        shopButtonAnim = 1.0f / static_cast<float>(i);
        co_yield Seconds(0.02f);
    }
    shopButtonAnim = 1;
    co_yield Seconds(0.02f);
    for (int i = 1; i < 10; ++i) {
        shopButtonAnim = 1 - static_cast<float>(i) / 10;
        co_yield Seconds(0.02f);
    }
    // NONE, not 0, marks the animation as over, about 0.3 seconds after it began.
    shopButtonAnim = NONE;
}

namespace {

// Takes a pointer because the routine goes on after the call that made it, so the target must
// outlive the slide. From 0 to 100 in 4 steps over 2 seconds, amount is -25 and each pause 0.5.
// The first step comes without a wait. With no steps the position stays at start.
Routine Slide(float* position, int start, int end, float speed, int steps) {
    *position = static_cast<float>(start);
    const float amount = static_cast<float>(start - end) / static_cast<float>(steps);
    const float pause = speed / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        *position -= amount;
        co_yield Seconds(pause);
    }
}

}  // namespace

Routine SlideGUI(int start, int end, float speed, int steps) { return Slide(&slidePos, start, end, speed, steps); }

Routine SlideGUI2(int start, int end, float speed, int steps) { return Slide(&slidePos2, start, end, speed, steps); }

}  // namespace Passive
