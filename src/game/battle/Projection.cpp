/*
 * Finds where a line drawn from the chicken or the map's centre leaves a rectangle, and shows
 * attack directions on the ground. ProjectWall runs Project against the wall ring and picks the
 * closest segment. LayFloorLines and FloorLines share the renderer list and start time: the first
 * fills them, the second fades the lines frame by frame and then destroys them.
 */
#include "game/battle/Projection.h"

#include <cstdlib>

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/defences/Walls.h"
#include "game/zombies/InsideWalls.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

constexpr float FLOORLINELENGTH = 50;  ///< Of the line's model, which is stretched to the distance.
constexpr float GIANTLINEWIDTH = 4;

struct Fixed {
    int64_t x;
    int64_t z;
};

// The y of a Vec2 carries the map's z here.
Fixed ToFixed(Vec2 p) { return {Rules::RoundToInt64(SCALE * p.x), Rules::RoundToInt64(SCALE * p.y)}; }

Vec3 FromFixed(int64_t x, int64_t z, float y) {
    return {static_cast<float>(x) / SCALE, y, static_cast<float>(z) / SCALE};
}

int64_t Div(int64_t i, int64_t j) { return Rules::Div(static_cast<float>(i), static_cast<float>(j)); }

}  // namespace

Vec3 Project(Vec3 pos, Vec3 chick, float y, int64_t borderX, int64_t borderY) {
    Vec2 p{pos.x, pos.z};
    const Vec2 c{chick.x, chick.z};
    const Vec2 gap = p - c;
    // A point on the chicken itself is taken as a unit beyond her toward +z.
    if (gap.x * gap.x + gap.y * gap.y < 1e-10f) p.y += 1;
    const Fixed P = ToFixed(p);
    const Fixed C = ToFixed(c);
    if (std::abs(C.x) == borderX || std::abs(C.z) == borderY) return chick;
    // The side edge is tried first. With the chicken at the origin and the point at (10, 5), the
    // wall ring gives x = 36000 and z = 5000 * 36000 / 10000 = 18000, so the result is (36, y,
    // 18). For (5, 10) z would be 72000, past 40000, so the line leaves through the far edge
    // below, at x = 20000.
    if (P.x != C.x) {
        const int64_t x = P.x > C.x ? borderX : -borderX;
        const int64_t z = Div((P.z - C.z) * x + C.z * P.x - C.x * P.z, P.x - C.x);
        if (z >= -borderY && z <= borderY) return FromFixed(x, z, y);
    }
    // Keeps the division below from having a zero divisor.
    if (P.z == C.z) return {};
    const int64_t z = P.z > C.z ? borderY : -borderY;
    const int64_t x = Div((P.x - C.x) * z + C.x * P.z - C.z * P.x, P.z - C.z);
    if (x < -borderX || x > borderX) return {};
    return FromFixed(x, z, y);
}

int ProjectWall(Vec3 loc) {
    const bool outside = InsideWalls(loc, 1).y == static_cast<float>(OUTSIDE);
    const Vec3 source = outside ? Vec3{} : chickenPos;
    const Vec3 onWall = Project(loc, source, 0, WALLXSCALED, WALLYSCALED);
    int nearest = 0;
    float best = 1e9f;
    for (int i = 0; i < NUMWALLS; ++i) {
        const float dx = wallPosns[i].x - onWall.x;
        const float dz = wallPosns[i].z - onWall.z;
        const float d = dx * dx + dz * dz;
        // The lower index wins a tie.
        if (d < best) {
            nearest = i;
            best = d;
        }
    }
    return nearest;
}

void LayFloorLines(Vec3 edge, int count, float duration, float spacing, bool wide) {
    if (SaveLoad::fastForwarding || !aFloorLine) return;
    floorLineStart = Time::Now();
    floorLineDuration = duration;
    // Without a wall the zombies make straight for the chicken.
    const Vec3 aim = wallLevel == 0 ? chickenPos : Vec3{};
    const Vec3 ground{edge.x, 0, edge.z};
    const float reach = Length(Vec3{aim.x, 0, aim.z} - ground);
    std::vector<Ref<Renderer>> laid;
    for (int i = 0; i < count; ++i) {
        Object& line = aFloorLine.Spawn(ground);
        line.LookAt({aim.x, 0, aim.z});
        // A distance of 25 halves the 50-unit model.
        line.localScale.z *= reach / FLOORLINELENGTH;
        if (wide) line.localScale.x *= GIANTLINEWIDTH;
        // The outer lines are shifted along their own right, then turned again so that all three
        // converge on the aim.
        if (i > 0) {
            // The second to the left, the third to the right.
            line.Move(line.Right() * (i == 1 ? -spacing : spacing));
            line.LookAt({aim.x, 0, aim.z});
        }
        attackObjects.emplace_back(line);
        laid.emplace_back(line.GetInChildren<Renderer>());
    }
    // A line may already be gone, so each reference is tested before its owner is destroyed.
    for (const Ref<Renderer>& old : floorLineRends) {
        if (old) Destroy(old->Owner());
    }
    floorLineRends = std::move(laid);
}

void FloorLines() {
    if (SaveLoad::fastForwarding || floorLineStart == NONE) return;
    // Two seconds into a duration of five, f is 0.4 and the alpha 0.6.
    const float f = (Time::Now() - floorLineStart) / floorLineDuration;
    if (f < 1) {
        for (const Ref<Renderer>& line : floorLineRends) {
            if (line && !line->materials.empty()) line->materials[0].color.a = 1 - f;
        }
        return;
    }
    for (const Ref<Renderer>& line : floorLineRends) {
        if (line) Destroy(line->Owner());
    }
    // The start time stays set, so later calls come through here with an empty list and do
    // nothing.
    floorLineRends.clear();
}

}  // namespace Passive
