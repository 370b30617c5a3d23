#pragma once

#include <array>
#include <span>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

class EMPChip;
class Turret;
class Zombie;

namespace Passive {

inline constexpr int MAXEMPTARGETS = 99;
inline constexpr float EMPCATCHDIST = 2;  ///< A following zombie this near the chip is caught on it.

inline bool empExists = false;
inline bool empAttracting = false;  ///< The chip draws following zombies; once it holds one it jams instead.
inline Vec3 empLoc;
inline Zombie* empZombie = nullptr;  ///< The zombie on the chip while it jams.
inline Ref<EMPChip> placedEmp;       ///< Its look; null for a chip dropped during a catch-up.

/// The turrets that the chip jams once it holds a zombie, fixed when it is dropped: the first `numAffectedTurrets`.
inline int numAffectedTurrets = 0;
inline std::array<Turret*, MAXEMPTARGETS> affectedTurrets{};
inline std::array<Ref<Object>, MAXEMPTARGETS> empElecEffects;

/// The turrets' side of the chip, which they set: jams a turret or lets it go, and where over it the crackle shows.
inline void (*jamTurret)(Turret* turret, bool jammed) = nullptr;
inline Vec3 (*crackleAt)(const Turret* turret) = nullptr;

inline Template anEMP;
inline Template anElecEffect;  ///< Crackles over a jammed turret.

/// Drops a chip that will jam `targets`, in place of any earlier chip. Targets beyond the first 99 are left alone.
void DeployEmp(Vec3 loc, std::span<Turret* const> targets);

/// Removes the chip and frees its turrets.
void ClearEmp();

void EMPUpdate();

}  // namespace Passive
