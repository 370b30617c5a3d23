// The player's arena profile: name, ranks, wins and kills, the motto, and a paid change of name.
#include <string>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Titles.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/defences/Upgrades.h"
#include "game/screens/hall/HallParts.h"
#include "game/server/Account.h"
#include "game/server/Messages.h"
#include "game/server/Spending.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"

using namespace Passive;

namespace Arena {
namespace {

constexpr int MAXMOTTO = 32;

/// The motto goes to the server only when the profile is left, and only when it has changed.
void SaveMotto(BattleHall& hall) {
    if (hall.oldMotto == myMotto) return;
    Launch(StartRoutine(ROUTINE_MOTTO, myMotto, [](int kind) {
        // The banner waits for the callback and shows only for this kind; any other kind passes
        // silently. The lambda captures nothing, so it does not need the hall to be still there.
        if (kind == ROUTINE_MOTTO) SetBroadcast("Changed Motto!");
    }));
}

std::string RankLine(int title) {
    // Both ends are checked because title indexes the table, which needs MAXTITLE + 1 entries. A
    // title outside the range, such as -1, shows as "(-1) " with no name.
    const bool known = title >= 0 && title <= Rules::MAXTITLE;
    return "(" + std::to_string(title) + ") " + (known ? std::string(titles[static_cast<size_t>(title)].name) : "");
}

void Row(float y, std::string_view label, const std::string& value) {
    Label({50, y, 40, 40}, label, "Font18White");
    Picture({180, y, 200, 36}, "namePopup");
    Label({190, y, 40, 40}, value, "Font20White");
}

void DrawNameChange() {
    // While a name is being checked neither the entry nor the button is drawn, so no second
    // request can start from here.
    if (nameChecking) {
        Label({170, 475, 30, 60}, "loading..", "Font18White");
        return;
    }
    // A refused name shows on the banner, which the entry gives way to.
    if (error.empty()) {
        Label({70, 475, 30, 60}, "Change Name:", "Font18White");
        Picture({200, 485, 170, 36}, "namePopup");
        TextEntry({205, 488, 170, 36}, newName, Rules::MAXNAME);
        newName = RemoveIllegalCharacters(newName);
    }
    // The test follows the filter, so an entry left with no legal characters offers no price or
    // button. While an error hides the entry, newName keeps its text and the button stays.
    if (newName.empty()) return;
    Picture({375, 490, 30, 30}, "GemsMedium");
    Label({405, 490, 32, 32}, std::to_string(Rules::NAMECHANGEPRICE), "Font20Purple");
    const float e = extraButtonWidth;
    if (!DecoratedButton({450, 480, 90, 40}, "ButtonYellow", "Change", {450 - e / 2, 480 - e / 2, 90 + e, 40 + e}))
        return;
    // Exactly the price is enough. This only compares the balance; no gems are taken here.
    if (gems >= Rules::NAMECHANGEPRICE) {
        Launch(ChangeNameRequest(newName));
    } else {
        SetError(ERROR_GEMS);
    }
}

}  // namespace

void DrawAvatarWindow(BattleHall& hall) {
    constexpr Rect FRAME{20, 120, 560, 430};
    // Both ways out call SaveMotto, and a new one must too, or the edit is not sent. They run
    // before this frame's text entry, so the motto sent is the one the previous frame filtered.
    if (ClickedAway(hall, FRAME)) {
        Interact(false);
        SaveMotto(hall);
    }
    HallFrame(FRAME);
    Label({6, 130, 520, 50}, "Avatar", "Font30HorrorGreenC");
    if (CloseButton({510, 130, 40, 40}, {490, 110, 80, 80})) {
        hall.window = MAIN;
        SaveMotto(hall);
    }
    InfoButton(hall, 465, AVATAR);
    Row(220, "Name:", myName);
    Row(260, "Rank:", RankLine(myTitle));
    Row(300, "Best Rank:", RankLine(bestTitle));
    Row(340, "Wins:", std::to_string(numWins));
    Row(380, "Zombies Killed:", FormatCommas(zombiesKilled));
    Label({50, 420, 40, 40}, "My Motto:", "Font18White");
    Picture({180, 420, 350, 36}, "namePopup");
    TextEntry({185, 424, 320, 40}, myMotto, MAXMOTTO);
    myMotto = RemoveIllegalCharacters(myMotto);
    // The emblem starts at x 395, clear of the value plates that end at 180 + 200 = 380, and ends
    // at y 412, above the wider motto plate at 420.
    constexpr Rect EMBLEM{395, 220, 151, 192};
    CardFrame(EMBLEM, GLOWANIMGOLD);
    DrawChicken(EMBLEM, HALL_ANCHOR, myTitle, true);
    DrawNameChange();
}

}  // namespace Arena
