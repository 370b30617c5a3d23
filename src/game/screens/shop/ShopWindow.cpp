// The shop: a list of everything the base can buy beside a live preview of the item picked, and its "Buy" button or
// the reason why it cannot be bought yet.
#include <fmt/format.h>

#include <numeric>
#include <vector>

#include "engine/Time.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/Pointer.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/economy/Researcher.h"
#include "game/screens/Windows.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/screens/shop/ShopAnim.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/server/Account.h"
#include "game/tutorial/Objectives.h"
#include "game/tutorial/Tips.h"
#include "game/ui/CurrencyBars.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

constexpr Rect SHOPFRAME{131, 144, 778, 433};

/// Why the picked item cannot be bought; kind NONE has no help button.
struct ShopMessage {
    int kind = NONE;
    std::string text;
};
enum MessageKind : int { NEEDSDIFFICULTY, NEEDSMOREDIFFICULTY, INTHELAB };

bool HasResearcher() { return myResearcher.Get() != nullptr; }

int Owned(int type) { return type == RESEARCHER ? 0 : static_cast<int>(placedObjects[type].size()); }

/// Offered at all: one lab and one battle hall to a base.
bool Listed(int type) {
    if (type == RESEARCHER) return !HasResearcher();
    if (type == ARENA) return placedObjects[ARENA].empty();
    return true;
}

/// What may be bought first, turrets before buildings; then what is still locked, in the same order.
std::vector<int> ShopRows() {
    std::vector<int> rows;
    for (const bool locked : {false, true}) {
        for (const bool offensive : {true, false}) {
            for (int type = 0; type < NUMOBJECTTYPES; ++type) {
                const Buyable& item = buyables[type];
                if (item.offensive != offensive || (item.maxOwned == 0) != locked) continue;
                if (!offensive && !Listed(type)) continue;
                rows.push_back(type);
            }
        }
    }
    return rows;
}

/// For an item at its limit: the research that would raise it, and whether the lab offers it now.
ShopMessage ResearchMessage(int type) {
    const int max = buyables[type].maxOwned;
    std::vector<int> rows(Researcher::upgrades.size());
    std::iota(rows.begin(), rows.end(), 0);
    for (const int row : Researcher::SortResearches(rows)) {
        const ResearchRow& research = *Researcher::upgrades[row];
        if (research.done || research.myTurret != type) continue;
        ShopMessage message{max > 0 ? NEEDSMOREDIFFICULTY : NEEDSDIFFICULTY,
                            fmt::format("Reach Difficulty {} to Research{}", research.level, max > 0 ? " more!" : "!")};
        if (difficulty < research.level) return message;
        Researcher::SetVisibleList();
        const auto& offered = Researcher::ordered;
        if (std::find(offered.begin(), offered.end(), row) != offered.end()) return {INTHELAB, "In the Researcher!"};
        return {NONE, "Unlocks later"};
    }
    return {NONE, "Max allowed!"};
}

void CloseShop() {
    windowState = SaveLoad::accountMaker ? ACCOUNTMAKER : NONE;
    if (ShopAnim* preview = shopAnim.Get()) preview->DestroyMe();
    currentWindow = {0, 0, 0, 0};
}

void PickRow(int row, int type) {
    selectedShop = row;
    if (ShopAnim* preview = shopAnim.Get()) preview->DestroyMe();
    CreateShopAnim(type);
}

/// One row of the list. Returns the picked item's message when this is the picked row.
void DrawRow(int row, int type, ShopMessage& message, std::string_view& description) {
    const Buyable& item = buyables[type];
    const int max = item.maxOwned;
    const int owned = Owned(type);
    const float y = static_cast<float>(row * TABHEIGHT);
    const bool picked = row == selectedShop;
    if (picked) {
        description = item.description;
        // A locked item is always at its limit of nothing.
        if (owned >= max) message = ResearchMessage(type);
    }
    const std::string_view look = picked ? "Selected" : max != 0 ? "Unselected" : "UnselectedBlack";
    if (PlainButton({0, y, ROWWIDTH, TABHEIGHT}, look) && !touchMoved) PickRow(row, type);
    if (Researcher::animatedTurret == type)
        FadedPicture({0, y, ROWWIDTH, TABHEIGHT}, "ResearchAnim", Researcher::animatedColour);
    Picture({1, y, 48, 48}, item.icon);
    // A locked name is greyed on its dark plate; on the bright plate of the picked row the grey would vanish, so
    // there it is a light grey with an outline.
    const std::string_view nameStyle = max != 0 ? "Font20White" : picked ? "Font20GreyItalic" : "Font20DarkGreyItalic";
    Label({60, y + 15, 300, 50}, item.name, nameStyle);
    if (owned < max) {
        Label({220, y + 15, 300, 50}, "$" + std::to_string(GetCost(type)), "Font20YellowBold");
    } else if (max > 0) {
        Label({220, y + 15, 300, 50}, fmt::format("{}/{}", owned, max), "Font20White");
    }
}

void DrawList(const std::vector<int>& rows, ShopMessage& message, std::string_view& description) {
    // The list only scrolls down; sideways swipes elsewhere must not carry it off to the side.
    scrollPosition.x = 0;
    // The view ends with the rows, so that its marker runs down their edge and not across the preview beside them.
    Rect view = shopScrollWindow;
    view.width = ROWWIDTH;
    const ScrollList list(view, {100, static_cast<float>(NUMOBJECTTYPES * TABHEIGHT)});
    currentWindow = list.ScreenRect();
    if (Time::Now() < scrollStartTime + 0.3f) {
        scrollPosition.y = 2 * (scrollStartTime + 0.3f - Time::Now()) * 84;
    } else if (!scrollSnapped) {
        scrollSnapped = true;
        scrollPosition.y = 0;
    }
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) DrawRow(row, rows[row], message, description);
    // Empty rows keep the list as long as the table.
    for (int row = static_cast<int>(rows.size()); row < NUMOBJECTTYPES; ++row) {
        Picture({0, static_cast<float>(row * TABHEIGHT), ROWWIDTH, TABHEIGHT}, "UnselectedBlack");
    }
}

void AskForHelp(int kind, int type) {
    if (kind == INTHELAB) {
        helpState = HELP_TURRET;
        researchTip = type;
    } else {
        Objectives::StartTip(Objectives::TIP_DIFFICULTY);
    }
    windowState = NONE;
    if (ShopAnim* preview = shopAnim.Get()) preview->DestroyMe();
    currentWindow = {0, 0, 0, 0};
}

void DrawMessage(const ShopMessage& message, int type) {
    struct Offset {
        float dx, dy;
    };
    constexpr Offset HELPOFFSETS[] = {{5, 45}, {20, 50}, {-35, 30}};
    float dy = 0;
    if (Objectives::canCheckTips && message.kind != NONE && HasResearcher()) {
        const Offset offset = HELPOFFSETS[message.kind];
        dy = offset.dy;
        if (DecoratedButton({750 + offset.dx, 505, 80, 40}, "ButtonRed", "help", {730 + offset.dx, 485, 120, 80})) {
            AskForHelp(message.kind, type);
        }
    }
    Label({415 - dy, 500, 500, 50}, message.text, "Font20LightRedC");
}

}  // namespace

void DrawShopWindow() {
    ShowMoneyBar();
    const bool previewShowing = shopAnim.Get() != nullptr;
    if (selectedShop == NONE) {
        Picture({420, 170, 480, 392}, "SpiderWeb");
    } else {
        DrawWindow({131, 144, 300, 433}, {.alpha = 0.8f});
    }
    if (ClickedOutside({130, 80, 780, 498})) CloseShop();
    // The preview shows through the window once it runs.
    DrawWindow(SHOPFRAME, {.alpha = previewShowing ? 0.0f : 0.8f});
    DrawTombStone({125, 145, 785, 426});
    Label({360, 78, 600, 64}, "Shop", "Font50HorrorGold");
    Picture({840, 95, 32, 32}, "Close");
    if (HitButton({840, 95, 72, 72})) CloseShop();

    const std::vector<int> rows = ShopRows();
    ShopMessage message;
    std::string_view description;
    DrawList(rows, message, description);
    if (selectedShop == NONE || selectedShop >= static_cast<int>(rows.size())) return;
    const int type = rows[selectedShop];
    if (Camera* cam = shopCam.Get(); cam != nullptr && shopAnim.Get() != nullptr) {
        ResizeCam(*cam, Place(BUYCAMWINDOW));
        Picture(BUYCAMWINDOW, "ShopCamOverlay");
    }
    Label({515, 200, 200, 170}, description, "Font24WhiteFixed320");
    if (!message.text.empty()) {
        DrawMessage(message, type);
    } else if (DecoratedButton({620, 480, 104, 38}, "ButtonGreen", "Buy")) {
        Buy(type);
    }
}

}  // namespace Passive
