#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "rules/None.h"
#include "rules/SecureRecord.h"

// The ring of wall segments round the base: their health, their looks, the buttresses that stand against them, and the
// metal that repairs them.
namespace Passive {

using Rules::NUMWALLS;

/// Metal for a point of wall health: a segment's repair costs its missing health times this, and the metal store
/// holds the whole ring's health times this.
inline constexpr float REPAIRMULT = 0.03f;
/// How many wall-hit marks are remembered.
inline constexpr int MAXWALLHITS = 10;
/// How far in front of its segment a buttress stands.
inline constexpr float BUTTRESSOFFSET = 1.7f;
/// The hot pots add their metal in steps of this many seconds.
inline constexpr float METALINTERVAL = 10;
/// The highest buttress level.
inline constexpr int MAXBUTTRESSLEVEL = 5;

// The ring's layout. The sides are numbered as the zombies' map sides: 0 is +z, 1 +x, 2 -z, 3 -x.
inline constexpr float WALLX = 36;  ///< The x sides stand at x = ±WALLX,
inline constexpr float WALLZ = 40;  ///< the z sides at z = ±WALLZ.
inline constexpr int NUMSIDES = 4;
/// The length that the segment models are built at: that of the z sides' segments.
inline constexpr float WALLMODELLENGTH = 14.4f;

/// Where a segment stands and which way it faces: every segment faces into the base.
struct WallPlace {
    Vec3 position;
    float yaw = 0;
    float length = 0;
};

/// Segments 0 to 4 run along +z, 5 to 9 along -z, 10 to 15 along -x and 16 to 21 along +x, each side in order of x or
/// z.
WallPlace WallLayout(int wall);
/// The map side that a segment belongs to.
int WallSide(int wall);
/// True for the segments of the two x sides, which run along z.
constexpr bool WallVertical(int wall) { return wall > 9; }

inline int wallLevel = 0;                              ///< 0 until the first wall is bought
inline std::array<int, NUMWALLS> wallHealths{};        ///< 0 is a breach, and every segment is 0 before there is a wall
inline std::array<int, NUMWALLS> wallZombies{};        ///< attackers of each segment, counted by the zombies
inline std::array<Vec3, NUMWALLS> wallPosns{};         ///< rest positions; fixed
inline std::array<Vec3, NUMWALLS> wallSinCoses{};      ///< unit directions along each segment
inline std::array<Vec3, NUMWALLS> wallForwards{};      ///< unit directions into the base
inline std::array<Ref<Object>, NUMWALLS> wallObjects;  ///< each segment's model as it stands now
inline std::array<int, NUMWALLS> buttressLevels{};     ///< NONE where no buttress stands, else its level
inline std::array<Ref<Object>, NUMWALLS> buttressObjects;
inline std::array<Vec3, NUMSIDES> wallCorners{};  ///< the ring's corners, by side: the end of each side clockwise
inline std::array<Vec3, NUMSIDES> defenceLocs{};  ///< the defence slots' points, by side
inline bool wallsInitialized = false;
inline bool canRepairWall = false;  ///< a segment has broken since the last repair
inline bool shakingWall = false;    ///< set by a hit, cleared when no segment has attackers
inline bool wallUpgrader = false;   ///< a wall level is being bought

// The health read-out of a tapped segment.
inline int clickedWall = NONE;
inline float clickedWallTime = 0;
inline int lastWallHealth = 0;
inline bool wallAnimFlip = false;
inline int wallHits = 0;
inline std::array<Vec2, MAXWALLHITS> wallHitPosns{};  ///< offsets of the floating damage marks

// Looks, handed over by the scene.
inline std::vector<Template> wallModels;  ///< by wall level; the last serves every higher one
inline Template brokenWall;
inline std::array<MeshRef, MAXBUTTRESSLEVEL + 1> buttressMeshes;  ///< the buttress's own mesh by level
inline MeshRef brokenButtressMesh;
inline Template wallShadowTop, wallShadowRight;  ///< of the +z and +x sides, the only two that cast one
inline std::vector<Ref<Object>> wallShadows;

/// Builds the ring's tables and segments. Only the first call does anything.
void InitWalls();

/// A segment's health at the wall level, before its buttress.
int GetMaxWallHealth(int level);
float ButtressHealthMult(int level);
/// A segment's full health, with its buttress.
int FullWallHealth(int wall);

/// The next wall level: heals the ring and shows every segment at its new level.
void UpgradeWall();
/// Repairs every segment to full health and sends the zombies outside to choose again.
void HealWalls();
/// Swaps in the broken model and breaks the buttress. The caller zeroes the health.
void BreakWall(int wall);
/// Shows a segment whole again.
void FixWall(int wall);

void BreakButtress(Object& buttress);
void UpgradeButtressModel(Object& buttress, int level);
/// The segment that a buttress stands against: the nearest, the lower on a tie.
int GetButtressWall(const Object& buttress);

/// The shadows of the standing segments of the +z and +x sides.
void WallShadows();

/// A floating damage mark over the selected segment, at an offset from its read-out; none beyond MAXWALLHITS.
void AddWallHit(Vec2 offset);

/// A tap by a standing segment selects it for the health read-out.
void SelectWallsUpdate();
/// Shakes the segments under attack.
void WallShakeUpdate();

/// The money price of the next wall level.
int64_t GetWallCost();
/// The metal price of HealWalls, at most what the store holds.
int GetRepairCost();

// Metal.
inline float metalPerHour = 0;  ///< despite its name, what each step of METALINTERVAL adds
inline float metalTimer = 0;    ///< the simulation time after which the next step is due

/// What the hot pots add at each step. After a pot starts, is upgraded, boosted, moved or removed.
void RecalcMetal();
/// The metal store's cap: 3 % of the ring's full health, or that of a new game without a wall.
void CalcMaxMetal();
/// The hot pots' metal, on the simulation clock.
void MetalUpdate();
// The defences' frame and tick, which the controller calls with the wall's.
void GrindWheelUpdate();
/// Re-arms the explosives and sets off their chains. The last piece of the simulation tick.
void ExplosivesUpdate();

}  // namespace Passive
