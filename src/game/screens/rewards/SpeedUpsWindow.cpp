// The speed-ups: the items owned, in two columns; pick a kind, choose how many to use at once, and skip that much
// time. The server agrees first; the window then fades out and the base catches up in one go.
#include <string>

#include "engine/Time.h"
#include "game/core/Away.h"
#include "game/core/Clock.h"
#include "game/core/Numbers.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/SpeedUps.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/server/Account.h"
#include "game/server/Spending.h"
#include "game/server/Sync.h"
#include "game/server/Transport.h"
#include "game/ui/Animations.h"
#include "game/ui/CurrencyBars.h"
#include "game/ui/Kit.h"
#include "rules/Ids.h"
#include "rules/SpeedUps.h"

namespace Passive {
namespace {

// The index of the picked kind, while selectedSpeed holds the minutes of that same kind. Select
// writes both together: the server request is built from the index, the time to skip from the
// minutes.
int speedIndex = NONE;
// The stock at the moment of picking. It is refreshed only by the next Select, so it bounds the
// stepper and is not a live count.
int maxStack = 0;
int selectedStack = 1;

constexpr float CELLHEIGHT = 78;

// NONE means that no skip is waiting; any other value is the time after which it starts.
bool SkipPending() { return loadSpinnerEnds != NONE; }

int OwnedKinds() {
    int kinds = 0;
    for (int kind = 0; kind < Rules::NUMSPEEDUPS; ++kind) kinds += SpeedUpStock(kind) > 0 ? 1 : 0;
    return kinds;
}

// Picking a kind starts at a stack of one, so that a larger number chosen for another kind cannot
// exceed the stock of this one.
void Select(int kind) {
    selectedSpeed = Rules::SPEEDUPMINUTES[static_cast<size_t>(kind)];
    speedIndex = kind;
    maxStack = SpeedUpStock(kind);
    selectedStack = 1;
}

void DrawCell(int kind, float x, float y) {
    const int minutes = Rules::SPEEDUPMINUTES[static_cast<size_t>(kind)];
    const std::string count = "x" + std::to_string(SpeedUpStock(kind));
    // The picked cell is drawn 2 units larger on each side and returns before the hit area, so a
    // second tap on it cannot reset the stack to one.
    if (selectedSpeed == minutes) {
        Picture({x + 38, y + 3, 74, 74}, SpeedUpIcon(minutes));
        Label({x + 115, y + 20, 200, 70}, count, "Font24White");
        return;
    }
    Picture({x + 40, y + 5, 70, 70}, SpeedUpIcon(minutes));
    Label({x + 115, y + 20, 200, 70}, count, "Font24Yellow");
    if (selectedSpeed != NONE || SkipPending()) Picture({x + 40, y + 5, 70, 70}, "SpeedShadow");
    if (HitButton({x + 30, y, 90, CELLHEIGHT})) Select(kind);
}

void DrawGrid() {
    Picture({385, 88, 208, 436}, "GUICrackSplit");
    const int rows = OwnedKinds() / 2;
    const ScrollList list({220, 170, 340, 320}, {200, CELLHEIGHT * static_cast<float>(rows) + 10});
    currentWindow = list.ScreenRect();
    SlideList(scrollPosition.y, 2 * (CELLHEIGHT * static_cast<float>(rows) - currentWindow.height));
    // Counts only the kinds that are drawn, so kinds without stock leave no gap: with kinds 0, 3
    // and 4 owned, they land at (0, 0), (150, 0) and (0, 78).
    int cell = 0;
    for (int kind = 0; kind < Rules::NUMSPEEDUPS; ++kind) {
        if (SpeedUpStock(kind) <= 0) continue;
        DrawCell(kind, 150.0f * static_cast<float>(cell % 2), CELLHEIGHT * static_cast<float>(cell / 2));
        ++cell;
    }
}

void OpenGemShop() { OpenOffersWindow(); }

void DrawEmptyPage() {
    Label({235, 150, 560, 200}, "You don't have any Speed-Ups!", "Font20WhiteC");
    Label({235, 180, 560, 200}, "Head to the shop to get more?", "Font16WhiteC");
    DrawWindow({460, 330, 108, 44}, {.glow = GLOWANIMPURPLE, .alpha = 0.8f});
    Picture({450, 320, 128, 64}, "SHOP");
    if (HitButton({450, 310, 128, 84})) OpenGemShop();
}

void DrawExplanation() {
    Label({265, 180, 40, 30}, "Manipulating Time:", "Font20WhiteBold");
    Label({265, 210, 300, 400},
          "When you use a Speed-Up, Time passes as if you went offline. If the game were Paused then your Minter, "
          "Researcher, Springs and Hot Pots will have advanced but the Zombies, Difficulty and Playtime Bonus are "
          "frozen. \n\nYour Daily Battles in the Arena are unaffected from Sped-Up Time.",
          "Font16WhiteFixed520");
    Label({265, 330, 40, 30}, "Offline Battles:", "Font20WhiteBold");
    Label({265, 360, 300, 400},
          "If the game is Unpaused then as time passes Zombies will continue to challenge your defences. Naturally "
          "this takes time and slower devices may require a few seconds while we work out exactly what happened. If "
          "you are able to survive long enough for a truly great offline battle, you may return to find a wealth of "
          "treasures.",
          "Font16WhiteFixed520");
}

/// The skip starts once the second that the window fades out in is over.
void DrawPendingSkip() {
    DrawSpinner({660, 430, 60, 60});
    if (Time::Now() <= loadSpinnerEnds) return;
    // Cleared before the time is skipped, so that the skip runs once; left set, it would pass the
    // check above again on the next frame.
    loadSpinnerEnds = NONE;
    syncTimer = Time::Now() + 3;
    FastForwardEverything(totalFFSeconds);
    Launch(FadeScreen("FadeBlack", false, 0.5f));
    if (paused) {
        windowState = OFFLINEBATTLE;
        loadedTime = Time::Now();
    }
}

/// The plus and minus step while the pointer is held on them, faster the longer it is held.
void DrawStepper(Rect box, std::string_view style, int limit) {
    Picture(box, style);
    if (PointerOver(Enlarged(box))) selectedStack = static_cast<int>(CleverClickHold(selectedStack, limit));
}

// The total is in seconds: three items of 60 minutes give 3 * 60 * 60 = 10800. It stays in
// totalFFSeconds until DrawPendingSkip uses it.
void UseSelected() {
    totalFFSeconds = selectedStack * selectedSpeed * 60;
    // Copies for the reply, which may come after the selection has changed. The items used up are
    // then the ones named in the request, such as "2/3" for three of kind 2.
    const int kind = speedIndex;
    const int stack = selectedStack;
    Launch(StartRoutine(ROUTINE_SPEEDUPS, std::to_string(kind) + "/" + std::to_string(stack),
                        [kind, stack](int) { UseSpeedUps(kind, stack); }));
}

void DrawDetails() {
    Label({590, 170, 360, 30}, "Fastforward time by:", "Font20White");
    Label({590, 200, 200, 30}, SecsToHours(selectedSpeed * selectedStack * 60), "Font28GreenBold");
    Label({590, 260, 360, 170}, "If Unpaused, difficulty may increase for as long as you can survive.",
          "Font16WhiteFixed180Italic");
    Label({590, 400, 200, 40}, std::to_string(selectedStack) + "/" + std::to_string(maxStack), "Font20YellowBoldC");
    // Each button is left out at its own end of the range, which keeps the stack from 1 to
    // maxStack. With a single item owned, neither appears.
    if (selectedStack > 1) DrawStepper({620, 380, 32, 32}, "Button-", 1);
    if (selectedStack < maxStack) DrawStepper({730, 380, 32, 32}, "Button+", maxStack);
    if (ServerButton({650, 450, 80, 40}, "ButtonGreen", "Use", {660, 430, 60, 60}, {640, 430, 100, 60})) {
        UseSelected();
    }
}

void CloseSpeedUps() {
    windowState = NONE;
    infoScreen = false;
    Sounds::PlaySound(Sounds::INTERACT);
}

}  // namespace

void OpenSpeedUpsWindow() {
    OpenWindow(SPEEDUPS);
    infoScreen = false;
    selectedSpeed = NONE;
    // A time left over from an earlier visit would make the first draw start a skip with the old
    // totalFFSeconds.
    loadSpinnerEnds = NONE;
    scrollPosition.y = 0;
    StartListSlide();
}

void DrawSpeedUpsWindow() {
    syncTimer = Time::Now() + 30;
    ShowMoneyBar();
    ShowGemBar();
    // In the last second before the skip the window fades away.
    const ScopedTint fade(SkipPending() ? loadSpinnerEnds - Time::Now() : 1.0f);
    // The window must stay up while a skip is pending, because the countdown is checked only as
    // part of drawing it. Closed early, it would not start the skip.
    if (ClickedOutside({210, 90, 580, 420}) && !SkipPending()) CloseSpeedUps();
    DrawWindow({230, 143, 580, 378}, {.corners = CUTCORNERS, .alpha = 0.85f});
    DrawTombStone({230, 154, 580, 356});
    Label({370, 95, 360, 50}, "Speed-Ups", "Font50HorrorYellow");
    if (CloseIcon(755, 110)) {
        Sounds::PlaySound(Sounds::INTERACT);
        // The icon steps back one level: from the explanation to the items, and only from there
        // out of the window.
        if (infoScreen) {
            infoScreen = false;
        } else if (!SkipPending()) {
            windowState = NONE;
        }
    }
    if (infoScreen) {
        DrawExplanation();
        return;
    }
    // The hit area of the information button stands a little to the left of the button.
    const float e = extraButtonWidth;
    // With an extra width of 10 the hit area runs from x 700 to 742 and from y 105 to 147: the
    // right edge stays at the button's own, and the height grows evenly.
    if (DecoratedButton({710, 110, 32, 32}, "ButtonInfo", "", {710 - e, 110 - e / 2, 32 + e, 32 + e}) &&
        !SkipPending()) {
        infoScreen = true;
        openWindowTime = Time::Now();
        Sounds::PlaySound(Sounds::INTERACT);
    }
    if (OwnedKinds() > 0) {
        DrawGrid();
    } else {
        DrawEmptyPage();
    }
    // The details, and with them the Use button, give way to the spinner, so a second use cannot
    // be sent from here while one is pending.
    if (SkipPending()) {
        DrawPendingSkip();
    } else if (selectedSpeed != NONE) {
        DrawDetails();
    }
}

}  // namespace Passive
