// What the rest of the game already calls of the battlefield, until it is built.
#include "engine/Unbuilt.h"

#include "game/zombies/InsideWalls.h"

Vec3 Passive::InsideWalls(Vec3 pos, float /*extraOffset*/) {
    Unbuilt();
    return {pos.x, static_cast<float>(INSIDE), pos.z};
}
