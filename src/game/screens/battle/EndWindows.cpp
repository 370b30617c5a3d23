// The pages that close a battle: the time ran out or someone gave up, the chicken was caught, and the note that the
// player to avenge has slipped away under another name.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Time.h"
#include "game/battle/Aiming.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Opponents.h"
#include "game/battle/Projection.h"
#include "game/battle/Replay.h"
#include "game/battle/Verdict.h"
#include "game/core/Notifications.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/persistence/BattleCheck.h"
#include "game/screens/Windows.h"
#include "game/screens/battle/BattleReadouts.h"
#include "game/server/Account.h"
#include "game/server/Sync.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

constexpr float FADEIN = 0.5f;    // of the page, a second
constexpr float NOSYNCWHILE = 5;  // seconds that each pass puts the next sync off by
constexpr Rect TITLE{0, 65, 1024, 80};
constexpr Rect HIGHTITLE{0, 60, 1024, 80};
// The close icons sit above the titles, which the longest of them would otherwise run into.
constexpr float TIMEOUTCLOSEY = 15;
constexpr float VICTORYCLOSEY = 25;

/// The black page and its picture fade in; what is drawn after them shows at once.
bool DrawResultPage(float closeY, std::string_view picture) {
    syncTimer = Time::Now() + NOSYNCWHILE;
    const ScopedTint fade(std::min((Time::Now() - battleEndTime) * FADEIN, 1.0f));
    Picture(WHOLE_CANVAS, "WindowColourBlack", STRETCHED);
    const bool closed = CloseIcon(710, closeY, "CloseLight");
    Picture({230, 150, 560, 318}, picture);
    return closed;
}

/// Once a second the rank change brightens and fades.
float Pulse() {
    const float t = std::fmod(Time::Now(), 2.0f);
    return t < 1 ? t : 2 - t;
}

void DrawRankChange(std::string_view text, std::string_view arrow) {
    const ScopedTint pulse(Pulse());
    Label({480, 470, 152, 60}, text, "Font20WhiteC");
    Picture({420, 490, 64, 21}, arrow);
}

void DrawRewards() {
    Label({0, 437, 460, 80}, "Rewards:", "Font24GreenRight");
    const ScopedAnchor anchor(PANEL_ANCHOR);
    const auto at = static_cast<size_t>(Arena::opponent);
    const int mana = at < Arena::manaArray.size() ? Arena::manaArray[at] : 0;
    const int64_t money = at < Arena::moneyArray.size() ? Arena::moneyArray[at] : 0;
    Picture({510, 452, 40, 40}, "Mana");
    Label({547, 460, 140, 40}, std::to_string(mana), "Font20BlueBold");
    Picture({615, 460, 30, 30}, "DollarSign");
    Label({647, 460, 140, 40}, std::to_string(money), "Font20YellowBold");
}

}  // namespace

void DrawTimeOutWindow() {
    if (DrawResultPage(TIMEOUTCLOSEY, "TimeOut")) {
        notification = NONE;
        windowState = NONE;
        BackToArena(false, false, iWon);
        Sounds::PlaySound(Sounds::INTERACT);
        return;
    }
    if (iWon && surrendered) {
        Picture({0, 520, 80, 80}, "Surrender", 0.005f);
        Label({0, 70, 1024, 80}, "Enemy Surrenders!", "FontHorror60GreenC");
    } else if (iWon) {
        Label(TITLE, "You Survived!", "FontHorror60GreenC");
    } else if (surrendered) {
        Label(TITLE, "You surrender!", "FontHorror60RedC");
    } else {
        Label(TITLE, "Out of time..", "FontHorror60RedC");
    }
}

void DrawVictoryWindow() {
    if (DrawResultPage(VICTORYCLOSEY, "Victory")) {
        BackToArena(false, iWon, !iWon);
        Sounds::PlaySound(Sounds::INTERACT);
        return;
    }
    if (iWon && !Arena::revengeAttack) {
        Label(HIGHTITLE, "Got em!", "FontHorror60GreenC");
        if (!AttackingBeatenReject()) DrawRewards();
    } else if (iWon) {
        Label(HIGHTITLE, "Got REVENGE!", "FontHorror60GreenC");
        DrawRankChange("Rank reclaimed!!", "RankUpArrow");
    } else {
        Label(HIGHTITLE, "Got you!", "FontHorror60RedC");
        if (!Arena::preparingReplay && DecoratedButton({280, 37, 64, 64}, "Restart")) Launch(ShowReplay(false));
        if (Arena::titleChallenged) DrawRankChange("Rank Lost!!", "RankDownArrow");
    }
}

void DrawLostPlayerWindow() {
    DrawWindow({250, 150, 440, 260},
               {.corners = CUTCORNERS, .colour = WINDOWDARKGREY, .border = GOLDBORDERS, .titleBar = TITLEBARYELLOW});
    Label({270, 160, 400, 50}, "SNEAKY!", "Font40WhiteBoldC");
    Label({300, 240, 300, 180}, SaveLoad::attackerName + " Changed his name to avoid revenge..", "Font20WhiteFixed340");
    if (DecoratedButton({300, 350, 104, 38}, "ButtonGreen", "OK..")) {
        Sounds::PlaySound(Sounds::INTERACT);
        windowState = NONE;
    }
}

}  // namespace Passive
