/*
 * Checks the claimed outcome of a recorded battle by fighting it again. ProcessBattleVideo parses
 * the text, TakeVideo copies it into shared fields, and ValidateBattleVideo repeats the attack at
 * one frame rate after another until a run agrees with the claim. Each run needs ResetBattle
 * first, since the simulation works on the game's own global state. That state has to be put back
 * afterwards, which ValidateBattleVideo and ProcessBattleVideo share between them. A video that
 * fails is dropped after a short delay.
 */
#include "game/persistence/BattleCheck.h"

#include <cmath>
#include <optional>

#include "engine/Log.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Projection.h"
#include "game/battle/Replay.h"
#include "game/battle/Skills.h"
#include "game/battle/Verdict.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Randy.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/RequestCipher.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "game/zombies/ZombieStream.h"
#include "rules/Encode.h"
#include "rules/Numbers.h"
#include "rules/SecureRecord.h"
#include "rules/Text.h"

namespace SaveLoad {
namespace {

constexpr float DROPDELAY = 1;     // seconds before a false video is dropped
constexpr int FIRSTSERIES = 99;    // as many rates as there are
constexpr int SECONDSERIES = 4;    // the first five again
constexpr float LOSSCATCH = 0.2f;  // of the catch distance, for a claimed loss's second series

/// Takes a video whose every field passed into the fields that the check, the hall and the replay read. False when
/// the base inside it cannot be read: a video is no better than the base it was fought on.
bool TakeVideo(Rules::BattleVideo video) {
    // Tested before any field is written, so a rejected video leaves the shared fields as they
    // were.
    std::string base = Encode::Decrypt(Encode::Decompress(video.scrambledBase));
    if (base == Encode::FAIL || !Rules::ParseSecureRecord(base, Rules::ATTACKING)) return false;
    win = video.win;
    winTime = video.win ? video.time : 0;
    // A claimed win gets the full battle length in which to reach the catch. A claimed loss runs
    // only up to its own time, within which no catch may happen.
    Passive::battleReplayDuration = video.win ? static_cast<float>(Rules::BATTLEDURATION) : video.time;
    attackerName = std::move(video.attackerName);
    attackerTitle = video.attackerTitle;
    attackerDifficulty = video.attackerDifficulty;
    attackerWallDamage = video.attackerWallDamage;
    defenderName = std::move(video.defenderName);
    defenderTitle = video.defenderTitle;
    skillsUsed = std::move(video.skillsUsed);
    defenderData = std::move(base);
    return true;
}

/// One run of the attack at the current rate, whole, before anything is read of it.
int RunBattle() {
    // Depends on battleFramerate, which must be set before the call.
    const int frames = static_cast<int>(Passive::battleReplayDuration * static_cast<float>(battleFramerate));
    StartFastForward(frames, 0);
    while (FastForwardStep()) {
    }
    EndFastForward();
    return killedFrame;
}

Routine DropFalseVideo() {
    co_yield Seconds(DROPDELAY);
    // RemoveRevengeData clears titleChallenged, so the flag has to be read first.
    if (Arena::titleChallenged) {
        ++Arena::myTitle;
        RemoveRevengeData(false);
    } else {
        Passive::DeleteBattle();
    }
}

}  // namespace

Routine ProcessBattleVideo(std::string data) {
    loggedOnTime = 0;
    std::vector<std::string> complaints;
    std::optional<Rules::BattleVideo> video = Rules::ParseBattleVideo(data, &complaints);
    for (const std::string& complaint : complaints) Log("{}", complaint);
    // The order matters: the fields are taken only from a parsed video, and the battle is run only
    // on fields that were taken.
    battleValidated = video && TakeVideo(std::move(*video)) && ValidateBattleVideo();

    // ResetBattle changed the window state and the wall damage for its runs; here they return to
    // their normal values.
    Passive::windowState = NONE;
    Zombie::wallHitDamage = Zombie::BASEWALLHITDAMAGE;
    numFastForwards = 0;
    if (!battleValidated) {
        Task drop = Launch(DropFalseVideo());
        co_yield drop;
    }
}

// Works outwards from 30: i = 0, 1, 2, 3, 4 gives 30, 31, 29, 32, 28. At i = 60 the result would
// be 0, by which the caller would divide, so i must stay below that.
int TryFramerate(int i) {
    const int step = (i + 1) / 2;  // i / 2 rounded up
    return i % 2 == 0 ? 30 - step : 30 + step;
}

// A run without a catch confirms a loss and refutes a win. Otherwise the frame becomes seconds at
// the rate of that run, so frame 1350 at 30 is 45 seconds, and must lie within victoryCondition of
// the claim.
bool ClaimMatches(bool claimedWin, float claimedTime, int caughtAt, int framerate) {
    if (caughtAt == NONE) return !claimedWin;
    const float caughtTime = static_cast<float>(caughtAt) / static_cast<float>(framerate);
    return claimedWin && std::abs(caughtTime - claimedTime) < victoryCondition;
}

// The limit is inclusive, so 4 means five attempts. The first match ends the search and leaves
// battleFramerate and deltaTime at the rate that matched.
bool TryEachFramerate(int limit, float catchDistance) {
    for (int i = 0; i <= limit && i < VALIDATIONTRIES; ++i) {
        battleFramerate = TryFramerate(i);
        deltaTime = 1.0f / static_cast<float>(battleFramerate);
        ResetBattle();
        Zombie::catchPlayerDist = catchDistance;
        if (ClaimMatches(win, winTime, RunBattle(), battleFramerate)) return true;
    }
    return false;
}

bool ValidateBattleVideo() {
    validationDependsOnHackedCatchDist = false;
    // Without any skill used, the claim is refused before a single run.
    if (skillsUsed.empty()) {
        Passive::loadedOtherPlayer = false;
        return false;
    }
    bool verdict = TryEachFramerate(FIRSTSERIES, Zombie::ARRIVEDPLAYER);
    if (!verdict) {
        // The second series leans towards the claim: a longer catch distance makes a claimed win
        // easier to reach, a shorter one makes a catch in a claimed loss less likely.
        const float loosened = win ? Zombie::ARRIVEDPLAYER + EXTRACATCHDIST : Zombie::ARRIVEDPLAYER * LOSSCATCH;
        verdict = TryEachFramerate(SECONDSERIES, loosened);
        // Records that the claim held only with the changed distance.
        validationDependsOnHackedCatchDist = verdict;
    }
    // The distance is shared by the whole game, so it must not keep the value of the last series.
    Zombie::catchPlayerDist = Zombie::ARRIVEDPLAYER;
    ClearMap();
    Passive::loadedOtherPlayer = false;
    return verdict;
}

void ResetBattle() {
    using namespace Passive;
    loadedOtherPlayer = true;
    ClearMap();
    // The defender's base as it stands now, not as the video has it.
    if (const auto base = Rules::ParseSecureRecord(mySecureData, Rules::ATTACKING)) {
        Load(nullptr, *base, 0, Rules::ATTACKING);
    }
    // The run before may have damaged the walls, and each attempt has to begin with whole ones.
    for (int wall = 0; wall < NUMWALLS; ++wall) wallHealths[wall] = FullWallHealth(wall);
    ClearZombies();
    RefillSams();

    // Difficulty and wall damage come from the video, because they belong to the attacker and not
    // to the player on this device.
    difficulty = attackerDifficulty;
    ResetSeeds();
    Zombie::wallHitDamage = attackerWallDamage;

    currentSkill = 0;
    // The battle clock and its start both return to 0, so that every run counts from the same
    // moment.
    fakeTime = 0;
    battleStart = 0;
    secondsOffline = 0;
    affected = 0;
    paused = false;

    ClearAttackObjects();
    attackObjects.clear();
    numStreams = 0;
    numSmokers = 0;
    selectedSkill = 0;
    windowState = BATTLEREPLAY;
}

// The local flags fall at once, without waiting for the answer; canFight is set only when the
// request succeeds.
void RemoveRevengeData(bool validated) {
    Arena::titleChallenged = false;
    Arena::canRevenge = false;
    Launch(WWWPHP::SendRequest(Config::APP_BASE_URL + "removerevengedata.php",
                               WWWPHP::DataForm(RequestEnvelope(validated ? "True" : "False")), onRemoveRevengeData,
                               Config::SAVE_DATA_TIMEOUT_SEC));
}

void onRemoveRevengeData(const WWWPHP::Response& response) {
    // After a failed request canFight, saveCalls and battleValidated stay as they are.
    if (response.status != WWWPHP::State::PHPSuccess) return;
    Arena::canFight = true;
    Arena::saveCalls = 0;
    battleValidated = false;
}

}  // namespace SaveLoad
