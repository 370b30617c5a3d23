/*
 * Carries an object from the shop or from its old place to a new one. Buy and Reposition both call
 * PickUp, which spawns a copy into positioning; CanPlace then judges and tints it wherever it is
 * held, and Position drops it into placedObjects or DiscardPositioning throws it away. SpawnByPosn
 * and PlaceButtress use the same drop without a player. The steps talk through shared state:
 * positioningType, bought, repositionIndex and buttressWall have to be set before Position runs,
 * and moves are noted in text logs.
 */
#include "game/defences/Placement.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Difficulty.h"
#include "game/core/PlacementHint.h"
#include "game/core/Pointer.h"
#include "game/core/Prices.h"
#include "game/core/QuestTable.h"
#include "game/core/Rotations.h"
#include "game/core/Selection.h"
#include "game/core/SmoothFollow.h"
#include "game/core/Sounds.h"
#include "game/core/Tint.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/economy/HotPot.h"
#include "game/economy/Minter.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/economy/Spring.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/persistence/NoticeKeys.h"
#include "game/screens/shop/ShopAnim.h"
#include "game/server/Account.h"
#include "game/server/Sync.h"
#include "game/ui/Layout.h"
#include "game/zombies/Ground.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/BasePrices.h"
#include "rules/Numbers.h"
#include "rules/SecureRecord.h"
#include "rules/Text.h"

namespace Passive {
namespace {

// The copy appears where the middle of the screen looks at this depth.
constexpr float PICKUPDEPTH = 32;
// Its range ring lies just above the ground, and a log thrower's round its target.
constexpr float RINGLIFT = 0.04f;
constexpr float THROWERRINGHEIGHT = 0.2f;
// A buttress snaps to a segment whose middle is this near.
constexpr float BUTTRESSSNAP = 7;
constexpr Vec3 BUTTRESSTURN{-90, -90, 90};
constexpr Vec3 THROWERTURN{-90, 90, 90};
// No sync while the player is placing.
constexpr float PLACINGSYNCDELAY = 3;
// A new log thrower's bunches: when they come, how many, and how far beyond the target.
constexpr float FIRSTBUNCHDELAY = 10;
constexpr float SECONDBUNCHDELAY = 30;
constexpr int BUNCHSIZE = 15;
constexpr float BUNCHSPREAD = 1.07f;

// Guards the arrays that are indexed by object type, since NONE and other ids can arrive here as
// well.
bool IsType(int type) { return type >= 0 && type < NUMOBJECTTYPES; }

// A type without a template still gets an empty object under its name, so placing works the same
// way.
Object& SpawnBuyable(int type, Vec3 at, Quat rotation) {
    if (buyableObjects[type]) return buyableObjects[type].Spawn(at, rotation);
    return Object::Create(std::string(buyables[type].name), at, rotation);
}

void SetRingColour(Color colour) {
    if (Object* ring = currentRadius.Get()) {
        for (Renderer* renderer : ring->Renderers()) {
            for (Material& material : renderer->materials) material.color = colour;
        }
    }
}

/// A buttress goes against the last free segment near it.
void SnapButtress(Object& object) {
    // Stays false unless a free segment is near. In that case buttressWall keeps its former value,
    // so it means something only while canPlace is true.
    canPlace = false;
    for (int i = 0; i < NUMWALLS; ++i) {
        // Squared lengths are compared, which saves a root: nearer than 7 means a squared distance
        // below 49.
        if (buttressLevels[i] != NONE || SqrLength(object.Position() - wallPosns[i]) >= BUTTRESSSNAP * BUTTRESSSNAP) {
            continue;
        }
        buttressWall = i;
        canPlace = true;
        const Object* segment = wallObjects[i].Get();
        // A segment that has no object still has a direction, taken from the wall's layout.
        const Quat facing = segment ? segment->Rotation() : Euler(0, WallLayout(i).yaw, 0);
        object.SetPosition(wallPosns[i] + BUTTRESSOFFSET * (facing * Z_AXIS));
        object.SetRotation(facing);
        object.Rotate(BUTTRESSTURN.x, BUTTRESSTURN.y, BUTTRESSTURN.z);
    }
}

/// A log thrower faces the nearest segment and aims beyond it.
void AimAtWall(Object& object) {
    int nearest = 0;
    float best = 99999;
    for (int i = 0; i < NUMWALLS; ++i) {
        const float distance = Length(object.Position() - wallPosns[i]);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    const Vec3 at = object.Position();
    const Vec3 ground{at.x, 0, at.z};
    const Vec3 run = wallSinCoses[nearest];
    const Vec3 wallPoint = Along(ground - wallPosns[nearest], run) + wallPosns[nearest];
    const Object* segment = wallObjects[nearest].Get();
    const Quat facing = segment ? segment->Rotation() : Euler(0, WallLayout(nearest).yaw, 0);
    const Vec3 target = AimThrower(object, wallPoint, -(facing * Z_AXIS));
    object.SetRotation(facing);
    object.Rotate(THROWERTURN.x, THROWERTURN.y, THROWERTURN.z);

    const Vec3 ringAt{target.x, THROWERRINGHEIGHT, target.z};
    // The ring is made only if there is none yet, and later calls just move it. It lies round the
    // target and not round the thrower, so it is not made a child of the object.
    if (Object* ring = currentRadius.Get()) {
        ring->SetPosition(ringAt);
    } else if (myRadius) {
        Object& made = myRadius.Spawn(ringAt, MAXROT);
        made.localScale = Vec3{-2} * ThrowerRingRadius();
        currentRadius = made;
        SetRingColour(RADIUSYELLOW);
    }
}

bool Overlaps(const Object& object) {
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        // Two footprints may touch but not overlap: with radii of 2 and 3, a distance of exactly 5
        // is still allowed.
        const float clearance = buyables[type].radius + positioningRadius;
        for (const Ref<Object>& placed : placedObjects[type]) {
            const Object* other = placed.Get();
            if (other && other != &object && GroundDistance(other->Position(), object.Position()) < clearance) {
                return true;
            }
        }
    }
    return false;
}

// Switches the building's components on at the drop. The researcher differs: only its building
// component is enabled, and myResearcher is pointed at the new one, which matters after a move
// because the copy is another object.
void ActivateBuilding(Object& object, int type) {
    switch (type) {
        case SPRING:
        case HOTPOT:
        case MINTER:
        case ARENA:
            for (const auto& component : object.Components()) component->enabled = true;
            break;
        case RESEARCHER:
            if (auto* building = object.Get<Building>()) {
                auto* lab = static_cast<Researcher*>(building);
                lab->enabled = true;
                myResearcher = lab;
                lab->Brighten();
            }
            break;
        default: break;
    }
}

// Enters the buttress into the ring's arrays and strengthens its segment. Insert reads
// buttressObjects, so this has to run first.
void DropButtress(Object& object) {
    if (buttressWall == NONE) return;
    buttressLevels[buttressWall] = buttressLevel;
    buttressObjects[buttressWall] = object;
    // CarryButtress divides by the same factor when the buttress is picked up. With a factor of
    // 1.5, a segment of 100 rises to 150 and falls back to 100 when the buttress leaves.
    wallHealths[buttressWall] =
        Rules::ToInt(static_cast<float>(wallHealths[buttressWall]) * ButtressHealthMult(buttressLevel));
    if (wallHealths[buttressWall] == 0) BreakButtress(object);
    // The metal cap depends on the buttress levels, so it is worked out after the new level is in
    // place.
    CalcMaxMetal();
}

// Puddles near the tar are hidden, not destroyed, so their entries in waterDecals stay valid.
void DryPuddles(const Object& tar) {
    for (const Ref<Object>& puddle : waterDecals) {
        Object* decal = puddle.Get();
        if (!decal || GroundDistance(decal->Position(), tar.Position()) >= TARPUDDLEDISTANCE) continue;
        for (Renderer* renderer : decal->Renderers()) renderer->enabled = false;
    }
}

/// A moved object goes back in at its old index, so the save record and the change log still pair it by that index.
void Insert(int type, Object& object) {
    std::vector<Ref<Object>>& list = placedObjects[type];
    // The server knows a buttress by its place in the ring, so the list runs in segment order.
    if (type == BUTTRESS && buttressWall != NONE && buttressObjects[buttressWall].Get() == &object) {
        list.clear();
        for (const Ref<Object>& buttress : buttressObjects) {
            if (Object* standing = buttress.Get()) list.emplace_back(*standing);
        }
        return;
    }
    // A new object, or an index past the end, is appended. After object 2 of five is lifted out,
    // four are left, and inserting at 2 gives each of the others its old index again.
    if (repositionIndex == NONE || repositionIndex >= static_cast<int>(list.size())) {
        list.emplace_back(object);
    } else {
        list.insert(list.begin() + repositionIndex, object);
    }
}

std::string Spot(Vec3 at) { return Rules::FormatPosition({at.x, at.z}); }

/// Gives the copy of a building what the old one had: its level and its running work.
void CarryBuilding(Object& old, Object& copy, int type) {
    auto* from = old.Get<ProductionBuilding>();
    auto* to = copy.Get<ProductionBuilding>();
    if (!from || !to) return;
    // A pot's production follows its level only when its own start has run before the upgrades.
    if (type == HOTPOT) to->EnsureStarted();
    // The level is reached by replaying the upgrades one at a time, so whatever an upgrade changes
    // is applied to the copy too.
    for (int v = 0; v < from->version; ++v) to->Upgrade();
    if (type == SPRING) {
        static_cast<Spring*>(to)->readyTime = static_cast<Spring*>(from)->readyTime;
    } else if (type == MINTER) {
        const auto* minter = static_cast<Minter*>(from);
        if (minter->mintIndex != NONE) {
            static_cast<Minter*>(to)->mintIndex = minter->mintIndex;
            static_cast<Minter*>(to)->readyTime = minter->readyTime;
        }
    }
}

// Frees the segment, so that the buttress can be put back on it, and takes its strengthening off
// again.
void CarryButtress(const Object& old, Object& copy) {
    const int wall = GetButtressWall(old);
    buttressLevel = std::max(buttressLevels[wall], 0);
    // Read before the level is set to NONE below, as the factor belongs to the level the buttress
    // had.
    const float mult = ButtressHealthMult(buttressLevels[wall]);
    buttressLevels[wall] = NONE;
    buttressObjects[wall] = nullptr;
    // A factor of 0 would divide by zero, so the health is then left as it is.
    if (mult > 0) wallHealths[wall] = Rules::ToInt(static_cast<float>(wallHealths[wall]) / mult);
    UpgradeButtressModel(copy, buttressLevel);
}

void StartPlacingLook(int type) {
    positioningType = type;
    positioningRadius = buyables[type].radius;
    isPositioning = true;
    positioningTimer = Time::Now();
    SmoothFollow::StartPositioningZoom();
    positioningText = true;
}

}  // namespace

// The price depends on how many of the type stand already. An unknown type costs 0.
int64_t GetCost(int type) {
    if (!IsType(type)) return 0;
    return Rules::ObjectCost(prices.objects[type], static_cast<int>(placedObjects[type].size()));
}

// Checks the limit first and the money second, then puts the object into the player's hand. The
// money is only compared here; nothing is deducted in this method.
void Buy(int type) {
    if (!IsType(type)) return;
    turretCost = GetCost(type);
    const int owned = type == RESEARCHER ? 0 : static_cast<int>(placedObjects[type].size());
    // A buttress needs a segment of its own: one more than the ring has could be put down nowhere, and placing ends
    // only with a drop.
    const bool ringFull = type == BUTTRESS && owned >= NUMWALLS;
    if (owned >= buyables[type].maxOwned || ringFull) {
        SetError(ERROR_ALLOWED);
        return;
    }
    if (money < turretCost) {
        SetError(ERROR_AFFORD);
        return;
    }
    if (ShopAnim* preview = shopAnim.Get()) preview->DestroyMe();
    confirmWindow = false;
    if (type == BUTTRESS) buttressLevel = 0;
    selectedType = NONE;
    bought = true;
    // Marks the object as new, so Position appends it and writes no move to the log.
    repositionIndex = NONE;
    StartPlacingLook(type);
    PickUp(type);
}

// Spawns the object to be carried and clears the screen for placing. Callers set bought and
// repositionIndex themselves, as they differ between a purchase, a move and a load.
void PickUp(int type) {
    camFlying = false;
    ShowTrees(false);
    overButton2 = false;
    upgraderGUI = false;
    windowState = NONE;
    clickedTime = Time::Now() + 0.5f;

    Vec3 centre;
    if (const Camera* camera = mainCam.Get()) {
        centre = camera->ScreenToWorld({static_cast<float>(screenWidth) / 2, static_cast<float>(screenHeight) / 2},
                                       PICKUPDEPTH);
    }
    Object& copy = SpawnBuyable(type, {centre.x, 0, centre.z}, INITROT);
    positioning = copy;
    syncTimer = Time::Now() + PLACINGSYNCDELAY;

    Destroy(currentRadius);
    currentRadius = nullptr;
    if (const float range = buyables[type].range; range != 0 && myRadius) {
        Object& ring = myRadius.Spawn(copy.Position() + Vec3{0, RINGLIFT, 0}, MAXROT);
        ring.localScale = Vec3{-2} * range;
        // Hung under the copy, so the ring follows wherever it is dragged.
        ring.SetParent(copy);
        currentRadius = ring;
    }
    // No spot counts as legal until CanPlace has looked at it.
    canPlace = false;
}

void CanPlace() {
    Object* object = positioning.Get();
    if (!object) return;
    canPlace = true;
    if (positioningType == BUTTRESS) {
        // For a buttress the snap alone decides and overwrites canPlace; the footprint test is not
        // used.
        SnapButtress(*object);
    } else {
        // The cursor keeps the object inside the ring; only the others' footprints can make a spot illegal.
        if (positioningType == LOGTHROWER) AimAtWall(*object);
        if (Overlaps(*object)) canPlace = false;
    }
    if (positioningType >= 0) ChangeTurretColour(*object, canPlace ? GREEN : RED, false, positioningType);
    SetRingColour(canPlace ? RADIUSGREEN : RADIUSRED);
}

// The part that a drop and a discard share. The carried object itself is left to the caller.
void EndPositioning() {
    initScale = {};
    repositioning = false;
    Destroy(currentRadius);
    currentRadius = nullptr;
}

void DiscardPositioning() {
    EndPositioning();
    // A building carried is idle, and its sleep marks float free of it.
    if (Object* object = positioning.Get()) {
        if (auto* building = object->Get<Building>()) building->ClearSleepMarks();
    }
    Destroy(positioning);
    positioning = nullptr;
}

// Puts the carried object down. It does not look at canPlace, so that test belongs to the caller;
// the loading paths drop without it.
void Position() {
    Object* object = positioning.Get();
    const int type = positioningType;
    if (!object || !IsType(type)) return;
    // The green or red of placing comes off first, so the object stands in its own colours.
    ChangeTurretColour(*object, GREY, true, type);
    EndPositioning();
    isPositioning = false;
    positioningText = false;

    if (Rules::IsTurret(type)) {
        ActivateTurret(*object, type, bought);
    } else if (type == BUTTRESS) {
        DropButtress(*object);
    } else {
        ActivateBuilding(*object, type);
    }
    if (type == TAR) DryPuddles(*object);

    Insert(type, *object);
    // Only a move is logged. Insert has just used the same index, so the entry names the object's
    // place in the list, and the index is cleared only after that.
    if (repositionIndex != NONE) {
        if (type == BUTTRESS) {
            LogButtresses();
        } else {
            LogTurretMove(type, repositionIndex, object->Position());
        }
        repositionIndex = NONE;
    }
    // A moved pot is a new component: the metal must count it again.
    if (type == HOTPOT) RecalcMetal();

    CheckQuestComplete(QBUILD);
    RefreshPlacedScripts();
    // The account maker places piece after piece from its own window, which the pick-up closed.
    if (SaveLoad::accountMaker) windowState = ACCOUNTMAKER;
    if (bought) {
        if (type == LOGTHROWER) Launch(SpawnLogBunch(*object));
        // Whatever loop was playing gives way to the cheer of a new object.
        Sounds::StopAudio();
        Sounds::PlaySound(Sounds::POSITIVE);
        bought = false;
    }
    // Lets go of the object without destroying it; from here on placedObjects holds it.
    positioning = nullptr;
    putBack = false;
}

// Moves an object by carrying a fresh copy and removing the old one. Level and running work have
// to be copied before RemoveTrans destroys the original, and oldLoc remembers where it stood.
void Reposition(Object& object) {
    const int type = selectedType;
    if (type == CHICKEN || !IsType(type)) return;
    repositioning = true;
    oldLoc = object.Position();
    bought = false;
    StartPlacingLook(type);
    PickUp(type);
    Object& copy = *positioning;
    copy.SetPosition(oldLoc);

    if (Rules::IsTurret(type)) {
        CarryTurret(object, copy, type);
    } else if (type == BUTTRESS) {
        CarryButtress(object, copy);
    } else {
        CarryBuilding(object, copy, type);
    }
    // The old building's sleep marks float free of it, and would hang on where it stood.
    if (auto* building = object.Get<Building>()) building->ClearSleepMarks();
    // The index is kept for Insert and for the change log. The object passed in must not be used
    // after this.
    repositionIndex = RemoveTrans(placedObjects[type], object);
    // Counted after the removal, so a pot in the player's hand yields nothing until it is put
    // down.
    if (type == HOTPOT) RecalcMetal();

    if (!upgradesShown) {
        upgradesShown = true;
        SaveLoad::SaveLocal(std::string(SaveLoad::UPGRADESSHOWN) + SaveLoad::ID, "1");
    }
    RefreshPlacedScripts();
}

// Destroys the object and takes it out of the list, returning the index it had, or NONE if it was
// not there. The later entries move down by one.
int RemoveTrans(std::vector<Ref<Object>>& list, const Object& object) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].Get() != &object) continue;
        Destroy(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return static_cast<int>(i);
    }
    return NONE;
}

// The second bunch comes 40 seconds after the start, as the waits add up. The thrower is held by a
// Ref and checked after each wait, because it may be gone by then; its target is read afresh each
// time.
Routine SpawnLogBunch(Ref<Object> thrower) {
    co_yield Seconds(FIRSTBUNCHDELAY);
    if (!thrower) co_return;
    ZombieSpawner::SpawnZombiesAtLoc(BUNCHSIZE, ThrowerTarget(*thrower) * BUNCHSPREAD);
    co_yield Seconds(SECONDBUNCHDELAY);
    if (!thrower) co_return;
    ZombieSpawner::SpawnZombiesAtLoc(BUNCHSIZE, ThrowerTarget(*thrower) * BUNCHSPREAD);
}

// Gives the type and the place: the segment number for a buttress, the position for the rest. Ask
// before Position runs, which lets go of the object and would leave only the origin.
std::string PurchaseInfo() {
    std::string info = std::to_string(positioningType) + "/";
    if (positioningType == BUTTRESS) return info + std::to_string(buttressWall);
    const Object* object = positioning.Get();
    const Vec3 at = object ? object->Position() : Vec3{};
    return info + Spot(at);
}

// Keeps one entry per moved object. Groups are split by |, their entries by commas, and each group
// starts with its type. From 3,0!A, moving object 2 of type 3 to B gives 3,0!A,2!B; then moving
// object 0 of type 5 to C adds |5,0!C.
void LogTurretMove(int type, int index, Vec3 position) {
    const std::string entry = std::to_string(index) + "!" + Spot(position);
    const std::string typeId = std::to_string(type);
    std::vector<std::string> groups = Rules::Split(turretChanges, '|');
    // An empty log has no groups, so nothing blank is joined in front of the first entry.
    if (turretChanges.empty()) groups.clear();
    bool logged = false;
    for (std::string& group : groups) {
        std::vector<std::string> entries = Rules::Split(group, ',');
        if (entries.front() != typeId) continue;
        bool replaced = false;
        for (size_t i = 1; i < entries.size(); ++i) {
            // The whole number before the ! is compared, so index 1 does not match 10. A second
            // move overwrites the first, and only the latest spot remains.
            if (entries[i].substr(0, entries[i].find('!')) == std::to_string(index)) {
                entries[i] = entry;
                replaced = true;
            }
        }
        if (!replaced) entries.push_back(entry);
        group = Rules::Join(entries, ',');
        logged = true;
        break;
    }
    if (!logged) groups.push_back(typeId + "," + entry);
    turretChanges = Rules::Join(groups, '|');
}

// Writes the whole ring anew in segment order, replacing the earlier text, so nothing has to be
// merged.
void LogButtresses() {
    std::vector<Rules::PlacedButtress> standing;
    for (int i = 0; i < NUMWALLS; ++i) {
        if (buttressLevels[i] != NONE) standing.push_back({buttressLevels[i], i});
    }
    buttressChanges = Rules::FormatButtresses(standing);
}

// Puts a buttress on a given segment without the player. The level is set before Position, because
// DropButtress stores it and takes the health factor from it.
void PlaceButtress(int wall, int level) {
    positioningType = BUTTRESS;
    positioningRadius = buyables[BUTTRESS].radius;
    bought = false;
    repositionIndex = NONE;
    buttressLevel = level;
    PickUp(BUTTRESS);
    positioning->SetPosition(wallPosns[wall]);
    CanPlace();
    // Kept here because Position clears positioning, and the model still has to be brought to its
    // level.
    Object& placed = *positioning;
    Position();
    UpgradeButtressModel(placed, level);
}

}  // namespace Passive

// Puts an object down at a given spot. With bought false and no index it is appended without a
// cheer or a log entry, so the order of the calls becomes the order in the list. The returned
// object is already in placedObjects.
Object& SaveLoad::SpawnByPosn(int type, float x, float z) {
    using namespace Passive;
    positioningType = type;
    positioningRadius = buyables[type].radius;
    bought = false;
    repositionIndex = NONE;
    Object& object = SpawnBuyable(type, {x, 0, z}, INITROT);
    positioning = object;
    // A thrower aims at the wall in front of it wherever it is put down.
    if (type == LOGTHROWER) CanPlace();
    Position();
    return object;
}
