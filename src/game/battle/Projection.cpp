#include "game/battle/Projection.h"

#include "game/defences/Walls.h"
#include "rules/None.h"
#include "rules/Numbers.h"

Vec3 Passive::Project(Vec3 pos, float y, int64_t borderX, int64_t borderY) {
    const int64_t px = Rules::RoundToInt64(pos.x * SCALE);
    int64_t pz = Rules::RoundToInt64(pos.z * SCALE);
    if (px == 0 && pz == 0) pz = 1;
    if (px != 0) {
        const int64_t x = px > 0 ? borderX : -borderX;
        const int64_t z = Rules::Div(static_cast<float>(pz * x), static_cast<float>(px));
        if (z >= -borderY && z <= borderY) return {static_cast<float>(x) / SCALE, y, static_cast<float>(z) / SCALE};
    }
    const int64_t z = pz > 0 ? borderY : -borderY;
    const int64_t x = Rules::Div(static_cast<float>(px * z), static_cast<float>(pz));
    return {static_cast<float>(x) / SCALE, y, static_cast<float>(z) / SCALE};
}

int Passive::ProjectWall(Vec3 loc) {
    const Vec3 onWall = Project(loc, 0, Rules::RoundToInt64(WALLX * SCALE), Rules::RoundToInt64(WALLZ * SCALE));
    int nearest = NONE;
    float best = 0;
    for (int i = 0; i < NUMWALLS; ++i) {
        const float dx = wallPosns[i].x - onWall.x;
        const float dz = wallPosns[i].z - onWall.z;
        const float d = dx * dx + dz * dz;
        // The lower index wins a tie.
        if (nearest == NONE || d < best) {
            nearest = i;
            best = d;
        }
    }
    return nearest;
}
