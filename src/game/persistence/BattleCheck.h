#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "game/server/Transport.h"
#include "rules/BattleVideo.h"

// An attack on the own base arrives with the account as a battle video. Before it counts, the game fights it again
// on the base, with the logged skills at their logged times, and believes it only if the outcome comes out the same.
namespace SaveLoad {

inline constexpr int VALIDATIONTRIES = 16;       ///< frame rates tried, at most
inline constexpr float victoryCondition = 3.5f;  ///< seconds by which a claimed win may miss
inline constexpr float EXTRACATCHDIST = 1.0f;    ///< added to the catch distance to give a claimed win the benefit

// The video on hand, as it was read: filled only when every field passed.
inline bool win = false;  ///< the attacker claims to have caught the chicken
inline float winTime = 0;
inline int attackerDifficulty = 0;
inline int attackerWallDamage = 0;
inline std::string defenderName;
inline int defenderTitle = 0;
inline std::vector<Rules::SkillUse> skillsUsed;  ///< the attack log, in the order the skills were deployed
inline std::string defenderData;                 ///< the attacked base as the attacker saw it, "^"-joined
/// The check matched only once the catch distance had been loosened; the replay loosens it the same way.
inline bool validationDependsOnHackedCatchDist = false;

/// Reads, range-checks and re-fights the video, all within the call; `battleValidated` holds the verdict. A video
/// that fails is dropped a second later: deleted on the server, or, when it took the rank, the rank comes back.
Routine ProcessBattleVideo(std::string data);

/// The re-fight: up to sixteen frame rates round 30, then the first five again with the catch distance loosened in
/// the claimed direction. Leaves the map empty.
bool ValidateBattleVideo();
/// One series of runs, at most `limit` + 1 of them, with the chicken caught from that distance; true at the first
/// that matches the claim.
bool TryEachFramerate(int limit, float catchDistance);
/// The frame rate of try `i`: 30, 31, 29, 32, 28 ...
int TryFramerate(int i);
/// Whether a run that caught the chicken at `killedFrame` (NONE when it was never caught) at that rate bears the
/// claim out.
bool ClaimMatches(bool claimedWin, float claimedTime, int caughtAt, int framerate);
/// Puts the base and the battle back as they were at "GO!", before each run.
void ResetBattle();

/// Gives the rank back and forgets the revenge when a video that took it turns out false.
void RemoveRevengeData(bool validated);
void onRemoveRevengeData(const WWWPHP::Response& response);

}  // namespace SaveLoad
