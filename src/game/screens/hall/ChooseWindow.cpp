// Choosing an opponent: a page of practice bases and lower ranks, a page of the own rank with the title fight, and
// the card that zooms while the chosen base loads.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Titles.h"
#include "game/core/Banners.h"
#include "game/core/Numbers.h"
#include "game/economy/BattleRefill.h"
#include "game/screens/hall/HallParts.h"
#include "game/server/Account.h"
#include "rules/BattleRules.h"

using namespace Passive;

namespace Arena {
namespace {

constexpr int PAGESIZE = 5;
constexpr float CARDSTEP = 180;
constexpr Rect CARD{80, 215, 140, 178};
/// Six slots, the title fight's beside a full page, close up so that the last still ends inside the frame.
constexpr float TIGHTSTEP = 154;

float cardStep = CARDSTEP;

Rect CardAt(int slot) { return {CARD.x + cardStep * static_cast<float>(slot), CARD.y, CARD.width, CARD.height}; }

/// A title fight is red, a lower rank yellow, the own rank orange.
std::string_view CardColour(int title) {
    if (title > myTitle) return "OpponentColourRed";
    if (title < myTitle) return "OpponentColourYellow";
    return "OpponentColourOrange";
}

bool InPractice() { return rejectWins < Rules::PRACTICEWINS; }

/// The emblem on a card: during practice every base wears the practice rank it stands for.
void CardEmblem(Rect card, size_t i, bool ribbon) {
    const std::string& name = nameArray[i];
    if (rejectWins <= Rules::PRACTICEWINS - 1) {
        DrawChicken(card, HALL_ANCHOR, PoshReject(name), false);
        return;
    }
    DrawChicken(card, HALL_ANCHOR, titleArray[i], true);
    if (name == Rules::DUMMYREJECT) Picture(card, "DummyReject");
    if (ribbon) Picture({card.x, 340, 140, 50}, "TitleFightRibbon");
}

void TapCard(int i) {
    const int title = titleArray[static_cast<size_t>(i)];
    if (i > rejectWins && InPractice()) {
        SetError(ERROR_REJECT);
    } else if (title > myTitle || title == 0 || battlesLeft > 0) {
        // A title fight and a practice base do not use up a daily battle.
        Launch(ViewMap(i));
    } else {
        SetError(ERROR_BATTLESLEFT);
    }
}

void DrawRewards(float x, size_t i) {
    Picture({x + 5, 435, 30, 30}, "DollarSign");
    Picture({x, 465, 40, 40}, "Mana");
    Label({x + 37, 435, 140, 40}, std::to_string(moneyArray[i]), "Font20YellowBold");
    Label({x + 37, 473, 140, 40}, std::to_string(manaArray[i]), "Font20BlueBold");
}

void DrawCaption(BattleHall& hall, Rect card, int i) {
    const float x = card.x;
    const std::string& name = nameArray[static_cast<size_t>(i)];
    const Rect caption{x, 390, 140, 40};
    if (i == rejectWins || !InPractice()) {
        Label(caption, name, "Font24WhiteC");
        DrawRewards(x, static_cast<size_t>(i));
    } else if (i < rejectWins) {
        Label(caption, name, "Font24GreyC");
        Picture({x + 40, 435, 40, 40}, "GreenTick");
    } else if (i == PAGESIZE - 1) {
        // The last practice card hides a real player, the first one after practice.
        Label(caption, "Player X", "Font24LightRedC");
        Veil({x + 2, 217, 136, 174}, 1);
        const ScopedTint flash(hall.qFlash);
        Label(card, "?", "Font80GreyC");
    } else {
        Label(caption, name, "Font24GreyC");
        Veil(card, 0.9f);
    }
}

void DrawCard(BattleHall& hall, int slot, int i) {
    const Rect card = CardAt(slot);
    if (hall.opponentAnim == NONE && HitButton(card)) TapCard(i);
    if (hall.opponentAnim == i) return;
    const std::string_view colour = CardColour(titleArray[static_cast<size_t>(i)]);
    CardFrame(card);
    Picture(card, colour);
    CardEmblem(card, static_cast<size_t>(i), colour == "OpponentColourRed");
    DrawCaption(hall, card, i);
}

void DrawPageArrows(BattleHall& hall, int n) {
    if (!lowerLevels) {
        if (n <= PAGESIZE) {
            lowerLevels = true;
            return;
        }
        FadedPicture({40, 260, 32, 96}, "LeftArrowButton", hall.qFlash);
        if (HitButton({30, 250, 52, 116})) lowerLevels = true;
    } else if (n > PAGESIZE) {
        FadedPicture({950, 260, 32, 96}, "RightArrowButton", hall.qFlash);
        if (HitButton({940, 250, 52, 116})) lowerLevels = false;
    }
}

/// Seconds until the next title fight is free, rounded up: "00:00" shows for the second after it has run out.
int TitleFightWait() { return static_cast<int>(std::ceil(titleFightTime - Time::Now())); }

void DrawTitleFightSlot(BattleHall& hall, int cards) {
    const Rect slot = CardAt(cards);
    CardFrame(slot);
    Picture(slot, "opponentColourRed");
    const int s = TitleFightWait();
    if (s < 0) {
        {
            const ScopedTint flash(hall.qFlash);
            Label({slot.x, 280, 140, 40}, "Refresh!!", "Font20WhiteC");
        }
        if (HitButton(slot)) GetRandomAccounts(BuildTitleNumString());
        return;
    }
    {
        const ScopedTint flash(hall.qFlash);
        Label(slot, "?", "Font80GreyC");
    }
    Label({slot.x, 220, 140, 40}, "resetting..", "Font20WhiteC");
    Label({slot.x, 350, 140, 40}, SecsToHours(s), "Font20WhiteC");
    if (HitButton(slot)) hall.window = REFRESHTITLE;
}

/// The chosen card grows, turns and rises to the middle while its base loads.
void DrawZoomingCard(BattleHall& hall) {
    const int i = hall.opponentAnim;
    if (i < 0 || i >= static_cast<int>(nameArray.size())) return;
    const float u = Time::Now() - hall.animStartTime;
    const Rect card = FlyingCard(CardAt(i < PAGESIZE ? i : i - PAGESIZE), u);
    const ScopedTurn turn(50 * u, Place(card));
    CardFrame(card);
    const size_t index = static_cast<size_t>(i);
    Picture(card, CardColour(titleArray[index]));
    if (rejectWins <= Rules::PRACTICEWINS - 1) {
        DrawChicken(card, HALL_ANCHOR, PoshReject(nameArray[index]), false);
    } else {
        DrawChicken(card, HALL_ANCHOR, titleArray[index], true);
    }
    if (nameArray[index] == Rules::DUMMYREJECT) Picture(card, "DummyReject");
}

}  // namespace

void DrawChooseWindow(BattleHall& hall) {
    constexpr Rect FRAME{20, 120, 980, 410};
    HallFrame(FRAME);
    InfoButton(hall, 885, CHOOSE);
    Label({6, 130, 980, 50}, "Choose Opponent:", "Font30HorrorGreenC");
    if (CloseButton({930, 130, 40, 40}, {910, 120, 80, 80})) hall.window = MAIN;
    Picture({30, 130, 50, 50}, "BattlesIcon");
    Label({80, 150, 60, 32}, "x" + std::to_string(battlesLeft), battlesLeft == 0 ? "Font20RedBold" : "Font20WhiteBold");
    const int reset = static_cast<int>(battlesResetTime - Time::Now());
    Label({120, 150, 60, 32}, "Battles reset: " + SecsToHours(reset), "Font16White");

    // The lists come together; a short one would be a fault of their reader, and is cut to the shortest.
    const int n =
        static_cast<int>(std::min({nameArray.size(), titleArray.size(), moneyArray.size(), manaArray.size()}));
    DrawPageArrows(hall, n);
    const int first = lowerLevels ? 0 : PAGESIZE;
    const int last = lowerLevels ? std::min(n, PAGESIZE) : n;
    const bool titleSlot = !canTitleFight && !lowerLevels && myTitle != Rules::MAXTITLE;
    cardStep = last - first + (titleSlot ? 1 : 0) > PAGESIZE ? TIGHTSTEP : CARDSTEP;
    int cards = 0;
    for (int i = first; i < last; ++i) DrawCard(hall, cards++, i);
    if (titleSlot) DrawTitleFightSlot(hall, cards);
    if (hall.opponentAnim != NONE) DrawZoomingCard(hall);
}

}  // namespace Arena
