#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "rules/None.h"

// The players whom the battle hall offers to attack.
namespace Arena {

inline std::vector<int> titleArray;  ///< the rank title of each opponent on offer
inline int opponent = 0;             ///< the one being attacked
inline bool revengeAttack = false;   ///< the attack avenges one on the own base
inline int numWins = 0;              ///< battles won by the player
inline float titleFightTime = 0;     ///< when the next title fight is allowed
inline int bestTitle = 0;            ///< the highest rank reached
inline std::string myMotto;          ///< shown to visitors

// The list on offer, entry by entry: practice bases first, then lower ranks, the own rank and a title fight.
inline std::vector<std::string> nameArray;
inline std::vector<int64_t> moneyArray;  ///< what a win pays
inline std::vector<int> manaArray;
inline std::vector<std::string> dataArray;  ///< each opponent's base; empty until a list has come
inline bool attackedOpponent = false;       ///< the list is stale: one of it has been fought
inline bool canTitleFight = false;          ///< the list was asked for with a title fight
inline float loadingOpponents = NONE;       ///< when the list was asked for

inline bool lowerLevels = false;      ///< the page of practice bases and lower ranks is shown
inline int opponentAnim = NONE;       ///< the card that zooms while its base loads
inline float animStartTime = 0;       ///< of the zoom
inline constexpr float ANIMTIME = 2;  ///< seconds that a card takes to zoom

// Revenge on the player who took the own rank.
inline bool canRevenge = false;  ///< the attack that took it has been watched
inline std::string revengeData;  ///< the attacker's base, once it has come
inline bool loadingMap = false;  ///< the attacker's base is being fetched behind the card's animation
inline float nextCheckTime = 0;  ///< seconds into the animation after which it is asked for again
inline int mapCalls = 0;         ///< times it has been asked for again

/// The ranks to ask the server for, which also decides whether a title fight comes with them.
std::string BuildTitleNumString();
/// Asks for a list of opponents of those ranks, which opens the choice of one.
void GetRandomAccounts(std::string titles);
/// Zooms an opponent's card and loads its base to attack.
Routine ViewMap(int index);
/// The rank whose emblem a practice base shows.
int PoshReject(std::string name);
/// Asks the server for a player's base, for revenge.
void GetMap(std::string name);
/// Fades the screen out.
Routine FadeOut();
/// Loads the revenge target's base and starts the attack on it.
void LoadRevengeMap();
/// Asks the server for a new battle name.
Routine ChangeNameRequest(std::string name);

}  // namespace Arena

namespace SaveLoad {

inline int attackerTitle = 0;     ///< the rank title of the player whose attack is being avenged
inline std::string attackerName;  ///< the player who attacked the own base
inline bool win = false;          ///< that attack was won by the attacker

}  // namespace SaveLoad
