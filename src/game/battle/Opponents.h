#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The players whom the battle hall offers to attack.
namespace Arena {

inline std::vector<int> titleArray;  ///< the rank title of each opponent on offer
inline int opponent = 0;             ///< the one being attacked
inline bool revengeAttack = false;   ///< the attack avenges one on the own base
inline int numWins = 0;              ///< battles won by the player
inline float titleFightTime = 0;     ///< when the next title fight is allowed
inline int bestTitle = 0;            ///< the highest rank reached
inline std::string myMotto;          ///< shown to visitors

/// The mottos that a player can pick instead of writing one; a record names them "r!" and the digit.
inline constexpr std::array<std::string_view, 10> originalMottos{
    "Save the planet!",           "One belt, one road..",           "Buy low, sell high..",
    "Say no to plastic.",         "Always report illicit behavior", "Velocity is distance over time",
    "Diversify your portfolio..", "Down with the bankers!",         "Peace in the Middle East..",
    "No worry be happy.."};

}  // namespace Arena

namespace SaveLoad {

inline int attackerTitle = 0;  ///< the rank title of the player whose attack is being avenged

}  // namespace SaveLoad
