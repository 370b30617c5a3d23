#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "rules/Ids.h"
#include "rules/None.h"

// Buying, placing and moving the base's objects.
namespace Passive {

/// Each object type as the shop builds it.
inline std::array<Template, NUMOBJECTTYPES> buyableObjects;

/// A placed object turns in steps of 360 / NUMROTATIONS degrees.
inline constexpr float NUMROTATIONS = 64;

inline bool isPositioning = false;  ///< An object follows the finger until the player drops it.
inline Ref<Object> positioning;     ///< That object.
inline int positioningType = NONE;
inline float positioningTimer = 0.0f;  ///< When it was picked up.
inline bool confirmWindow = false;     ///< The finger was lifted on the map: ask whether to drop it there.
inline bool choosingRot = false;       ///< Its turn is being chosen, and the OK button stands lower.
inline bool waitingForServer = false;  ///< A purchase is being confirmed, and the object stays where it is.

inline float positioningRadius = 0;  ///< The footprint of the object being placed.
inline bool bought = false;          ///< A purchase, not a move or a load.
inline int repositionIndex = NONE;   ///< A moved object's index in its type's list; NONE for a new one.
inline bool repositioning = false;
inline Vec3 oldLoc;  ///< Where the moved object stood.
inline bool canPlace = false;
inline int buttressWall = NONE;  ///< The segment that the buttress being placed stands against,
inline int buttressLevel = 0;    ///< and its level.
inline int64_t turretCost = 0;   ///< The price of what is being bought.
inline bool putBack = false;
inline Vec3 initScale;  ///< The size that the placement's pulse returns to; zero when nothing pulses.

// The range ring under the object being placed.
inline Template myRadius;
inline Ref<Object> currentRadius;
inline constexpr Color RADIUSGREEN{0.3f, 0.9f, 0.3f, 0.45f};
inline constexpr Color RADIUSRED{0.95f, 0.25f, 0.2f, 0.45f};
inline constexpr Color RADIUSYELLOW{1.0f, 0.85f, 0.2f, 0.45f};
/// The puddles that a tar slick dries up.
inline std::vector<Ref<Object>> waterDecals;
/// A tar slick dries the puddles this near.
inline constexpr float TARPUDDLEDISTANCE = 7;

/// The band at the edge of the screen that the pointer is in while placing, which scrolls the camera.
enum EdgeState : int { EDGE_TOP, EDGE_LEFT, EDGE_RIGHT, EDGE_BOTTOM };
inline int edgeState = NONE;

// The moves since the last accepted sync, which the sync sends and empties.
inline std::string turretChanges;    ///< "type,index!x/z,index!x/z|type,..."
inline std::string buttressChanges;  ///< every buttress, "level/segment/level/segment..."
inline std::string defenceChanges;   ///< the four slots, as "0n2n"

/// The price of the next object of a type.
int64_t GetCost(int type);

/// The shop's Buy: starts placing a new object, unless too many stand or the money is short.
void Buy(int type);

/// Makes the copy of an object that follows the finger, with its range ring.
void PickUp(int type);

/// Decides whether the object may be dropped where it is, and tints it to say so.
void CanPlace();

/// The drop: makes the object part of the base. For a purchase once the server has agreed, for a move on the confirm
/// button, and for every object of a base being loaded.
void Position();

/// Ends the placement look.
void EndPositioning();
/// Ends the placement look and takes the object on the finger away, its sleep marks with it: a purchase refused, or
/// a base cleared while an object is carried.
void DiscardPositioning();

/// Drops a buttress of that level against a segment, through the drop, as a base being built or loaded does.
void PlaceButtress(int wall, int level);

/// Lifts a placed object off the base, to be put down elsewhere with everything it has.
void Reposition(Object& object);

/// Takes an object out of a list and destroys it; its former index, or NONE when it was not there.
int RemoveTrans(std::vector<Ref<Object>>& list, const Object& object);

/// A new log thrower brings two bunches of zombies down on its target.
Routine SpawnLogBunch(Ref<Object> thrower);

/// The spend info of a purchase: the type, then the buttress's segment or the object's position.
std::string PurchaseInfo();

/// Adds or replaces a moved object's entry in `turretChanges`.
void LogTurretMove(int type, int index, Vec3 position);
/// Rebuilds `buttressChanges` from the ring.
void LogButtresses();

}  // namespace Passive
