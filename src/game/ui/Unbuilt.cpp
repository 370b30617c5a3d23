// What the rest of the game already calls of the interface kit, until it is built.
#include "engine/Unbuilt.h"

#include "game/ui/Animations.h"
#include "game/ui/Layout.h"
#include "game/ui/ScrollList.h"

void Passive::MoveScrollPositions(float /*amount*/) { Unbuilt(); }

void Passive::WallAnimUpdate() { Unbuilt(); }

void Passive::FriendAnimUpdate() { Unbuilt(); }

void Passive::SpeedsAnimUpdate() { Unbuilt(); }

void Passive::CloseWindowUpdate() { Unbuilt(); }

Routine Passive::ResizeFonts() {
    Unbuilt();
    co_return;
}
