// For the game's developers: a few values to watch, and buttons that change the game directly.
#include <string>

#include "engine/Time.h"
#include "game/battle/Opponents.h"
#include "game/core/Difficulty.h"
#include "game/core/NewEnemy.h"
#include "game/core/Notifications.h"
#include "game/core/Numbers.h"
#include "game/core/WindowState.h"
#include "game/defences/EnergyTube.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/Offers.h"
#include "game/persistence/OwnBase.h"
#include "game/screens/Windows.h"
#include "game/server/Session.h"
#include "game/server/Sync.h"
#include "game/ui/Kit.h"
#include "rules/Numbers.h"

namespace Passive {
namespace {

// Rows start at y 240 and step by 20, so row 11, the last, sits at 460, just above the
// timeBonusDebug line at 480. A thirteenth would be drawn over that line, and offerTimers must
// hold at least this many entries.
constexpr int SHOWNOFFERTIMERS = 12;
constexpr int DEBUGENERGY = 8000;
constexpr int FULLBATTLES = 5;

bool printChecks = false;

void DrawWatchedValues() {
    const ScopedAnchor stretched(STRETCHED);
    Label({50, 40, 520, 20}, std::string("updatingSession = ") + (updatingSession ? "true" : "false"), "Font16White");
    const float now = Time::Now();
    for (int i = 0; i < SHOWNOFFERTIMERS; ++i) {
        // The timers are moments on the Time::Now() scale, so the difference is the seconds left:
        // a timer of 130 at time 100 gives 30, and it turns negative once the moment has passed.
        const std::string value = Rules::FormatFloat(offerTimers[static_cast<size_t>(i)] - now);
        Label({50, 240 + 20.0f * static_cast<float>(i), 520, 20}, "offerTimers[" + std::to_string(i) + "] = " + value,
              "Font16White");
    }
    Label({50, 480, 520, 20}, "timeBonusDebug = " + timeBonusDebug, "Font16White");
}

void DrawDifficultyControls() {
    Picture({610, 6, 56, 56}, "ZombieDifficulty");
    Label({665, 14, 200, 64}, "x" + std::to_string(difficulty), "Font30HorrorRed");
    const auto top = static_cast<int>(MAXDIFFICULTY);
    // Held down, these step faster and faster.
    if (difficulty > 1) {
        const Rect minus = RectBuilderConstrainH({520, 10, 40, 40}, 0.5f);
        if (Gui::RepeatButton(minus, "", "Button-")) difficulty = static_cast<int>(CleverClickHold(difficulty, 1));
    }
    // Tested after the minus button may have lowered the value, so a step down from the top brings
    // the plus button back in the same frame.
    if (difficulty < top) {
        const Rect plus = RectBuilderConstrainH({800, 10, 40, 40}, 0.5f);
        if (Gui::RepeatButton(plus, "", "Button+")) difficulty = static_cast<int>(CleverClickHold(difficulty, top));
    }
}

void DrawActions() {
    const ScopedAnchor stretched(STRETCHED);
    if (PlainButton({200, 300, 80, 80}, "BattlesIcon")) {
        battlesLeft = FULLBATTLES;
        // TitleFightWait in the choose window rounds titleFightTime minus the current time up and
        // refreshes only below 0, so the wait reads 0 for a second after this tap before the
        // refresh is offered.
        Arena::titleFightTime = Time::Now();
    }
    if (PlainButton({300, 300, 80, 50}, "ButtonGreen", "SAVE")) SyncWithServer();
    // DrawAccountMakerWindow sets money, gems, energy and mana to a billion on every draw, so
    // going there overwrites the current balances.
    if (PlainButton({100, 300, 80, 50}, "ButtonRed", "ActMaker")) windowState = ACCOUNTMAKER;
    if (PlainButton({400, 300, 80, 50}, "ButtonYellow", "ef2real")) SaveLoad::EfficientToReal();
    if (PlainButton({600, 300, 80, 50}, "ButtonYellow", "energy")) GiveEnergy(DEBUGENERGY);
    if (interstitialLoaded) {
        if (PlainButton({440, 430, 80, 50}, "ButtonGreen", "Advert")) Launch(ShowAdvert());
    } else {
        Label({440, 430, 100, 50}, "Ad not loaded", "Font20RedBoldC");
    }
    if (PlainButton({300, 380, 80, 50}, "ButtonGreen", "enemy2")) NewEnemyScreen(UNLOCK_SHAMAN);
    if (PlainButton({500, 380, 80, 50}, "ButtonRed", "print true")) printChecks = true;
    if (PlainButton({600, 380, 80, 50}, "ButtonRed", "print false")) printChecks = false;
}

}  // namespace

void DrawDebugWindow() {
    DrawWatchedValues();
    // Closing does not end the frame: the two calls below still run once more.
    if (PlainButton({950, 20, 60, 60}, "Close", "Close", STRETCHED)) windowState = NONE;
    DrawDifficultyControls();
    DrawActions();
}

}  // namespace Passive
