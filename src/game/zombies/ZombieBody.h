#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/Template.h"

/// One of the six figures that zombies come in. Zombies that share a figure share a pool.
struct ZombieBody {
    enum Kind : int { PLAIN, GIANT, DOG, CHEETAH, BLOOD, SHAMAN, NUMKINDS };

    /// Gold and ladder zombies are ordinary ones with something in their arms.
    static Kind KindOf(int zombieType);

    std::string_view walkAnimation1;
    std::string_view runAnimation;
    std::string_view hitAnimation;
    std::string_view stuckAnimation;
    std::string_view jumpAnimation;

    float drop = 0;  ///< How far the model hangs below the zombie's reference point, so that it stands on the ground.
    Template bones;  ///< The model, with its renderer and animator, first of all at its root.
    MeshRef regularMesh;
    MeshRef damagedMesh;  ///< Null for a figure that shows no wounds.
    MeshRef stoneMesh;
    Template armour;     ///< On the model's bones; empty for a figure that wears none.
    Template explosion;  ///< Its flying parts.
};

namespace ZombieSpawner {

inline std::array<ZombieBody, ZombieBody::NUMKINDS> bodies;

// Carried on the bones of the ordinary figure.
inline Template aZombieGold;
inline Template aCarriedLadder;

inline Template aLadder;  ///< On its own: it runs along +z from its foot.

inline Template anElectricity;  ///< The fence's arc, which reaches along +z.
inline std::vector<Material> electricityMats;
inline Template aCheetahRange;  ///< A ring of radius 1.
inline Template aStoneDecal;

}  // namespace ZombieSpawner
