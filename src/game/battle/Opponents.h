#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The players whom the battle hall offers to attack.
namespace Arena {

inline std::vector<std::string> nameArray;  ///< the arena name of each opponent on offer
inline std::vector<int> titleArray;         ///< the rank title of each opponent on offer
inline std::vector<int64_t> moneyArray;     ///< the money that a win over each pays
inline std::vector<int> manaArray;          ///< the mana that a win over each pays
inline int opponent = 0;                    ///< the one being attacked
inline bool revengeAttack = false;          ///< the attack avenges one on the own base
inline int numWins = 0;                     ///< battles won by the player
inline float titleFightTime = 0;            ///< when the next title fight is allowed
inline int bestTitle = 0;                   ///< the highest rank reached
inline std::string myMotto;                 ///< shown to visitors

/// The rank whose emblem a practice base shows: 16 to 20 for reject1 to reject5.
int PoshReject(const std::string& name);

}  // namespace Arena

namespace SaveLoad {

inline std::string attackerName;  ///< the player whose attack on the own base is being watched or avenged
inline int attackerTitle = 0;     ///< that player's rank title

}  // namespace SaveLoad
