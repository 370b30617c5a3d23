#pragma once

#include <cstdint>
#include <string>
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

// The rest of the list, entry by entry beside `titleArray`.
inline std::vector<std::string> nameArray;
inline std::vector<std::string> dataArray;  ///< each opponent's base: a count, "/" and the record joined by "^"
inline std::vector<int64_t> moneyArray;
inline std::vector<float> moneyMultArray;
inline std::vector<int> manaArray;
inline std::vector<float> manaMultArray;
inline bool titleFight = false;  ///< the opponent being attacked ranks above the player
inline std::string revengeData;  ///< the base of the player to avenge, once fetched
inline float leftMapTime = 0;    ///< when the own base was left for another

}  // namespace Arena

namespace SaveLoad {

inline int attackerTitle = 0;  ///< the rank title of the player whose attack is being avenged

}  // namespace SaveLoad
