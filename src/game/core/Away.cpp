#include "game/core/Away.h"

#include <cmath>
#include <string>

#include "engine/Routine.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/core/Notifications.h"
#include "game/core/Shadows.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/Turrets.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LoadState.h"
#include "game/server/Sync.h"
#include "game/tutorial/Objectives.h"

namespace Passive {
namespace {

constexpr float BACKGROUNDSYNCGAP = 5.0f;  // at most one sync this often on going to the background
constexpr float RELOADSYNCDELAY = 30.0f;

double clockPauseTime = 0.0;
bool firstPause = false;
float lastSaveRequest = 0.0f;
int numReloads = 0;

bool HomeAndIdle() {
    return Objectives::complete && !loadedOtherPlayer && windowState == NONE && SaveLoad::loadState == SaveLoad::LOADED;
}

void GoingAway() {
    if (Arena::interacting) Arena::Interact(false);
    clockPauseTime = Time::WallClock();
    if (Time::Now() > lastSaveRequest + BACKGROUNDSYNCGAP) {
        lastSaveRequest = Time::Now();
        SyncWithServer();
    }
    firstPause = true;
}

void ReloadFromServer() {
    SaveLoad::ClearMap();
    RefreshPlacedScripts();
    windowState = NONE;
    loading = true;
    syncTimer = Time::Now() + RELOADSYNCDELAY;
    updatingSession = true;
    SaveLoad::LoadServer(SaveLoad::ID);
}

void ComingBack() {
    showMana = false;
    upgraderGUI = false;
    if (!firstPause) return;
    // A clock put back reads as no absence at all.
    const double secs = Time::WallClock() - clockPauseTime;
    if (secs < 1) return;
    if (secs < SHORTABSENCE && numReloads < MAXRELOADS) {
        ++numReloads;
        FastForwardEverything(static_cast<int>(secs));
        return;
    }
    // The server's copy of the base has the last word after a long absence.
    ReloadFromServer();
}

}  // namespace

void OnApplicationPause(bool pausing) {
    RestartFrameWindow();
    if (!HomeAndIdle()) return;
    if (pausing) {
        GoingAway();
    } else {
        ComingBack();
    }
}

void ResetAbsences() {
    clockPauseTime = 0;
    firstPause = false;
    lastSaveRequest = 0;
    numReloads = 0;
}

namespace {

/// The skip itself, once no spend is waiting for the server: a purchase is put down first, and every spend has been
/// paid for, so that the snapshot holds both and no answer comes to a base that has been rebuilt meanwhile, whose
/// records would undo its charge or its effect.
Routine SkipWhenAnswered(int secs) {
    const auto waiting = [] { return waitingForServer || serverCalls > 0; };
    if (waiting()) {
        while (waiting() && windowState != DISCONNECTED) co_yield NextFrame();
        // Given up on, or the base has come from the server since: that load has counted the time.
        if (waiting() || SaveLoad::loadState != SaveLoad::LOADED) co_return;
    }
    const float now = Time::Now();
    ClearNotifications();
    std::string snapshot = SaveLoad::Save();

    // The lab's research ran on through the skip for as much of it as it had left.
    Researcher::readyTime -= static_cast<float>(secs);
    offlineResearchTime = Researcher::readyTime >= now ? secs : static_cast<int>(secs - (now - Researcher::readyTime));
    Arena::readyTime -= static_cast<float>(secs);
    SaveLoad::mySecureData = SaveLoad::SecureData();

    SaveLoad::ClearMap();
    SaveLoad::savedSecondsOffline = static_cast<float>(secs);
    SaveLoad::loadState = SaveLoad::LOADING;
    Launch(SaveLoad::LoadPersonal(std::move(snapshot), SaveLoad::mySecureData));
}

}  // namespace

void FastForwardEverything(int secs) { Launch(SkipWhenAnswered(secs)); }

}  // namespace Passive
