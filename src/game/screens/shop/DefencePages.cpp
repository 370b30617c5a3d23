// The wall's four defence slots, and the pages that build a defence into one or upgrade the defence it holds.
#include <fmt/format.h>

#include "engine/Gui.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Numbers.h"
#include "game/core/Pointer.h"
#include "game/core/WindowState.h"
#include "game/defences/Purchases.h"
#include "game/defences/Upgrades.h"
#include "game/defences/WallDefences.h"
#include "game/screens/MainScreen.h"
#include "game/screens/shop/WallWindow.h"
#include "game/server/Sync.h"
#include "game/ui/CurrencyBars.h"
#include "game/ui/Kit.h"
#include "rules/Numbers.h"
#include "rules/SecureRecord.h"

namespace Passive {
namespace {

/// The slot buttons sit on the side of the health map that they guard: +z, +x, -z, -x.
constexpr Vec2 SLOTPOSITIONS[NUMDEFENCESLOTS] = {{492, 195}, {607, 303}, {492, 415}, {376, 303}};
constexpr float SLOTSIZE = 40;
/// A tap this soon after a swap opens nothing: it is the end of the drag.
constexpr float SWAPGUARD = 0.1f;

Rect SlotRect(int slot) { return {SLOTPOSITIONS[slot].x, SLOTPOSITIONS[slot].y, SLOTSIZE, SLOTSIZE}; }

void OpenDefencePage(int slot) {
    defenceWindow = true;
    openWindowTime = Time::Now();
    selectedWall = slot;
    selectedDefence = defenceIndeces[slot];
}

void DropOn(int slot) {
    SwapDefences(draggingDefence, slot);
    syncTimer = Time::Now() + 5;
    clickedTime = Time::Now();
}

void TouchSlot(int slot) {
    const Rect area = Enlarged(SlotRect(slot));
    ShieldBase(area);
    if (!PointerOver(area)) return;
    if (Input::Released()) {
        if (draggingDefence == NONE || draggingDefence == slot) {
            if (Time::Now() - clickedTime > SWAPGUARD && !touchMoved) OpenDefencePage(slot);
        } else {
            DropOn(slot);
        }
    } else if (draggingDefence == NONE && Input::Held()) {
        draggingDefence = slot;
    }
}

/// Where a dragged icon follows the finger, on the canvas.
Rect UnderPointer() {
    const Vec2 pointer = Input::Pointer();
    return {pointer.x * BASESCREENWIDTH / static_cast<float>(screenWidth),
            BASESCREENHEIGHT - pointer.y * BASESCREENHEIGHT / static_cast<float>(screenHeight), SLOTSIZE, SLOTSIZE};
}

void DrawSlot(int slot) {
    const Rect rect = SlotRect(slot);
    Picture(rect, "HollowButton");
    const int defence = defenceIndeces[slot];
    if (defence == NONE) {
        // The empty slots pulse out of step with each other.
        const ScopedTint pulse(PingPong(0.25f * static_cast<float>(slot) + Time::Now(), 0.5f));
        Picture(rect, "HollowButtonFlash");
        return;
    }
    if (draggingDefence == slot && Input::Held()) {
        Picture(UnderPointer(), defences[defence].icon);
        return;
    }
    Picture(rect, defences[defence].icon);
    Picture({rect.x + 20, rect.y + 20, 30, 30}, "GoldCircle");
    Label({rect.x + 20, rect.y + 20, 30, 30}, std::to_string(defenceVersions[defence]), "Font18BlackC");
}

void DrawListPage() {
    constexpr Rect FRAME{360, 54, 337, 430};
    if (ClickedOutside(FRAME)) defenceWindow = false;
    DrawWindow(FRAME, {.border = BROWNBORDERS, .titleBar = TITLEBARBLACK, .alpha = 0.8f});
    Picture({363, 121, 331, 360}, "WallGUI");
    Label({360, 64, 340, 64}, "Defences", "Font28YellowBoldC");
    if (CloseIcon(640, 64, "CloseLight")) defenceWindow = false;
    int row = 0;
    for (int defence = 0; defence < NUMDEFENCES; ++defence) {
        if (DefenceSlot(defence) != NONE) continue;
        const float y = 150 + 80 * static_cast<float>(row++);
        Picture({400, y, 256, 64}, "DefenceTab");
        Picture({414, y + 7, 50, 50}, defences[defence].icon);
        Label({480, y + 7, 192, 64}, defences[defence].name, "Font28Black");
        if (HitButton({400, y - 2, 256, 68})) selectedDefence = defence;
    }
}

/// The slots as they will be once the defence is built into the chosen one.
std::string LayoutAfterBuild(int defence) {
    std::array<int, NUMDEFENCESLOTS> layout = defenceIndeces;
    layout[selectedWall] = defence;
    return Rules::FormatDefenceLayout(layout);
}

void DrawDefencePage(int defence) {
    const int64_t price = GetDefenceCost(defence);
    const bool built = defenceVersions[defence] > 0;
    constexpr Rect FRAME{330, 154, 380, 250};
    DrawWindow(FRAME, {.border = BROWNBORDERS, .titleBar = TITLEBARBLACK, .alpha = 0.8f});
    if (ClickedOutside(FRAME) || CloseIcon(658, 164, "CloseLight")) {
        // A defence that was never built goes back to the list of them; the page stops here.
        if (!built) {
            selectedDefence = NONE;
            EndPass();
            return;
        }
        defenceWindow = false;
    }
    Picture({333, 221, 374, 180}, "WallGUI");
    const WallDefence& kind = defences[defence];
    Label({330, 164, 380, 64}, kind.name, "Font28YellowBoldC");
    Picture({350, 260, 64, 64}, kind.icon);
    std::string text;
    std::string info;
    std::string_view action;
    if (built) {
        Picture({380, 290, 40, 40}, "GoldCircle", BOXPOS);
        Label({379, 290, 40, 40}, std::to_string(defenceVersions[defence] + 1), "Font20BlackC", BOXPOS);
        text = fmt::format("{} {} to {}", kind.upgradeText, defenceEffects[defence], GetDefenceEffect(defence, false));
        action = "Upgrade";
    } else {
        text = kind.description;
        info = LayoutAfterBuild(defence);
        action = "Build";
    }
    Label({435, 260, 192, 64}, text, "Font22BlackFixed260");
    Label({330, 340, 160, 30}, MoneyCalc(price), "Font24YellowLeft");
    if (BusySpinner({540, 340, 40, 40})) return;
    if (!DecoratedButton({505, 340, 110, 40}, "ButtonGreen", action, BOXPOS)) return;
    if (money < price) {
        SetError(ERROR_AFFORD);
    } else {
        // The defence purposes of a money spend are the defences' own numbers.
        SpendMoney(defence, info, price);
    }
}

}  // namespace

void DrawDefenceSlots() {
    for (int slot = 0; slot < NUMDEFENCESLOTS; ++slot) {
        TouchSlot(slot);
        DrawSlot(slot);
    }
    if (!Input::Held()) draggingDefence = NONE;
}

void DrawDefencePages() {
    ShowMoneyBar();
    if (selectedDefence == NONE) {
        DrawListPage();
    } else {
        DrawDefencePage(selectedDefence);
    }
}

}  // namespace Passive
