#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Template.h"
#include "rules/Ids.h"
#include "rules/None.h"
#include "rules/SecureRecord.h"

// The defences that can line a side of the wall. Their prices are the server's, in the price table.
namespace Passive {

/// Not a kind: the second grind-wheel model, which stands in slots 1 and 3 in place of the wheel's own.
inline constexpr int DEFENCE_GRINDSIDES = 4;

struct WallDefence {
    std::string_view name;
    std::string_view icon;
    int baseEffect = 0;   ///< at level 0
    int upgradeMult = 0;  ///< per level, in percent of the base effect
    std::string_view description;
    std::string_view upgradeText;  ///< before the effect values in the upgrade offer
    std::string_view infoText;     ///< over the placed defence; "@" stands for the effect
};

/// By DefenceKind.
extern const std::array<WallDefence, NUMDEFENCES> defences;

/// The strength of a defence at a level, rounded half to even: damage for most, the re-arm time in seconds for the
/// explosives, which shrinks by a tenth a level.
int DefenceEffect(int kind, int level);

/// Between two charges of the explosives as they go off along the wall.
inline constexpr float EXPLODEINTERVAL = 0.5f;

// The grind wheel spins at GRINDWHEELBASESPEED x (level x GRINDWHEELSPEEDMULT + 1), up to GRINDWHEELMAXSPEED.
inline constexpr float GRINDWHEELBASESPEED = 300;
inline constexpr float GRINDWHEELSPEEDMULT = 0.15f;
inline constexpr float GRINDWHEELMAXSPEED = 2000;

using Rules::NUMDEFENCESLOTS;

/// The segments that each slot guards, from `first` up to but not including `end`. A slot is a map side.
struct SlotRun {
    int first = 0;
    int end = 0;
};
inline constexpr std::array<SlotRun, NUMDEFENCESLOTS> slotRuns{{{0, 5}, {16, 22}, {5, 10}, {10, 16}}};

inline std::array<int, NUMDEFENCESLOTS> defenceIndeces{NONE, NONE, NONE, NONE};  ///< the defence in each slot
inline std::array<int, NUMDEFENCES> defenceVersions{};  ///< purchases of each: 0 never bought, 1 built, then +1
inline std::array<int, NUMDEFENCES> defenceEffects{};   ///< the strength of each at its level
inline std::array<Ref<Object>, NUMDEFENCESLOTS> spawnedDefences;
inline bool defenceWindow = false;  ///< the wall window shows a defence page; a confirmed purchase closes it

/// Empties the slots and forgets every level, as on a new base.
void ResetDefences();

/// The strength at the present level, or with `oneLess` at the level below. A type built v times is as strong as
/// GetDefenceEffect(d, true); GetDefenceEffect(d, false) is what the next upgrade gives.
int GetDefenceEffect(int defence, bool oneLess);

/// The money price of building or upgrading a defence.
int64_t GetDefenceCost(int defence);

/// The slot that holds a defence, or NONE.
int DefenceSlot(int defence);

/// Builds the defence in the slot, or upgrades it there. The slot is empty or already holds it.
void UpgradeDefence(int defence, int slot);
/// Builds the model of a slot from scratch; NONE leaves it empty.
void SpawnDefence(int defence, int slot);
/// Exchanges the defences of two slots; levels and strengths stay with the defences. Rebuilds `defenceChanges`.
void SwapDefences(int slotA, int slotB);

/// Snaps one of a transform's Euler angles ("x", "y" or "z") to the nearest of `divisions` steps, if it lies within
/// `threshold` degrees of one.
void SnapRot(char angle, int divisions, float threshold, Object& object);

// The models, handed over by the scene: by defence, then the grind wheel as it stands on the x sides.
inline std::array<Template, NUMDEFENCES + 1> defenceModels;
inline Template mudDecal;  ///< under each spike piece
inline Template aDecal;    ///< the scorch where a charge has gone off

// Spikes: the pieces that catch zombies, by piece.
inline std::vector<Vec3> spikePosns;
inline std::vector<Quat> spikeRotations;
inline std::vector<bool> spikedZombies;  ///< the piece holds a zombie

// Electric fence.
/// Charges the segments of the fence's slot and gives all others their plain look.
void ChargeFence();
bool IsCharged(int wall);

// Explosives: a charge at each segment of their slot, going off along the wall one after another.
inline int numExplosives = 0;
inline std::vector<Vec3> explosivePosns;
inline std::vector<Ref<Renderer>> explosiveRends;
inline std::vector<Ref<Renderer>> explosiveDecals;
inline std::vector<float> explodeTimes;  ///< when each goes off in the running chain, NONE when it does not
inline float explosivesTime = NONE;      ///< when they re-arm
inline bool explosivesArmed = true;
inline bool explosivesSpawned = false;
inline bool exploding = false;  ///< a chain is running
inline std::vector<Ref<Object>> spawnedExplosions;

/// Lays a charge at each segment of a run.
void SpawnExplosives(int first, int end, int slot);
/// Shows the charges armed or spent.
void ArmExplosives(bool arm);
/// A zombie has set off charge i: it and, one by one, every other charge of the run go off.
void DetonateExplosives(int charge);
/// Ends a running chain without setting off what is left of it. When the base is cleared, loaded or its slots swapped.
void StopExplosions();

// Grind wheel.
inline bool grindWheelSpawned = false;
inline float grindWheelSpeed = 0;  ///< degrees a second
inline Ref<Object> grindWheelA, grindWheelB;
void FindGrindWheel();

}  // namespace Passive
