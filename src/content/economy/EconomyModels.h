// The production buildings, the research lab, and the coins, energy and marks that they give off.
#pragma once

#include <array>

#include "engine/Mesh.h"

namespace Content {

inline constexpr int NUMLOOKS = 6;  ///< A new building and its five upgrades.

struct EconomyMeshes {
    std::array<MeshRef, NUMLOOKS> minter;  ///< the frame of the press
    MeshRef stamp;                         ///< its moving top; the fourth slot is the insignia
    MeshRef tray;                          ///< the tray that slides out under it
    std::array<MeshRef, NUMLOOKS> spring;
    MeshRef swirl;  ///< the turning water
    std::array<MeshRef, NUMLOOKS> hotPot;
    MeshRef lab;
    MeshRef bigGear, smallGear, rod;
    MeshRef smallCoin, bigCoin, energy, energyCore, halo, zed;
};

/// All are z-up, as placed objects and effects are.
EconomyMeshes MakeEconomyMeshes();

}  // namespace Content
