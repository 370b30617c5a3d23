#include "game/persistence/OwnBase.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "game/core/Away.h"
#include "game/core/Camera.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/Selection.h"
#include "game/core/Simulation.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/Turrets.h"
#include "game/defences/Walls.h"
#include "game/economy/Gifts.h"
#include "game/economy/Offers.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/LocalStore.h"
#include "game/persistence/NoticeKeys.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/server/Account.h"
#include "game/server/Sync.h"
#include "game/ui/Controls.h"
#include "game/zombies/SmokeCover.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieLooks.h"
#include "game/zombies/ZombieSpawner.h"

namespace SaveLoad {
namespace {

constexpr float ARMOURDELAY = 0.1f;
constexpr float REPLAYCAMERAHEIGHT = 200;
constexpr float QUESTFLASHSECONDS = 10.2f;
constexpr int OFFERSDIFFICULTY = 9;  // above it, a paused base opens on the offers

// The records that the last load of the own base was given, for a replay to start from again.
Rules::SaveRecord savedRecord;
Rules::SecureRecord savedSecure;

void RestoreVisuals() {
    Launch(CheckArmour());
    Passive::WallShadows();
    EfficientToReal();
}

/// The step of the replay's clock at which the live replay starts.
int ReplayStart() { return savedKilledFrame - MINREPLAY * OFFLINEFRAMERATE; }

void StartLiveReplay() {
    frameCounter = ReplayStart();
    fakeTime = loggedOnTime + static_cast<float>(frameCounter) * (1.0f / OFFLINEFRAMERATE);
    fixedFrameRate = true;
    Passive::caughtPlayer = false;
    Sounds::PlaySound(Sounds::GOTYOU);
    Passive::windowState = Passive::REPLAY;
}

void Finish() {
    using namespace Passive;
    loadState = LOADED;
    syncTimer = Time::Now() + SYNCFREQ;
    sessionStart -= secondsOfflineUnpaused;
    CheckAllQuests();
    SetCurrentQuest();
    SetSkillMasterOffer();
    selectedType = NONE;
    positioningType = NONE;
    if (LoadLocal(UPGRADESSHOWN + ID) == "1") {
        upgradesShown = true;
    } else {
        SetUpgradableTurrets();
    }
    questTitle = GetQuestTitle(currentQuest);
}

/// Rebuilds the base as the load found it, with the interface open where the lessons stood: a lesson step that the
/// load puts back decides whether the difficulty clock runs, so every load that a replay must repeat ends the same.
bool LoadSaved() {
    if (!Load(&savedRecord, savedSecure, loggedOnTime, Rules::PERSONAL)) return false;
    UnlockGame();
    return true;
}

/// The egg and the difficulty ran on the catch-up's clock; they carry on from now with what they had left. A timer that
/// was not running stays so.
void RebaseTimers(float now) {
    using namespace Passive;
    if (nextRewardTime != NONE) {
        nextRewardTime = now + presentSeconds;
        nextRewardTimeDiff = presentSeconds;
    }
    if (nextDifficultyTime != NONE) nextDifficultyTime = now + difficultySeconds;
}

void RecordDefeat() {
    using namespace Passive;
    const float survived = static_cast<float>(killedFrame) / OFFLINEFRAMERATE;
    minReplay = survived > static_cast<float>(MINREPLAY);
    endData = Save();
    // From now on the base that the server is told of is the defeated one.
    mySecureData = SecureData();
    offlineBattleTime = static_cast<int>(std::ceil(survived));
    offlineDefeat = true;
    // The eggs that the run laid are the last of the list.
    offlineBonusIcons.clear();
    const size_t laid = std::min(static_cast<size_t>(std::max(ffBonuses, 0)), rewards.size());
    for (size_t i = rewards.size() - laid; i < rewards.size(); ++i) offlineBonusIcons.push_back(rewards[i].colour);
}

/// The run-up to the live replay: the base as the load found it, with the same random streams, reaches the state of
/// the catch-up MINREPLAY seconds before the catch. The first one follows the load; a restart starts from the replay.
/// A skip on the loading screen meanwhile lands on the summary, with the base as at the defeat.
Routine ReplayRunUp(bool restart) {
    using namespace Passive;
    if (restart) Sounds::StopAudio();
    ClearMap();
    if (restart) {
        loadState = LOADING;
        windowState = NONE;
        if (Object* camera = mainCamTrans.Get()) {
            const Vec3 at = camera->Position();
            camera->SetPosition({at.x, REPLAYCAMERAHEIGHT, at.z});
        }
    }
    secondsOffline = savedSecondsOffline;
    LoadSaved();
    if (restart) {
        numLoadingZombies /= 2;
        for (int i = 0; i < numLoadingZombies; ++i) loadingZombies[i] *= 0.5f;
    }
    // The live replay counts its ticks on from here: the zombies stop dying as it nears the catch.
    currentFrame = ReplayStart();
    Launch(FastForward(currentFrame, loggedOnTime));
    // A run that is over holds the clock for one frame more, so that no live tick runs before what follows it here.
    while (fastForwarding) co_yield NextFrame();
    fastForwarding = true;
    co_yield NextFrame();
    fastForwarding = false;
    skipFrame = true;

    if (killReplay) {
        EndReplay();
        CheckAllQuests();
        killReplay = false;
        RestoreVisuals();
    } else if (restart) {
        RestoreVisuals();
        StartLiveReplay();
        Log("RestartReplay() -------- savedKilledFrame = {} fakeTime = {} frameCounter = {}", savedKilledFrame,
            fakeTime, frameCounter);
    } else {
        secondsOfflineUnpaused = static_cast<float>(savedKilledFrame / OFFLINEFRAMERATE);
        StartLiveReplay();
        RestoreVisuals();
    }
    if (restart) {
        loadState = LOADED;
    } else {
        Finish();
    }
}

}  // namespace

void EnsureReplayClock() {
    static Ref<ReplayClock> clock;
    if (!clock) clock = Object::Create("Replay Clock").Add<ReplayClock>();
}

Routine LoadOwnBase(Rules::SaveRecord record, Rules::SecureRecord secure) {
    using namespace Passive;
    EnsureReplayClock();
    minReplay = false;
    secondsOffline = savedSecondsOffline;
    savedRecord = std::move(record);
    savedSecure = std::move(secure);
    loggedOnTime = Time::Now();
    deltaTime = FFDELTA;
    offlineMintTime = offlineResearchTime = offlineMetalMade = 0;
    offlineManaMade = 0;
    offlineDefeat = false;
    // The interface opens again where the lessons stood: a base that comes back from the server starts locked.
    if (!LoadSaved()) co_return;
    // The span's results start from nothing, whether or not it is fought: a paused one reads no kills and no rise.
    offlineDifficultyStart = offlineDifficultyEnd = difficulty;
    offlineBonusStart = offlineBonusEnd = playTimeBonus;
    offlineZombiesKilled = offlineBonuses = offlineBattleTime = 0;

    if (paused) {
        fastPaused = true;
        questFlashEnd = Time::Now() + QUESTFLASHSECONDS;
        secondsOfflineUnpaused = 0;
        RestoreVisuals();
        LoadPresent();
        DeleteGifts();
        // A veteran coming back to a paused base is shown the offers; anyone else what is new.
        if (difficulty > OFFERSDIFFICULTY) {
            OpenOffersWindow();
        } else {
            CheckNotifications();
        }
        Finish();
        co_return;
    }

    fastPaused = false;
    numLoadingZombies = 0;
    Launch(FastForward(CatchUpFrames(secondsOffline, loggedOnTime), loggedOnTime));
    // A run that is over holds the clock for one frame more, so that no live tick runs before what follows it here.
    while (fastForwarding) co_yield NextFrame();
    fastForwarding = true;
    co_yield NextFrame();
    fastForwarding = false;
    skipFrame = true;
    presentSeconds = nextRewardTime - fakeTime;
    difficultySeconds = nextDifficultyTime - fakeTime;
    offlineDifficultyEnd = difficulty;
    offlineBonusEnd = playTimeBonus;
    offlineZombiesKilled = ffZombiesKilled;
    offlineBonuses = ffBonuses;

    if (killedFrame == NONE) {
        RestoreVisuals();
        offlineBattleTime = static_cast<int>(secondsOffline);
        secondsOfflineUnpaused = secondsOffline;
        windowState = OFFLINEBATTLE;
        RebaseTimers(Time::Now());
        LoadPresent();
        DeleteGifts();
        Finish();
        co_return;
    }

    RecordDefeat();
    if (!minReplay) {
        RestoreVisuals();
        Finish();
        co_return;
    }

    savedKilledFrame = killedFrame;
    co_yield Launch(ReplayRunUp(false));
}

Routine RestartReplay() { return ReplayRunUp(true); }

void EndReplay() {
    using namespace Passive;
    caughtPlayer = true;
    Sounds::StopAudio();
    ClearMap();
    secondsOffline = 0;
    // The base as the chicken was caught: what the catch-up made of it, not what the load began with.
    const std::optional<Rules::SaveRecord> atDefeat = Rules::ParseSaveRecord(endData);
    const std::optional<Rules::SecureRecord> defeated = Rules::ParseSecureRecord(mySecureData, Rules::PERSONAL);
    if (atDefeat && defeated && Load(&*atDefeat, *defeated, Time::Now(), Rules::PERSONAL)) UnlockGame();
    ClearZombies();
    WallShadows();
    secondsOfflineUnpaused = static_cast<float>(savedKilledFrame / OFFLINEFRAMERATE);
    wallZombies.fill(0);
    const float now = Time::Now();
    RebaseTimers(now);
    LoadPresent();
    DeleteGifts();
    fixedFrameRate = false;
    paused = true;
    timePaused = now;
    windowState = OFFLINEBATTLE;
    RefillSams();
    ZombieSpawner::ResetSpawnTimes();
}

void EfficientToReal() {
    Passive::TurretsEfficientToReal();
    ZombieSpawner::EfficientToReal();
    Passive::RestoreSmokeClouds();
}

Routine CheckArmour() {
    co_yield Seconds(ARMOURDELAY);
    for (int i = 0; i < Zombie::numZombies; ++i) {
        Zombie& zombie = *Zombie::spawnedZombieScripts[i];
        if (zombie.armoured && !zombie.myArmour) Passive::DressArmour(zombie);
    }
}

void ReplayClock::LateUpdate() { AdvanceReplayClock(); }

}  // namespace SaveLoad
