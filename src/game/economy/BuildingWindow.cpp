/*
 * Shared pieces of the building windows: two ways of closing, which return true so that the caller
 * stops drawing, and an arm that slides out with a button on it.
 */
#include <algorithm>

#include "engine/Time.h"
#include "game/core/Pointer.h"
#include "game/core/WindowState.h"
#include "game/economy/Building.h"
#include "game/ui/Kit.h"

using namespace Passive;

namespace {

constexpr Rect CROSS{480, 140, 40, 40};
constexpr Rect CROSSAREA{460, 120, 80, 80};

}  // namespace

bool Building::ClosedByClickAway(Rect hit, Rect armBox) {
    // An armBox of zero width means that there is no arm to tap.
    if (!ClickedOutside(hit) || overButton || (armBox.width > 0 && PointerOver(armBox))) return false;
    Interact(false);
    return true;
}

bool Building::ClosedByCross(const char* style) {
    Picture(CROSS, style);
    if (!HitButton(CROSSAREA)) return false;
    Interact(false);
    return true;
}

// Half a second after opening, reach is 0.5 and the box stands at startX + 75, 170.
Building::Arm::Arm(float startX) : reach(std::min(Time::Now() - openWindowTime, 1.0f)) {
    // It reaches 150 to the right and 60 up.
    box = {startX + 150 * reach, 200 - 60 * reach, 200, 111};
}

bool Building::Arm::Draw(const char* label) const {
    Picture(box, "ZombieArm");
    const float x = box.x;
    const float y = box.y;
    if (BusySpinner({x + 120, y + 30, 40, 40})) return false;
    const bool pressed = DecoratedButton({x + 90, y + 30, 100, 40}, "ButtonPurple", label, {x + 80, y + 20, 120, 60});
    return pressed && reach > 0.5f;
}
