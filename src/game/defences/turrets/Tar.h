// A pool of tar: no harm, but every zombie but a cheetah wades through it, and stays slow for a while after.
#pragma once

#include <array>

#include "engine/Mesh.h"
#include "game/defences/turrets/Turret.h"

class Tar final : public Turret {
  public:
    static constexpr float INITSPEEDMULT = 0.3f;
    static constexpr float STICKINESS = 0.9f;  ///< Factor on the speed left, per level.
    static constexpr float AFTERSECONDS = 10;  ///< How long a zombie stays slowed after it leaves.
    static constexpr float AFTERMULT = 2;      ///< How much faster than in the tar it then walks.

    static float Range();

    void MyStart() override;
    void MyUpdate() override;
    void Upgrade() override;
    /// Tar cannot be jammed.
    void Jam(bool /*jammed*/) override {}

    float mySpeedMult = INITSPEEDMULT;

    /// The rim of the pool of each upgrade, by the level it starts from. The tar itself stays as it is.
    std::array<MeshRef, MAXVERSION> upgradeRims;
};
