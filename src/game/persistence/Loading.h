#pragma once

#include "rules/None.h"
#include "rules/SaveRecord.h"
#include "rules/SecureRecord.h"

// A base as two records and back: the running state of the own base (the save record) beside what is built where
// (the secure data).
namespace SaveLoad {

inline float secondsOffline = 0;  ///< Set by the caller of a load: the time since the records were taken.
/// The catch-up caught the chicken late enough for its replay: the snapshot it takes then keeps its zombies.
inline bool minReplay = false;

/// The own base's running state. A moved object is put back first; one that is being bought is left out.
Rules::SaveRecord SaveState();
/// What is built where, with the balances and the progress that the server guards.
Rules::SecureRecord SecureState();

/// Rebuilds a base on the emptied map. The records are checked against each other before anything is placed, so a
/// record that cannot be read leaves the map empty; false then, with the load's warning up and `Passive::crashLog` at
/// the failing step.
/// `record` is read for the own base only, and may be null outside it.
bool Load(const Rules::SaveRecord* record, const Rules::SecureRecord& secure, float theTime, Rules::LoadMode mode);

}  // namespace SaveLoad

namespace Passive {

inline int crashLog = NONE;  ///< How far the running load got, for the player to quote; NONE when none runs.

// What the last catch-up made while the player was away, for its summary. Each is filled once, while still 0.
inline float offlineManaMade = 0;
inline int offlineMetalMade = 0;
inline int offlineMintTime = 0;

}  // namespace Passive
