#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "rules/None.h"

namespace SaveLoad {

enum LoadState : int { NOTLOADED, LOADING, LOADED, CHOOSING, INTRO, UPDATENEEDED, UPDATEAVAILABLE, NOTICE };
inline int loadState = NOTLOADED;  ///< Syncs go only while it is LOADED.

inline bool isLoading = false;  ///< A base is being rebuilt from its records: placing and resets keep quiet.
inline int currentFrame = 0;    ///< Ticks of the simulation; the battle log and the catch-up count in them.
inline std::string ID;          ///< The account.

inline bool playerKilled = false;    ///< A zombie caught the chicken; it ends a catch-up.
inline int ffZombiesKilled = 0;      ///< Zombies killed during the catch-up in progress.
inline int savedKilledFrame = NONE;  ///< The frame of the defeat that the offline replay shows again.

inline float savedSecondsOffline = 0.0f;  ///< What the next LoadPersonal catches up.
inline std::string mySecureData;
inline bool battleValidated = false;  ///< the battle video on hand passed its check

/// The own base as it stands, as a save record.
std::string Save();
/// The guarded part of the own base, as a secure-data record.
std::string SecureData();
/// Takes every placed object off the base and puts the walls back.
void ClearMap();
/// Rebuilds the own base from its records and catches up `savedSecondsOffline`.
Routine LoadPersonal(std::string data, std::string secureData);
/// Puts an object of a type on the ground at (x, z) through the shop's drop, and returns it.
Object& SpawnByPosn(int type, float x, float z);
/// Fetches the account's base from the server again.
void LoadServer(std::string id);

}  // namespace SaveLoad

namespace Passive {

inline std::string loadedAccount = "N/A";  ///< The name of the player whose base is on show.
/// The developer's override of the seconds away: any other number takes the place of the time measured.
inline std::string debugVal = "0";
inline bool loadedOtherPlayer = false;  ///< A friend's or an opponent's base is on show.

}  // namespace Passive
