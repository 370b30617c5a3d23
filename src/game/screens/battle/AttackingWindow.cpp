// The attack itself: the wait for the server's grant, the start, and then a red edge, the clock, the count-down,
// the skill slots, the difficulty and, once the clock runs, the surrender.
#include <string>

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Opponents.h"
#include "game/battle/Verdict.h"
#include "game/core/Banners.h"
#include "game/core/Notifications.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/screens/Windows.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/server/Sync.h"
#include "game/ui/DifficultyMeter.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

constexpr float NOSYNCSECONDS = 10;
constexpr float LOADINGLEAD = 2;  ///< The loading text stands in for the screen this long before a repeated request.

/// The fight is asked for until it is granted, each request a little later than the last. A practice base needs no
/// grant.
void WaitForFight() {
    const float now = Time::Now();
    if (now <= Arena::saveRequestTime) {
        if (Arena::saveRequestTime != NONE && Arena::saveRequestTime - now < LOADINGLEAD) loading = true;
        return;
    }
    Arena::saveRequestTime = now + 6 + 2 * static_cast<float>(Arena::saveCalls);
    ++Arena::saveCalls;
    if (Arena::revengeAttack) {
        Launch(RequestFight(SaveLoad::attackerName));
        return;
    }
    const auto i = static_cast<size_t>(Arena::opponent);
    const int rank = i < Arena::titleArray.size() ? Arena::titleArray[i] : 0;
    if (rank == 0) {
        Arena::canFight = true;
        return;
    }
    if (i < Arena::nameArray.size()) Launch(RequestFight(Arena::nameArray[i]));
}

void Surrender() {
    EndBattle(false);
    windowState = TIMEOUT;
    rejectify = true;
    CheckNotifications();
    surrendered = true;
    iWon = false;
    battleEndTime = Time::Now();
    Sounds::PlaySound(Sounds::ERROR);
}

void DrawSurrender() {
    if (!confirmSurrender) {
        const ScopedAnchor left(0.005f);
        if (DecoratedButton({0, 520, 80, 80}, "Surrender")) confirmSurrender = true;
        return;
    }
    DrawWindow({370, 200, 300, 200}, {.corners = CUTCORNERS, .alpha = 0.5f});
    if (CloseIcon(630, 210, "CloseLight")) confirmSurrender = false;
    Label({370, 250, 300, 40}, "Confirm surrender?", "Font24WhiteC");
    if (DecoratedButton({470, 320, 104, 38}, "ButtonYellow", "Surrender")) Surrender();
}

void DrawCountDown() {
    if (countDown.empty()) return;
    const float t = Time::Now() - countDownSetTime;
    const bool go = countDown == "GO!";
    const float scale = std::min(t / 0.8f, go ? 1.5f : 1.0f);
    float fade = 0;
    if (go) {
        fade = t * 0.25f;
        if (fade > 1) {
            countDown.clear();
            fade = 1;
        }
    }
    const ScopedTint tint(1 - fade);
    const ScopedFontSize grown("CountDownFont", scale);
    Gui::Box(RectBuilderConstrain({0, 200, 1024, 80}), countDown, "CountDownFont");
}

}  // namespace

void DrawAttackingWindow() {
    syncTimer = Time::Now() + NOSYNCSECONDS;
    if (!Arena::canFight) {
        WaitForFight();
        return;
    }
    if (!attackInitialized) StartAttack();
    if (loading) return;
    DrawScreenFrame("WindowColourRed", "Attacking");
    if (battleStart != NONE) DrawSurrender();
    ShowBattleTime(0);
    DrawCountDown();
    if (error.empty()) BattleSkillsGUI();
    if (error.empty() && !placingSkill) ShowDifficulty();
    if (infoScreen) ShowZombieInfo();
}

}  // namespace Passive
