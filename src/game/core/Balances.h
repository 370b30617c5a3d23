#pragma once

#include <cstdint>

namespace Passive {

inline constexpr int INITMONEY = 200;
inline constexpr int INITGEMS = 150;
inline constexpr int INITMANA = 50;
inline constexpr int INITMETAL = 500;
inline constexpr int INITMAXMETAL = 1000;

// The server has the last word on these: its reply to a purchase overwrites them.
inline int64_t money = INITMONEY;
inline int64_t gems = INITGEMS;
inline int64_t mana = INITMANA;
inline int64_t energy = 0;  ///< Capped by the energy tube.

// Metal repairs the wall. It is the device's alone: the server never hears of it.
inline float metal = INITMETAL;
inline int maxMetal = INITMAXMETAL;  ///< grows with the wall

/// Money, gems, mana and metal of a new game.
void ResetBalances();

}  // namespace Passive
