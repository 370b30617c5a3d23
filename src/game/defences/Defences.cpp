/*
 * Builds, moves and runs the defences that stand in the slots of the wall. A purchase goes through
 * UpgradeDefence, which records slot and version before SpawnDefence builds the model and does the
 * set-up of its kind; SwapDefences takes the same path. The fence's charge and the wheel lookup
 * are derived from defenceIndeces, so that has to be up to date before a spawn. ExplosivesUpdate
 * and GrindWheelUpdate have to be called again and again to advance the blasts and the wheels.
 */
#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Prices.h"
#include "game/core/QuestTable.h"
#include "game/core/Rotations.h"
#include "game/core/Tint.h"
#include "game/defences/Placement.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Quests.h"
#include "game/persistence/LoadState.h"
#include "game/zombies/Blasts.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/effects/Spark.h"
#include "rules/BasePrices.h"

namespace Passive {
namespace {

// The spike pieces' and the charges' own turns, from a model that looks at the centre of the base.
constexpr Vec3 SLOTTURN{0, 90, 0};
constexpr Vec3 CHARGETURN{270, 90, 0};
// Charges sit a hundredth of the way in from their segment, and blasts go off a little above the ground.
constexpr float CHARGEINSET = 0.99f;
constexpr float DETONATEHEIGHT = 1.4f;
constexpr float CHAINBLASTHEIGHT = 0.8f;
constexpr Color PLAINWALL = GREY;

// Without a template an empty object stands in, so the callers can turn, parent and store the
// result either way.
Object& SpawnSlotModel(const Template& model, Vec3 at) {
    if (model) return model.Spawn(at);
    return Object::Create("Defence", at);
}

/// Turned to face the centre of the base, then a quarter turn, snapped to the nearest quarter.
void FaceSlot(Object& model) {
    model.LookAt({0, 0, 0});
    model.Rotate(SLOTTURN.x, SLOTTURN.y, SLOTTURN.z);
    // With four divisions the nearest quarter is at most 45 degrees off, so a threshold of 50 lets
    // every model snap.
    SnapRot('y', 4, 50, model);
}

// Zombies stuck on the old spikes choose a wall again first, because the lists that describe those
// spikes are about to be replaced and all their flags cleared.
void LaySpikes(Object& model, int slot) {
    if (!spikedZombies.empty()) {
        for (int i = 0; i < Zombie::numZombies; ++i) {
            Zombie& zombie = *Zombie::spawnedZombieScripts[i];
            if (zombie.state == Zombie::SPIKED) zombie.ChooseWall();
        }
    }
    const std::vector<Renderer*> pieces = model.Renderers();
    const size_t count = pieces.size();
    spikePosns.assign(count, {});
    spikeRotations.assign(count, {});
    spikedZombies.assign(count, false);
    for (size_t k = 0; k < count; ++k) {
        Object& piece = pieces[k]->Owner();
        Object* mud = piece.Child("mud");
        // The mud's place and turn are read before the piece is mirrored, and the decal is spawned
        // from them afterwards, so the mirroring does not move it.
        Vec3 mudAt;
        Quat mudTurn = MAXROT;
        if (mud) {
            mudAt = mud->Position();
            mudTurn = mud->Rotation();
            Destroy(mud);
        }
        // The pieces of two sides are mirrored so that every row leans the same way out; the mud under them is not.
        if (slot == 1 || slot == 2) piece.localScale.x = -piece.localScale.x;
        if (mud && mudDecal) mudDecal.Spawn(mudAt, mudTurn).SetParent(piece);
        Vec3 at = piece.Position();
        at.y = Zombie::BASEHEIGHT;
        spikePosns[k] = at;
        spikeRotations[k] = piece.Rotation();
    }
}

void SetGrindWheelSpeed() {
    grindWheelSpawned = true;
    const float versions = static_cast<float>(defenceVersions[DEFENCE_GRINDWHEEL]);
    // The version count must already include the purchase, as it does when UpgradeDefence spawns
    // the model. One version gives the base speed times (GRINDWHEELSPEEDMULT + 1), and the cap
    // holds however many follow.
    grindWheelSpeed = std::min(GRINDWHEELBASESPEED * (versions * GRINDWHEELSPEEDMULT + 1), GRINDWHEELMAXSPEED);
}

// The charge and its decal are never shown together: the decal marks the spot while the charge is
// spent. Either may be missing.
void ShowCharge(int i, bool armed) {
    if (Renderer* charge = explosiveRends[i].Get()) charge->enabled = armed;
    if (Renderer* decal = explosiveDecals[i].Get()) decal->enabled = !armed;
}

// Only looks are added here, so fast-forwarding skips it. The height replaces that of the given
// point.
void AddBlast(Vec3 at, float height) {
    if (SaveLoad::fastForwarding || !anExplosion) return;
    // Each blast removes itself; forget those that have.
    std::erase_if(spawnedExplosions, [](const Ref<Object>& blast) { return !blast; });
    spawnedExplosions.emplace_back(anExplosion.Spawn({at.x, height, at.z}, MAXROT));
}

}  // namespace

void ResetDefences() {
    // Stops the chain while its vectors still have their entries; they are emptied further down.
    StopExplosions();
    for (int slot = 0; slot < NUMDEFENCESLOTS; ++slot) {
        Destroy(spawnedDefences[slot]);
        spawnedDefences[slot] = nullptr;
    }
    defenceIndeces.fill(NONE);
    defenceVersions.fill(0);
    for (int d = 0; d < NUMDEFENCES; ++d) defenceEffects[d] = defences[d].baseEffect;
    spikePosns.clear();
    spikeRotations.clear();
    spikedZombies.clear();
    numExplosives = 0;
    explosivePosns.clear();
    explosiveRends.clear();
    explosiveDecals.clear();
    explodeTimes.clear();
    explosivesTime = NONE;
    explosivesArmed = true;
    explosivesSpawned = false;
    grindWheelSpawned = false;
    grindWheelA = grindWheelB = nullptr;
}

// With oneLess and nothing bought yet the level is -1, for which DefenceEffect still returns the
// base effect.
int GetDefenceEffect(int defence, bool oneLess) {
    return DefenceEffect(defence, defenceVersions[defence] - (oneLess ? 1 : 0));
}

int64_t GetDefenceCost(int defence) { return Rules::DefenceCost(prices.defences[defence], defenceVersions[defence]); }

int DefenceSlot(int defence) {
    for (int slot = 0; slot < NUMDEFENCESLOTS; ++slot) {
        if (defenceIndeces[slot] == defence) return slot;
    }
    return NONE;
}

// A taken slot keeps its index, so the caller has to pass the slot that already holds this
// defence, or an empty one.
void UpgradeDefence(int defence, int slot) {
    if (defenceIndeces[slot] == NONE) {
        defenceIndeces[slot] = defence;
    } else {
        Destroy(spawnedDefences[slot]);
    }
    // Worked out before the version goes up, so the first purchase gives the plain base effect and
    // the second the first improvement.
    defenceEffects[defence] = GetDefenceEffect(defence, false);
    ++defenceVersions[defence];
    SpawnDefence(defence, slot);
    CheckQuestComplete(QWALL);
}

void SpawnDefence(int defence, int slot) {
    Destroy(spawnedDefences[slot]);
    spawnedDefences[slot] = nullptr;
    if (defence == NONE) {
        // An emptied slot may have carried the electricity, so the whole fence is worked out
        // again.
        ChargeFence();
        return;
    }
    int model = defence;
    if (defence == DEFENCE_GRINDWHEEL) {
        // Two of the sides use a wheel model of their own, which also does without the extra
        // quarter turn below.
        if (slot == 1 || slot == 3) model = DEFENCE_GRINDSIDES;
        grindWheelSpawned = true;
    }
    Object& spawned = SpawnSlotModel(defenceModels[model], defenceLocs[slot]);
    FaceSlot(spawned);
    // Stored before the set-up below, because SpawnExplosives looks its parent up in this slot.
    spawnedDefences[slot] = spawned;
    switch (model) {
        case DEFENCE_GRINDWHEEL:
            spawned.Rotate(SLOTTURN.x, SLOTTURN.y, SLOTTURN.z);
            SetGrindWheelSpeed();
            break;
        case DEFENCE_GRINDSIDES: SetGrindWheelSpeed(); break;
        case DEFENCE_SPIKES: LaySpikes(spawned, slot); break;
        case DEFENCE_EXPLOSIVES: SpawnExplosives(slotRuns[slot].first, slotRuns[slot].end, slot); break;
        case DEFENCE_ELECTRICITY: ChargeFence(); break;
        default: break;
    }
    // A wheel whose model is new must be looked for again.
    grindWheelA = grindWheelB = nullptr;
}

void SwapDefences(int slotA, int slotB) {
    StopExplosions();
    // Both entries change places before either spawn. ChargeFence reads them, so the first spawn
    // already charges the right segments.
    std::swap(defenceIndeces[slotA], defenceIndeces[slotB]);
    SpawnDefence(defenceIndeces[slotA], slotA);
    SpawnDefence(defenceIndeces[slotB], slotB);
    defenceChanges = Rules::FormatDefenceLayout(defenceIndeces);
}

// Turns the object to the nearest multiple of 360 / divisions about one axis, unless that is
// further off than the threshold. With four divisions, 100 degrees gives r = 10 and is turned back
// by 10 to 90; 80 gives r = 80, hence d = -10, and is turned on by 10 to 90. An unknown axis
// letter changes nothing.
void SnapRot(char angle, int divisions, float threshold, Object& object) {
    const Vec3 euler = EulerAngles(object.Rotation());
    float e = 0;
    switch (angle) {
        case 'x': e = euler.x; break;
        case 'y': e = euler.y; break;
        case 'z': e = euler.z; break;
        default: return;
    }
    const float step = 360.0f / static_cast<float>(divisions);
    float r = std::fmod(e, step);
    // The remainder takes the sign of the angle, so a negative one is brought into the range from
    // 0 to step.
    if (r < 0) r += step;
    const float d = step >= 2 * r ? r : r - step;
    if (std::fabs(d) > threshold) return;
    object.Rotate(angle == 'x' ? -d : 0, angle == 'y' ? -d : 0, angle == 'z' ? -d : 0);
}

// The run is half open: its first segment is charged, the one at its end is not.
bool IsCharged(int wall) {
    const int slot = DefenceSlot(DEFENCE_ELECTRICITY);
    return slot != NONE && wall >= slotRuns[slot].first && wall < slotRuns[slot].end;
}

// Goes over every segment and sets both the charged and the plain look, so it can be repeated
// freely and also clears a side that the electricity has left.
void ChargeFence() {
    for (int i = 0; i < NUMWALLS; ++i) {
        Object* model = wallObjects[i].Get();
        if (!model) continue;
        const bool charged = IsCharged(i);
        // Only the segment's own renderer: its shadow hangs under it too.
        if (Renderer* renderer = model->Get<Renderer>()) {
            std::vector<Material>& materials = renderer->materials;
            if (!materials.empty()) materials[0].shader = charged ? Shader::LitTransparent : Shader::UnlitTransparent;
            if (materials.size() > 1) materials[1].shader = charged ? Shader::LitTransparent : Shader::Lit;
            // Every material keeps its colour, so a plain one is ready for the next charge's shader.
            for (Material& material : materials) material.color = charged ? ELECTRICWALLCOLOUR : PLAINWALL;
        }
    }
}

// Lays one charge per segment from first up to, but not including, end. The armed state and the
// re-arm time are left alone, so charges moved while spent appear spent and still come back when
// due.
void SpawnExplosives(int first, int end, int slot) {
    Object* parent = spawnedDefences[slot].Get();
    // The slot's own model only holds the charges.
    if (parent) {
        for (Renderer* renderer : parent->Renderers()) {
            if (&renderer->Owner() == parent) renderer->enabled = false;
        }
    }
    StopExplosions();
    numExplosives = std::max(end - first, 0);
    explosivePosns.assign(numExplosives, {});
    explosiveRends.assign(numExplosives, nullptr);
    explosiveDecals.assign(numExplosives, nullptr);
    explodeTimes.assign(numExplosives, NONE);
    explosivesSpawned = true;
    const Template& model = defenceModels[DEFENCE_EXPLOSIVES];
    for (int i = 0; i < numExplosives; ++i) {
        Object& charge = SpawnSlotModel(model, defenceLocs[slot]);
        // The turn is taken at the slot's own location, before the charge moves to its segment, so
        // a whole row faces the same way.
        charge.LookAt({0, 0, 0});
        charge.Rotate(CHARGETURN.x, CHARGETURN.y, CHARGETURN.z);
        SnapRot('y', 4, 50, charge);
        Vec3 at = wallPosns[first + i];
        at.x *= CHARGEINSET;
        at.z *= CHARGEINSET;
        charge.SetPosition(at);
        explosivePosns[i] = at;
        if (Renderer* renderer = charge.GetInChildren<Renderer>()) {
            explosiveRends[i] = renderer;
            renderer->enabled = explosivesArmed;
        }
        if (aDecal) {
            Object& decal = aDecal.Spawn(at, charge.Rotation());
            if (Renderer* renderer = decal.GetInChildren<Renderer>()) {
                explosiveDecals[i] = renderer;
                renderer->enabled = !explosivesArmed;
            }
            if (parent) decal.SetParent(*parent);
        }
        if (parent) charge.SetParent(*parent);
    }
}

void ArmExplosives(bool arm) {
    if (!SaveLoad::fastForwarding) {
        for (int i = 0; i < numExplosives; ++i) {
            if (arm && aSpark) SpawnSpark(explosivePosns[i]);
            ShowCharge(i, arm);
        }
    }
    // The state changes even while fast-forwarding; only the sparks and the switch of looks are
    // skipped.
    explosivesArmed = arm;
}

// Sets off one charge now and schedules the rest outwards from it, one interval further for each
// step. With five charges and charge 1 first, 0 and 2 follow after one interval, 3 after two and 4
// after three.
void DetonateExplosives(int charge) {
    if (charge < 0 || charge >= numExplosives) return;
    const float now = SimTime();
    Explode(explosivePosns[charge]);
    AddBlast(explosivePosns[charge], DETONATEHEIGHT);
    exploding = true;
    explosivesArmed = false;
    explosivesTime = now + static_cast<float>(GetDefenceEffect(DEFENCE_EXPLOSIVES, false));
    // Drops whatever an earlier chain still had waiting, so only the new times count.
    std::fill(explodeTimes.begin(), explodeTimes.end(), NONE);
    ShowCharge(charge, false);
    int scheduled = 1;
    int left = charge - 1;
    int right = charge + 1;
    float delay = EXPLODEINTERVAL;
    // Ends because each pass schedules at least one charge: while any is left over, it lies to the
    // left or to the right.
    while (scheduled < numExplosives) {
        if (left >= 0) {
            explodeTimes[left--] = now + delay;
            ++scheduled;
        }
        if (right < numExplosives) {
            explodeTimes[right++] = now + delay;
            ++scheduled;
        }
        delay += EXPLODEINTERVAL;
    }
}

// Cancels the waiting blasts only. Spent charges stay spent, and their re-arm time keeps running.
void StopExplosions() {
    std::fill(explodeTimes.begin(), explodeTimes.end(), NONE);
    exploding = false;
}

void ExplosivesUpdate() {
    if (!explosivesSpawned) return;
    const float now = SimTime();
    if (now > explosivesTime && !explosivesArmed) {
        ArmExplosives(true);
        explosivesTime = NONE;
    }
    if (!exploding) return;
    // Set again below if any charge was still waiting, so the flag drops one update after the last
    // blast.
    exploding = false;
    for (int i = 0; i < numExplosives; ++i) {
        if (explodeTimes[i] == NONE) continue;
        exploding = true;
        // Each charge that is due goes off in the same update, so a long step between updates
        // loses none.
        if (now <= explodeTimes[i]) continue;
        explodeTimes[i] = NONE;
        Explode(explosivePosns[i]);
        if (!SaveLoad::fastForwarding) ShowCharge(i, false);
        AddBlast(explosivePosns[i], CHAINBLASTHEIGHT);
    }
}

void FindGrindWheel() {
    if (DefenceSlot(DEFENCE_GRINDWHEEL) == NONE) return;
    grindWheelA = FindObject("GrindWheelA");
    grindWheelB = FindObject("GrindWheelB");
}

void GrindWheelUpdate() {
    if (!grindWheelSpawned) return;
    if (paused && !loadedOtherPlayer) return;
    // Wheel A decides whether a lookup is needed. After one, the turning starts with the next
    // update; a missing B is simply left out.
    Object* a = grindWheelA.Get();
    if (!a) {
        FindGrindWheel();
        return;
    }
    const float turn = grindWheelSpeed * Time::Delta();
    a->Rotate(0, 0, turn);
    if (Object* b = grindWheelB.Get()) b->Rotate(0, 0, turn);
}

}  // namespace Passive
