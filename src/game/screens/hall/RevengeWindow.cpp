// The offer of revenge on the player who took the own rank, and the card that spins while that player's base is
// fetched.
#include <string>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Titles.h"
#include "game/core/WindowState.h"
#include "game/screens/hall/HallParts.h"
#include "game/server/Account.h"

using namespace Passive;

namespace Arena {
namespace {

constexpr Rect CARD{75, 255, 160, 204};
/// Seconds of the card's spin before the attacker's base is asked for again.
constexpr float FIRSTRETRY = 6;
constexpr int MAXMAPCALLS = 9;

void StartRevenge(BattleHall& hall) {
    hall.nextCheckTime = 0;
    hall.mapCalls = 0;
    if (revengeData.empty()) GetMap(SaveLoad::attackerName);
    Launch(FadeOut());
    hall.loadingMap = true;
    Passive::loading = false;
    hall.animStartTime = Time::Now();
}

void DrawOffer(BattleHall& hall) {
    if (CloseButton({470, 130, 40, 40}, {440, 120, 80, 80})) Interact(false);
    Label({300, 290, 520, 100}, "Win a Revenge Attack to reclaim your Rank", "Font20WhiteFixed200");
    Picture({290, 355, 220, 130}, "DefeatBackground");
    const float e = extraButtonWidth;
    if (DecoratedButton({340, 400, 110, 40}, "ButtonYellow", "Revenge", {340 - e / 2, 400 - e / 2, 110 + e, 40 + e}))
        StartRevenge(hall);
    CardFrame(CARD);
    Picture(CARD, "OpponentColourRed");
    DrawChicken(CARD, HALL_ANCHOR, myTitle + 1, true);
    Label({75, 445, 165, 60}, SaveLoad::attackerName, "Font24WhiteC");
}

/// The attacker's base is asked for again while it has not come, at growing gaps, ten times at most.
void AwaitAttackerBase(BattleHall& hall, float u) {
    Passive::loading = true;
    if (hall.mapCalls > MAXMAPCALLS) {
        Label({406, 340, 520, 100}, "Major Error, please close and reopen the App.", "Font20WhiteFixed200");
        return;
    }
    if (u <= hall.nextCheckTime) return;
    hall.nextCheckTime = u + FIRSTRETRY + 2 * static_cast<float>(hall.mapCalls);
    GetMap(SaveLoad::attackerName);
    ++hall.mapCalls;
}

/// The lost rank's card grows and spins toward the middle until the attack starts.
void DrawSpinningCard(float u) {
    const Rect card = FlyingCard(CARD, u);
    const ScopedTurn turn(50 * u, Place(card));
    CardFrame(card);
    Picture(card, "OpponentColourRed");
    DrawChicken(card, HALL_ANCHOR, myTitle + 1, true);
}

void DrawLoading(BattleHall& hall) {
    const float u = Time::Now() - hall.animStartTime;
    if (u > ANIMTIME && !revengeData.empty()) {
        LoadRevengeMap();
        return;
    }
    if (u > FIRSTRETRY) AwaitAttackerBase(hall, u);
    DrawSpinningCard(u);
}

}  // namespace

void DrawRevengeWindow(BattleHall& hall) {
    constexpr Rect FRAME{20, 120, 520, 450};
    if (ClickedAway(hall, FRAME)) Interact(false);
    HallFrame(FRAME);
    Label({10, 130, 520, 50}, "Revenge!!", "Font30HorrorRedC");
    if (hall.loadingMap) {
        DrawLoading(hall);
    } else {
        DrawOffer(hall);
    }
}

}  // namespace Arena
