#include "game/core/Pointer.h"
#include "game/economy/Building.h"
#include "game/ui/Kit.h"

using namespace Passive;

namespace {

constexpr Rect CROSS{480, 140, 40, 40};
constexpr Rect CROSSAREA{460, 120, 80, 80};

}  // namespace

bool Building::ClosedByClickAway(Rect hit, const ZombieArm* arm) {
    if (!ClickedOutside(hit) || overButton || (arm && arm->UnderPointer())) return false;
    Interact(false);
    return true;
}

bool Building::ClosedByCross(const char* style) {
    Picture(CROSS, style);
    if (!HitButton(CROSSAREA)) return false;
    Interact(false);
    return true;
}
