// The walled area, for landings, placing and the chicken's walks.
#include "game/zombies/InsideWalls.h"

#include <cmath>

#include "game/defences/Walls.h"

Vec3 Passive::InsideWalls(Vec3 pos, float extraOffset) {
    // The middle segments of the four sides bound the area. The margin grows away from the axes, where the ring's
    // corners bend in.
    int flag = INSIDE;
    float x = pos.x;
    float z = pos.z;
    const float s = std::abs(pos.x) * VERTMULT + WALLOFFSET;
    const float zHigh = (wallPosns[2].z - s) * extraOffset;
    if (pos.z > zHigh) {
        z = zHigh;
        flag = OUTSIDE;
    }
    const float zLow = (wallPosns[7].z + s) * extraOffset;
    if (z < zLow) {
        z = zLow;
        flag = OUTSIDE;
    }
    const float sAlong = std::abs(z) * HORIZMULT + WALLOFFSET;
    const float xLow = (wallPosns[12].x + sAlong) * extraOffset;
    if (pos.x < xLow) {
        x = xLow;
        flag = OUTSIDE;
    }
    const float xHigh = (wallPosns[18].x - sAlong) * extraOffset;
    if (x > xHigh) {
        x = xHigh;
        flag = OUTSIDE;
    }
    return {x, static_cast<float>(flag), z};
}
