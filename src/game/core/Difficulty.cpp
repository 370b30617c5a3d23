#include "game/core/Difficulty.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/Time.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/NewEnemy.h"
#include "game/core/Notifications.h"
#include "game/core/Prices.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Quests.h"
#include "game/economy/Researcher.h"
#include "game/economy/SpeedUps.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/persistence/NoticeKeys.h"
#include "game/ui/DifficultyMeter.h"
#include "game/zombies/Waves.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

/// The count-down starts this long before a step.
constexpr float COUNTDOWN = 5.01f;
/// The first giant of a game follows its announcement by this many seconds.
constexpr float FIRSTGIANTDELAY = 10.0f;

/// The clock that the difficulty keeps: the fixed one of a catch-up, else the engine's, with nothing credited for
/// time away. The catch-up hands what is left over to the engine's clock when it ends.
float ClockReading() { return SaveLoad::fixedFrameRate ? SaveLoad::fakeTime : Time::Now(); }

/// The player is busy with something that a window would cut short.
/// The new enemy's screen takes the window's place, so it waits for a building's window, a placement, or the fade of
/// a speed-up that the server has granted: the skip is made by the speed-ups window, and would be lost with it.
bool Busy() { return interacting || upgraderGUI || isPositioning || loadSpinnerEnds != NONE; }

constexpr bool IsUpgradableKind(int type) { return type != ARENA && type != RESEARCHER && type != BUTTRESS; }

/// Announces the kind of zombie that starts at this level, if any.
void AnnounceNewEnemy() {
    if (!AnnouncesEnemy(difficulty)) return;
    if (difficulty == UNLOCK_GIANT) ZombieSpawner::nextGiantTime = SimTime() + FIRSTGIANTDELAY;
    if (Busy()) {
        pendingEnemy = difficulty;
    } else {
        NewEnemyScreen(difficulty);
    }
}

/// Whether row `i` improves the same kind of object as the research that is running.
bool SameKindAsRunning(int i) {
    const int running = Researcher::researchIndex;
    if (running == NONE || !Researcher::IsResearch(running)) return false;
    return Researcher::upgrades[i]->myTurret == Researcher::upgrades[running]->myTurret;
}

/// Notes the first row that opens at the new level, for the lab's toast.
void UnlockResearch() {
    const auto& rows = Researcher::upgrades;
    for (int i = std::max(unlockedResearch + 1, 0); i < static_cast<int>(rows.size()); ++i) {
        if (rows[i]->level != difficulty || SameKindAsRunning(i)) continue;
        SetUnlockedResearch(i);
        if (!SaveLoad::fastForwarding) CheckNotifications();
        return;
    }
}

void StepDifficulty(float reading) {
    nextDifficultyTime = reading + static_cast<float>(DifficultyInterval(difficulty));
    ++difficulty;
    SetUpgradableTurrets();
    CheckQuestComplete(QDIFFICULTY);
    if (!SaveLoad::fixedFrameRate && windowState != VICTORY && windowState != TIMEOUT) {
        SetBroadcast("Zombies got harder..");
        AnnounceNewEnemy();
    }
    UnlockResearch();
}

}  // namespace

int DifficultyInterval(int level) {
    const std::vector<int>& intervals = prices.difficultyIntervals;
    const int count = static_cast<int>(intervals.size());
    if (level < count) return intervals[level];
    const int last = count > 0 ? intervals.back() : 0;
    return last + prices.difficultyIncrease * (level - count + 1);
}

void DifficultyUpdate() {
    const float reading = ClockReading();
    if (paused || nextDifficultyTime == NONE) return;
    // While the player attacks or watches an attack, the own base's clock stands still.
    if (windowState == ATTACKING || windowState == BATTLEREPLAY) return;

    if (!difficultyAnim && reading > nextDifficultyTime - COUNTDOWN && !SaveLoad::fastForwarding) {
        Launch(DifficultyAnim(false));
    }
    if (pendingEnemy != NONE && !Busy() && windowState == NONE) {
        NewEnemyScreen(pendingEnemy);
        pendingEnemy = NONE;
    }
    // A step is timed from the reading that takes it, so an overshoot is not carried over.
    if (reading <= nextDifficultyTime) return;
    StepDifficulty(reading);
}

void SetUpgradableTurrets() {
    std::vector<Vec3> found;
    for (int type = 0; type < NUMOBJECTTYPES; ++type) {
        if (!IsUpgradableKind(type)) continue;
        for (const Ref<Object>& placed : placedObjects[type]) {
            if (!placed) continue;
            const int version = PlacedVersion(*placed);
            if (HasNextUpgrade(type, version) && buyables[type].upgradeReqs[version] == difficulty) {
                found.push_back(placed->Position());
            }
        }
    }
    upgradableTurrets = std::move(found);
    upgradesShown = upgradableTurrets.empty();
    if (upgradesShown) return;
    SetBroadcast("New Upgrades available!");
    SaveLoad::SaveLocal(SaveLoad::UPGRADESSHOWN + SaveLoad::ID, "");
}

void SetUnlockedResearch(int row) {
    unlockedResearch = row;
    SaveLoad::SaveLocal(SaveLoad::UNLOCKEDRESEARCH, row == NONE ? "" : fmt::format("{}", row));
}

void ResetDifficulty() {
    // A research that was unlocked in an earlier run is still news.
    const std::optional<int> stored = Rules::ParseInt(SaveLoad::LoadLocal(SaveLoad::UNLOCKEDRESEARCH));
    unlockedResearch = stored && *stored >= 0 ? *stored : NONE;
    difficulty = 1;
    nextDifficultyTime = NONE;
    pendingEnemy = NONE;
    upgradableTurrets.clear();
    upgradesShown = false;
    difficultyAnim = false;
    animEnding = false;
    difficultyText.clear();
}

}  // namespace Passive
