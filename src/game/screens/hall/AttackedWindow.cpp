// The news of an attack on the own base: who won, the two emblems, which change places when the rank was taken, and
// the replay of it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Replay.h"
#include "game/battle/Titles.h"
#include "game/core/WindowState.h"
#include "game/persistence/BattleCheck.h"
#include "game/screens/hall/HallParts.h"
#include "game/server/Account.h"

using namespace Passive;

namespace Arena {
namespace {

constexpr float OWNX = 100;
constexpr float ATTACKERX = 345;
constexpr float CARDY = 300;
constexpr float CARDWIDTH = 112;
constexpr float CARDHEIGHT = 143;
/// How far the emblems swing apart as they change places.
constexpr float SWING = 50;

void DrawResult(const BattleHall& hall) {
    if (SaveLoad::win) {
        Picture({30, 160, 500, 140}, "DefeatBackground");
        Label({30, 160, 500, 140}, "Defeat", "Font70HorrorBlack");
    } else {
        Picture({80, 170, 400, 140}, "VictoryBackground");
        Label({80, 170, 400, 140}, "Victory!", "Font70HorrorBlack");
    }
    if (!titleChallenged) return;
    const ScopedTint flash(hall.qFlash);
    Label({208, 255, 152, 60}, "Rank Lost!!", "Font20WhiteC");
    Picture({125, 276, 64, 21}, "RankDownArrow");
    Picture({372, 276, 64, 21}, "RankUpArrow");
}

/// The two emblems take two seconds from the hall's opening to change places, one dipping and one rising.
void DrawEmblems() {
    const float t = std::min((Time::Now() - openWindowTime) * 0.5f, 1.0f);
    const float s = std::sin(t * std::numbers::pi_v<float>);
    const float ownTarget = titleChallenged ? ATTACKERX : OWNX;
    const float attackerTarget = titleChallenged ? OWNX : ATTACKERX;
    const float swing = titleChallenged ? SWING * s : 0;
    const float ownX = OWNX + (ownTarget - OWNX) * t;
    const float attackerX = ATTACKERX + (attackerTarget - ATTACKERX) * t;
    DrawChicken({ownX, CARDY + swing, CARDWIDTH, CARDHEIGHT}, HALL_ANCHOR, titleChallenged ? myTitle + 1 : myTitle,
                ownX == ownTarget);
    DrawChicken({attackerX, CARDY - swing, CARDWIDTH, CARDHEIGHT}, HALL_ANCHOR, SaveLoad::attackerTitle,
                attackerX == attackerTarget);
}

}  // namespace

void DrawAttackedWindow(BattleHall& hall) {
    constexpr Rect FRAME{20, 120, 520, 450};
    if (ClickedAway(hall, FRAME)) Interact(false);
    HallFrame(FRAME);
    Label({6, 130, 520, 50}, "You were attacked..", "Font28RedC");
    if (CloseButton({470, 130, 40, 40}, {440, 120, 80, 80})) Interact(false);
    DrawResult(hall);
    CardFrame({OWNX, CARDY, CARDWIDTH, CARDHEIGHT});
    Label({80, 435, 152, 60}, myName, "Font24WhiteC");
    CardFrame({ATTACKERX, CARDY, CARDWIDTH, CARDHEIGHT});
    Picture({ATTACKERX, CARDY, CARDWIDTH, CARDHEIGHT}, "OpponentColourRed");
    Label({325, 435, 152, 60}, SaveLoad::attackerName, "Font24WhiteC");
    DrawEmblems();
    const float e = extraButtonWidth;
    if (DecoratedButton({224, 500, 110, 40}, "ButtonGreen", "Replay", {224 - e / 2, 500 - e / 2, 110 + e, 40 + e}))
        Launch(ShowReplay(true));
}

}  // namespace Arena
