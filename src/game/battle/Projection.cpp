#include "game/battle/Projection.h"

#include "engine/Unbuilt.h"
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

int Passive::ProjectWall(Vec3 /*loc*/) {
    Unbuilt();
    return NONE;
}
