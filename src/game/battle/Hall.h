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

/// The hall's pages.
enum HallWindow : int { MAIN, AVATAR, CHOOSE, ATTACKED = 4, NEWNAME, INFO, REVENGE, REFRESHTITLE };
inline int window = MAIN;  ///< The page the hall shows.

// The rank-up flourish of the hall's window.
inline bool rankUp = false;
inline float rankUpShake = -1;
inline float rankAnimStart = 0;

}  // namespace Arena
