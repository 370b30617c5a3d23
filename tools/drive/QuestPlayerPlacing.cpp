// Where the quest player puts what it buys: turrets behind the stretch of wall that the least firepower guards, a
// machine gun at every corner and two by the chicken, buildings round her in the middle, buttresses at the corners
// first.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "drive/QuestPlayerParts.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Selection.h"
#include "game/defences/Placement.h"
#include "game/defences/Purchases.h"
#include "game/defences/Walls.h"
#include "game/zombies/InsideWalls.h"

namespace QuestPlayer {
namespace {

using namespace Passive;

/// How near the chicken a turret stands that guards her, and how many machine guns do.
constexpr float CHICKENGUARD = 12;
constexpr int CHICKENGUNS = 2;
/// How far outside its segment a zombie stands that attacks it, and how near the ring's corner a corner segment lies.
constexpr float OUTSIDE = 3;
constexpr float CORNERREACH = 12;
/// What a corner segment that no machine gun reaches adds to a spot's worth for a machine gun.
constexpr float UNGUNNEDCORNER = 10;
/// A turret that guards the wall stands at least this far inside it and at most GUARDBAND, on a grid of GUARDSTEP.
constexpr float GUARDDEPTH = 8;
constexpr float GUARDBAND = 16;
constexpr float GUARDSTEP = 4;
/// The reach counted for a tar slick, which has no range ring.
constexpr float TARREACH = 20;
/// The share of its own size by which a placed object keeps off the wall, as the placing cursor keeps it.
constexpr float WALLMARGIN = 0.02f;

/// Whether a turret of that kind standing there reaches the zombies that attack a segment, who stand outside it.
bool Reaches(int kind, Vec3 spot, int wall) {
    const float reach = buyables[kind].range > 0 ? buyables[kind].range : TARREACH;
    return Length(spot - wallPosns[static_cast<size_t>(wall)]) + OUTSIDE < reach;
}

/// How much a turret of that kind counts for the segments it reaches, against a machine gun's 1.
float Firepower(int kind) {
    switch (kind) {
        case MACHINEGUN: return 1;
        case SNIPER:
        case SAM: return 0.5f;
        case CANNON: return 0.3f;
        default: return 0;  // a tar slick slows, a log thrower aims at its own spot
    }
}

bool IsCorner(int wall) {
    const Vec3& p = wallPosns[static_cast<size_t>(wall)];
    return std::abs(p.x) > WALLX - CORNERREACH && std::abs(p.z) > WALLZ - CORNERREACH;
}

bool ReachesCorner(Vec3 spot) {
    for (int wall = 0; wall < NUMWALLS; ++wall) {
        if (IsCorner(wall) && Reaches(MACHINEGUN, spot, wall)) return true;
    }
    return false;
}

/// The first machine gun away from the chicken that reaches no corner, while some corner has none. A base with
/// too few guns to give each corner one keeps them where they cover the middles.
Object* IdleGun() {
    if (static_cast<int>(placedObjects[MACHINEGUN].size()) < CHICKENGUNS + NUMSIDES) return nullptr;
    std::array<bool, NUMWALLS> gunned{};
    for (const Ref<Object>& gun : placedObjects[MACHINEGUN]) {
        for (int wall = 0; wall < NUMWALLS && gun; ++wall) {
            if (Reaches(MACHINEGUN, gun->Position(), wall)) gunned[static_cast<size_t>(wall)] = true;
        }
    }
    bool bare = false;
    for (int wall = 0; wall < NUMWALLS; ++wall) bare = bare || (IsCorner(wall) && !gunned[static_cast<size_t>(wall)]);
    if (!bare) return nullptr;
    for (const Ref<Object>& gun : placedObjects[MACHINEGUN]) {
        if (gun && Length(gun->Position() - chickenPos) >= CHICKENGUARD && !ReachesCorner(gun->Position()))
            return gun.Get();
    }
    return nullptr;
}

/// Sets the object that is being placed down on a spot, as the placing cursor would, and says whether it may stay
/// there. A buttress snaps to the segment it is put against; anything else stays inside the ring.
bool TryAt(Object& object, int type, Vec3 spot) {
    const Vec3 inside = type == BUTTRESS ? spot : InsideWalls(spot, 1 - WALLMARGIN * buyables[type].radius);
    object.SetPosition({inside.x, 0.0f, inside.z});
    CanPlace();
    return canPlace;
}

/// `steps` spots evenly round a circle on the ground.
void AddRing(std::vector<Vec3>& spots, Vec3 centre, float radius, int steps) {
    for (int step = 0; step < steps; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps);
        spots.push_back(centre + Vec3{radius * std::cos(angle), 0, radius * std::sin(angle)});
    }
}

}  // namespace

/// Puts a new object down on the first free spot, and has the server agree as the OK button does.
bool Player::Place(int type) {
    Passive::Buy(type);
    Object* object = positioning.Get();
    if (!isPositioning || object == nullptr) return false;
    for (const Vec3& spot : Spots(type)) {
        if (!TryAt(*object, type, spot)) continue;
        confirmWindow = true;
        if (type != BUTTRESS) waitingForServer = true;
        SpendMoney(MONEY_BUYTURRET, PurchaseInfo(), turretCost);
        return true;
    }
    EndPlacing();
    return false;
}

/// A machine gun that reaches no corner, and does not guard the chicken, is carried to a corner that no machine
/// gun reaches, as a player drags it there.
void Player::MoveGuns() {
    for (Object* idle = IdleGun(); idle != nullptr; idle = IdleGun()) {
        const Vec3 was = idle->Position();
        selectedType = MACHINEGUN;
        Reposition(*idle);
        Object* carried = positioning.Get();
        if (!isPositioning || carried == nullptr) return;
        bool moved = false;
        for (const Vec3& spot : Spots(MACHINEGUN)) {
            if (Length(spot - chickenPos) < CHICKENGUARD) continue;
            moved = TryAt(*carried, MACHINEGUN, spot);
            if (moved) break;
        }
        if (!moved) carried->SetPosition(was);
        Position();
        confirmWindow = false;
        if (!moved) return;
        Note("moved a Machine Gun to a corner");
    }
}

void Player::EndPlacing() {
    if (!isPositioning || waitingForServer) return;
    EndPositioning();
    isPositioning = confirmWindow = false;
    Destroy(positioning);
    positioning = nullptr;
}

/// The segments without a buttress: the corners first, which take the brunt of every wave, those where the wall
/// fell most before the others.
std::vector<Vec3> Player::ButtressSpots() const {
    std::vector<int> walls;
    for (int wall = 0; wall < NUMWALLS; ++wall) {
        if (buttressLevels[static_cast<size_t>(wall)] == NONE) walls.push_back(wall);
    }
    const auto fell = [this](int wall) { return breaches_[static_cast<size_t>(wall)]; };
    const auto out = [](int wall) { return SqrLength(wallPosns[static_cast<size_t>(wall)]); };
    std::stable_sort(walls.begin(), walls.end(), [&](int a, int b) {
        if (IsCorner(a) != IsCorner(b)) return IsCorner(a);
        return fell(a) != fell(b) ? fell(a) > fell(b) : out(a) > out(b);
    });
    std::vector<Vec3> spots;
    spots.reserve(walls.size());
    for (const int wall : walls) spots.push_back(wallPosns[static_cast<size_t>(wall)]);
    return spots;
}

/// Where a player puts things: a turret behind the stretch of wall that the fewest guard, buildings round the
/// chicken in the middle.
std::vector<Vec3> Player::Spots(int type) const {
    std::vector<Vec3> spots;
    if (type == BUTTRESS) return ButtressSpots();
    if (!buyables[type].offensive) {
        for (const float radius : {9.0f, 13.0f, 17.0f, 21.0f, 25.0f})
            AddRing(spots, {}, radius, static_cast<int>(radius));
        return spots;
    }
    // Each segment counts the firepower that reaches the zombies in front of it.
    std::array<float, NUMWALLS> guards{};
    std::array<int, NUMWALLS> guns{};
    for (int kind = 0; kind < NUMOBJECTTYPES; ++kind) {
        if (!buyables[kind].offensive) continue;
        for (const Ref<Object>& placed : placedObjects[kind]) {
            if (!placed) continue;
            for (int wall = 0; wall < NUMWALLS; ++wall) {
                if (!Reaches(kind, placed->Position(), wall)) continue;
                guards[static_cast<size_t>(wall)] += Firepower(kind);
                if (kind == MACHINEGUN) ++guns[static_cast<size_t>(wall)];
            }
        }
    }
    // Hounds jump the wall: a couple of machine guns stay by the chicken.
    int guarding = 0;
    for (const Ref<Object>& placed : placedObjects[MACHINEGUN]) {
        if (placed && Length(placed->Position() - chickenPos) < CHICKENGUARD) ++guarding;
    }
    if (type == MACHINEGUN && guarding < CHICKENGUNS) {
        for (const float radius : {5.0f, 7.0f, 9.0f, 11.0f}) AddRing(spots, chickenPos, radius, 12);
    }
    // Then behind the wall where the turret reaches most of the segments that the least firepower guards. The
    // corners, where two sides' zombies meet, need the most.
    struct Candidate {
        Vec3 spot;
        float cover = 0;
    };
    std::vector<Candidate> candidates;
    for (float x = GUARDDEPTH - WALLX; x <= WALLX - GUARDDEPTH; x += GUARDSTEP) {
        for (float z = GUARDDEPTH - WALLZ; z <= WALLZ - GUARDDEPTH; z += GUARDSTEP) {
            if (std::min(WALLX - std::abs(x), WALLZ - std::abs(z)) > GUARDBAND) continue;
            Candidate candidate{{x, 0, z}};
            for (int wall = 0; wall < NUMWALLS; ++wall) {
                if (!Reaches(type, candidate.spot, wall)) continue;
                const auto w = static_cast<size_t>(wall);
                const float need = (IsCorner(wall) ? 2.0f : 1.0f) + static_cast<float>(breaches_[w]);
                candidate.cover += need / ((1 + guards[w]) * (1 + guards[w]));
                // Every corner wants a machine gun of its own: nothing else kills a crowd as fast.
                if (type == MACHINEGUN && IsCorner(wall) && guns[w] == 0) candidate.cover += UNGUNNEDCORNER;
            }
            candidates.push_back(candidate);
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.cover > b.cover; });
    for (const Candidate& candidate : candidates) spots.push_back(candidate.spot);
    return spots;
}

}  // namespace QuestPlayer
