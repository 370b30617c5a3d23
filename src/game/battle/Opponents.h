#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "game/server/Transport.h"
#include "rules/None.h"

// The players whom the battle hall offers to attack, the practice bases ahead of them, and the name that the player
// fights under.
namespace Arena {

/// Seconds of the chosen card's animation; half of it before the fade, half for the fade.
inline constexpr float ANIMTIME = 2;

// The opponent list: one entry per index across the arrays. An entry's base is a number and "/", then a secure-data
// record with its slots joined by "^", as the server sends it.
inline std::vector<std::string> nameArray;
inline std::vector<std::string> dataArray;
inline std::vector<int> titleArray;  ///< the rank of each, as received; 0 for a practice base
inline std::vector<int64_t> moneyArray;
inline std::vector<float> moneyMultArray;  ///< the draws that the rewards were worked out with
inline std::vector<int> manaArray;
inline std::vector<float> manaMultArray;

inline int opponent = 0;               ///< the entry being attacked
inline bool attackedOpponent = false;  ///< an entry of this list has been attacked: the next visit asks again
inline float loadingOpponents = NONE;  ///< when the list was asked for, NONE when no request is out
inline bool lowerLevels = false;       ///< the opponent list shows its lower page, where the practice bases are
inline bool revengeAttack = false;     ///< the attack avenges one on the own base
inline std::string revengeData;        ///< the avenged attacker's base, "" until it has come
inline float leftMapTime = 0;          ///< when the own base was left for another
inline bool titleFight = false;        ///< the opponent being attacked has a higher rank than the player
inline bool canTitleFight = false;     ///< the list asks for one opponent a rank up
inline float titleFightTime = 0;       ///< when the next title fight is allowed, on the engine's clock
inline int numWins = 0;                ///< battles won by the player
inline int bestTitle = 1;              ///< the highest rank reached
inline std::string myMotto;            ///< shown to visitors
inline bool watchingReplay = false;    ///< an attack on the own base is being played back
inline bool rankUp = false;            ///< the last battle raised the rank
inline float rankUpShake = NONE;       ///< when the rank-up's shake began
inline float rankAnimStart = 0;        ///< when the hall's rank-up flourish began

// The name change.
inline std::string newName;        ///< as typed in the hall, at most MAXNAME characters
inline bool nameChecking = false;  ///< a name is with the server
inline float nameChecks = 0;       ///< names sent since the game started; each waits longer than the last

/// The ranks to ask the server for, each with how many accounts: "rank%count" pairs joined by "%". Empty while the
/// player is practising. Sets how many practice bases head the list, and whether a title fight is on it.
std::string BuildTitleNumString();
/// Asks the server for accounts of those ranks; with none to ask for, lists the practice bases alone.
void GetRandomAccounts(const std::string& titleNums);
/// Opens the opponent list afresh with the practice bases at its head.
void GetRejects();
void onRandomData(const WWWPHP::Response& response);

/// Leaves the own base for the entry's, to be looked over before the attack. Starts with the card's animation.
Routine ViewMap(int theOpponent);
/// Asks the server for the base of the player who took the player's rank.
void GetMap(const std::string& enemyName);
void onGetMap(const WWWPHP::Response& response);
/// Leaves the own base for the avenged attacker's, which has arrived.
void LoadRevengeMap();
/// Fades the screen to black after the card's animation.
Routine FadeOut();

/// The spoils of beating an entry of that rank, drawn with `rand`.
int64_t CalcMoneyReward(int title, float rand);
int CalcManaReward(int title, float rand);

/// The rank whose emblem a practice base wears: its number plus 15. The first practice base's for the dummy reject.
int PoshReject(std::string_view name);

/// Sends the name that the player wants to fight under. Each name sent waits two seconds longer than the last.
Routine ChangeNameRequest(std::string name);
void onChangeNameRequest(const WWWPHP::Response& response);

}  // namespace Arena

namespace SaveLoad {

inline std::string attackerName;  ///< the player whose attack on the own base came last
inline int attackerTitle = 0;     ///< the rank title of the player whose attack is being avenged

}  // namespace SaveLoad
