// Where a zombie walks: its segment or breach, its side of the map, and the points it makes for.
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "game/core/Chicken.h"
#include "game/core/Randy.h"
#include "game/defences/Walls.h"
#include "game/zombies/DistChecks.h"
#include "game/zombies/Ground.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieBody.h"

namespace {

// The segments of each map side, as a run of indices: +z, +x, -z, -x.
constexpr std::array<int, 4> SIDEFIRST{0, 16, 5, 10};
constexpr std::array<int, 4> SIDEEND{5, 22, 10, 16};

// The eight points inside the ring that zombies coming through a breach are dealt in turn.
constexpr std::array<Vec2, 8> FINDPLAYERPOINTS{{
    {-32, 0},
    {32, 0},
    {0, -35},
    {0, 35},
    {32, 35},
    {-32, -35},
    {32, -35},
    {-32, 35},
}};

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    if (lengths == 0) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}

}  // namespace

void Zombie::ChooseWall() {
    // A zombie that is made to choose again lets go of its spike piece, or the piece stays taken for ever.
    FreeSpike();
    if (Passive::wallLevel == 0) {
        state = FOLLOWING;
        return;
    }
    moveToCorner = false;
    closestBreak = NONE;
    if (zombieType == DOG || zombieType == LADDER || zombieType == CHEETAH) {
        CalcMapSideFromLoc();
        float best = 0;
        targetWall = NONE;
        for (int wall = SIDEFIRST[mapSide]; wall < SIDEEND[mapSide]; ++wall) {
            const float d2 = SqrGroundDistance(myPosition, Passive::wallPosns[wall]);
            if (targetWall == NONE || d2 < best) {
                best = d2;
                targetWall = wall;
            }
        }
    } else {
        ChooseWallOrBreach();
    }
    if (targetWall != NONE) {
        state = MOVETOWALL;
        arrivedAtTarget = false;
        if (myIndex != NONE) nextDistChecks.SetOutForWall(myIndex);
    } else {
        state = FOLLOWING;
    }
}

void Zombie::ChooseWallOrBreach() {
    // The reach within which a breach draws the zombie grows toward the corners of the map.
    const int r =
        (std::abs(static_cast<int>(myPosition.x)) + std::abs(static_cast<int>(myPosition.z)) + 3 * MAXWALLDIST) / 3;
    const float reach2 = static_cast<float>(r * r);
    int nearestIntact = NONE;
    float bestIntact = 0;
    float bestBreak = 0;
    for (int wall = 0; wall < Passive::NUMWALLS; ++wall) {
        const float d2 = SqrGroundDistance(myPosition, Passive::wallPosns[wall]);
        if (Passive::wallHealths[wall] != 0) {
            if (nearestIntact == NONE || d2 < bestIntact) {
                bestIntact = d2;
                nearestIntact = wall;
            }
        } else if (d2 < reach2 && (closestBreak == NONE || d2 < bestBreak)) {
            bestBreak = d2;
            closestBreak = wall;
        }
    }
    targetWall = nearestIntact;
    GetMapSideFromWall();
    if (closestBreak == NONE) return;
    // The breach wins; the side stays that of the nearest intact segment, where the zombie stands.
    targetWall = closestBreak;
    RouteRoundCorner();
}

void Zombie::RouteRoundCorner() {
    const Vec3& breach = Passive::wallPosns[closestBreak];
    const float toBreach = SqrGroundDistance(myPosition, breach);
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3& c = Passive::wallCorners[corner];
        if (SqrGroundDistance(myPosition, c) >= toBreach) continue;
        // Would the straight walk to the breach cut across the ring at this corner?
        if (AngleBetween(myPosition - c, 1.02f * breach - c) <= 80) continue;
        moveToCorner = true;
        cornerWaypoint = c;
        nextMapSide = GetNextMapSide(corner);
    }
}

void Zombie::GetMapSideFromWall() {
    if (targetWall < 0) return;
    if (targetWall < 5)
        mapSide = 0;
    else if (targetWall < 10)
        mapSide = 2;
    else if (targetWall < 16)
        mapSide = 3;
    else if (targetWall < 22)
        mapSide = 1;
}

void Zombie::CalcMapSideFromLoc() {
    // The thresholds are lopsided, and the waves rely on them as they stand.
    mapSide = 0;
    if (myPosition.z < -59.9f) mapSide = 2;
    if (myPosition.x > 57.5f) mapSide = 1;
    if (myPosition.x < (myPosition.z <= 60 ? -52.8f : -56.4f)) mapSide = 3;
}

int Zombie::GetNextMapSide(int corner) const {
    switch (mapSide) {
        case 0: return corner == 0 ? 1 : 3;
        case 1: return corner == 0 ? 0 : 2;
        case 2: return corner == 1 ? 1 : 3;
        case 3: return corner == 2 ? 2 : 0;
        default: return 0;
    }
}

Vec3 Zombie::GetClosestWallPoint() const {
    const Vec3& c = Passive::wallPosns[targetWall];
    const Vec3& u = Passive::wallSinCoses[targetWall];
    const Vec3 p = AtHeight(myPosition, 0);
    return c + u * glm::dot(p - c, u);
}

void Zombie::GetStandPoint() { myStandPoint = AtHeight(GetClosestWallPoint(), BASEHEIGHT); }

void Zombie::GetFindPlayerPoint() {
    ++findShuffle;
    const Vec2& offset = FINDPLAYERPOINTS[findShuffle % 8];
    findPlayerPoint = {offset.x, 0, offset.y};
    if (findShuffle > 10000) findShuffle = 0;
}

void Zombie::NewShamanPoint() {
    // Two draws, in this order, keep a run the same in a catch-up.
    const float a = Randy::LessRandomFloat(-3, 3, Randy::SEED_SHAMANLOC);
    constexpr float OUT = 55;
    constexpr float ALONG = 45;
    if (mapSide >= 0 && mapSide < 4) {
        const float b = Randy::LessRandomFloat(-20, 20, Randy::SEED_SHAMANLOC);
        const float alongX = std::clamp(myPosition.x + b, -ALONG, ALONG);
        const float alongZ = std::clamp(myPosition.z + b, -ALONG, ALONG);
        switch (mapSide) {
            case 0: myStandPoint = {alongX, 0, OUT + a}; break;
            case 1: myStandPoint = {OUT + a, 0, alongZ}; break;
            case 2: myStandPoint = {alongX, 0, -OUT + a}; break;
            default: myStandPoint = {-OUT + a, 0, alongZ}; break;
        }
    }
    CrossFade(&ZombieBody::walkAnimation1);
    lookPlayerSet_ = false;
    state = SHAMANMOVE;
}

std::optional<Vec2> Zombie::GetBestSmokeTarget() const {
    const Zombie* nearest = nullptr;
    float best = 0;
    for (int i = 0; i < numZombies; ++i) {
        const Zombie& other = *spawnedZombieScripts[i];
        if (other.mapSide != mapSide || other.state != FOLLOWING || other.zombieType == DOG) continue;
        const float d2 = SqrGroundDistance(other.myPosition, Passive::chickenPos);
        if (!nearest || d2 < best) {
            nearest = &other;
            best = d2;
        }
    }
    if (nearest) {
        const Vec3 p = nearest->myPosition;
        // Ten units ahead of it on its way, or halfway when it is nearly there.
        if (best >= 100) {
            const Vec3 ahead = p + 10.0f * Normalized(Passive::chickenPos - p);
            return Vec2{ahead.x, ahead.z};
        }
        Log("!!!!!!!!!!!!!!! HOOOOOOOOOOOOOOOOOORAAAAAAAAAAH!!! WE TESTED IT!!!!!!!!!!!!!!! GetBestSmokeTarget() "
            "closeToChicken");
        const Vec3 halfway = 0.5f * (p + Passive::chickenPos);
        return Vec2{halfway.x, halfway.z};
    }
    std::array<int, Passive::NUMWALLS> attackers{};
    for (int i = 0; i < numZombies; ++i) {
        const Zombie& other = *spawnedZombieScripts[i];
        if (other.mapSide != mapSide || other.zombieType == DOG) continue;
        if (other.state != ATTACKWALL && other.state != MOVETOWALL) continue;
        if (other.targetWall >= 0 && other.targetWall < Passive::NUMWALLS) ++attackers[other.targetWall];
    }
    int busiest = NONE;
    for (int wall = 0; wall < Passive::NUMWALLS; ++wall) {
        if (attackers[wall] > 0 && (busiest == NONE || attackers[wall] > attackers[busiest])) busiest = wall;
    }
    if (busiest == NONE) return std::nullopt;
    return Vec2{Passive::wallPosns[busiest].x, Passive::wallPosns[busiest].z};
}
