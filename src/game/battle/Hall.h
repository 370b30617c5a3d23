#pragma once

#include <string>

#include "engine/Math.h"

// The battle hall's own state that the base screen reads.
namespace Arena {

inline Vec2 scrollPosition{};  ///< Offset of the hall's sideways lists, moved by swipes.
inline int rejectWins = 0;
inline int numBattles = 0;
inline std::string
    myReject;  ///< The base that the player keeps as the dummy reject, as the server sent it.  ///< Battles fought,
               ///< kept with the base.     ///< Practice bases beaten; from the first, money can be bought with gems.

}  // namespace Arena
