// The name, stars and "Upgrade" button over the selected object, and the panel that sells its next level.
#include "game/ui/UpgradePanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Gui.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/core/Pointer.h"
#include "game/core/Prices.h"
#include "game/core/Selection.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/Purchases.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Upgrades.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Researcher.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/LocalStore.h"
#include "game/persistence/NoticeKeys.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/server/Sync.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/tutorial/Tips.h"
#include "game/ui/Celebrations.h"
#include "game/ui/Controls.h"
#include "game/ui/Scopes.h"
#include "game/ui/Widgets.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

constexpr float DEFENCEINFOTIME = 4;  ///< Seconds that a defence's strength shows after a press.
constexpr Rect PANEL{30, 160, 384, 256};

// What the panel and the popup need of the selected object, built afresh on each pass. `version`
// is the level reached and also the index of the next level's price, text and requirement; `top`
// is how many stars are drawn.
struct Selected {
    std::string_view name;
    std::string_view icon;
    int version = 0;
    int top = 0;
};

void ClosePanelAndDeselect() {
    upgraderGUI = false;
    helpState = NONE;
    Objectives::GUIArrow = false;
    DeselectTurret();
    Sounds::PlaySound(Sounds::INTERACT);
}

bool UpgradeLocked(int needed) {
    Label({145, 300, 150, 40}, fmt::format("Reach Difficulty {} to Upgrade!", needed), "Font20LightRedC");
    // While tips cannot be checked, the requirement shows without the help button.
    if (!Objectives::canCheckTips) return true;
    if (DecoratedButton({165, 350, 110, 40}, "ButtonRed", "help", {145, 330, 150, 80})) {
        Objectives::StartTip(Objectives::TIP_DIFFICULTY);
        upgraderGUI = false;
    }
    return true;
}

// Needs a `version` from 0 to below NUMUPGRADES, as it indexes the tables unchecked; `DrawPanel`
// sees to that.
void OfferUpgrade(const Selected& selected) {
    const int cost = prices.objects[selectedType].upgradeCosts[selected.version];
    Label({30, 260, 384, 64}, buyables[selectedType].upgradeDescriptions[selected.version], "Font24WhiteC");
    Label({30, 300, 384, 64}, fmt::format("Cost: ${}", cost), "Font20YellowBoldC");
    if (!ServerButton({165, 365, 120, 50}, "ButtonYellow", "Upgrade", {200, 365, 50, 50}, {140, 345, 160, 90})) {
        return;
    }
    // A player short of money gets the error here, and no request is sent or remembered.
    if (money < cost) {
        SetError(ERROR_AFFORD);
        return;
    }
    overButton = true;
    // The level being bought goes along, not the one reached: at version 1 the price shown is
    // `upgradeCosts[1]` and level 2 is sent, from which `SendUpgrade` takes 1 again to find the
    // same price.
    SendUpgrade({selectedTurret, selectedType, selected.version + 1});
}

void DrawPanel(const Selected& selected) {
    const ScopedAnchor anchor(PANEL_ANCHOR);
    if (ClickedOutside(PANEL)) {
        ClosePanelAndDeselect();
        return;
    }
    Picture(PANEL, "UpgradeGUI");
    Picture({350, 170, 32, 32}, "Close");
    // Reaches 20 units past the icon on all sides: 330 to 402 across, round an icon from 350 to
    // 382.
    const Rect closeArea{330, 150, 72, 72};
    ShieldBase(closeArea);
    if (HitButton(closeArea)) {
        // Unlike a click outside the panel, this keeps the object selected, so the popup takes the
        // panel's place on the next pass.
        upgraderGUI = false;
        return;
    }
    Label({70, 180, 384, 32}, selected.name, "Font_UpgradeTitle");
    Picture({45, 180, 64, 64}, selected.icon);
    ShowUpgradeStars(Place({180, 285, 384, 32}), selected.version, selected.top, 40, 32);
    // At the last level there is no next entry to read, so the panel ends with the name, icon and
    // stars. This must stay ahead of the table lookups below.
    if (selected.version < 0 || selected.version >= NUMUPGRADES) return;
    const int needed = buyables[selectedType].upgradeReqs[selected.version];
    if (difficulty < needed) {
        UpgradeLocked(needed);
        return;
    }
    OfferUpgrade(selected);
}

void OpenPanel() {
    interacting = false;
    upgraderGUI = true;
    openWindowTime = Time::Now();
    // The flag is saved the first time the panel opens, under a key that ends in the player's ID,
    // and it also ends the exclamation mark in `DrawPopup`.
    if (!upgradesShown) {
        upgradesShown = true;
        SaveLoad::SaveLocal(std::string(SaveLoad::UPGRADESSHOWN) + SaveLoad::ID, "1");
    }
    // Buttresses moved since the last sync must reach the server before it is asked to upgrade one.
    if (!buttressChanges.empty()) syncTimer = Time::Now();
}

void DrawPopup(const Object& object, const Selected& selected) {
    const bool isHall = selectedType == ARENA;
    // ARENA is not looked up in the world and gets no name plate; its stars and button are pinned
    // to an empty rectangle.
    const Rect anchor = isHall ? Rect{} : RectOnWorldTarget(false, object.Position(), 40, 40);
    if (!isHall) {
        const Rect plate = PinToRect(anchor, -90, -100, 230, 70);
        Gui::Box(plate, "", "namePopup");
        Gui::Box({plate.x + 10, plate.y, plate.width, plate.height + 20}, selected.name, "Font_ItemTitle");
    }
    // Taking the smaller of the two limits hides the button at the object's own top level and also
    // keeps `version` a valid index for `upgradeReqs` below. With a top of 2, versions 0 and 1
    // offer an upgrade and version 2 does not.
    const bool offersUpgrade = selected.version >= 0 && selected.version < std::min(selected.top, NUMUPGRADES) &&
                               windowState != PICKING && windowState != OBSERVING;
    // The button's reach over the object itself, which a tap there must not select through.
    if (offersUpgrade && Gui::IsPointerOver(PinToRect(anchor, 55, -150, 140, 80))) overButton = true;
    const Rect stars = anchor.Moved(-24.0f * static_cast<float>(screenWidth) / BASESCREENWIDTH, 0);
    ShowUpgradeStars(stars, selected.version, selected.top, 40, 32);
    const Rect label = PinToRect(stars, 100, -130, 100, 40);
    // Set before the early return, so it follows the selected object even while no button is
    // drawn. It reaches 10 canvas units past the label on all sides: 90 to 210 across, round 100
    // to 200.
    upgradeButton = PinToRect(stars, 90, -140, 120, 60);
    if (!offersUpgrade) return;
    ShieldBaseOnScreen(upgradeButton);
    Gui::Box(label, "Upgrade", "ButtonYellow");
    // Equality, not "at least": a requirement of 3 counts as new at difficulty 3 but no longer at
    // 4.
    const bool newlyUpgradable = buyables[selectedType].upgradeReqs[selected.version] == difficulty;
    if (newlyUpgradable && !upgradesShown) Gui::Box(PinToRect(label, 90, -25, 20, 40), "", "Exclamation");
    if (Gui::Button(upgradeButton)) OpenPanel();
}

// Also the guard for `ShowSelectedTurret`, which follows the reference and indexes `buyables` by
// the type without checks of its own.
bool ShowsNothing() {
    if (!selectedTurret || selectedType == NONE || selectedType == CHICKEN) return true;
    // Nothing shows until the press has lasted as long as a hold that picks the object up.
    if (Time::Now() - pressedTimer <= PRESSTIME || isPositioning) return true;
    const Researcher* lab = myResearcher.Get();
    return lab && lab->interacting;
}

int defenceInfo = NONE;     ///< The slot whose strength shows,
float defenceInfoTime = 0;  ///< until then.

// Puts the defence's effect in place of the first '@' of its text: with an effect of 5, "Adds @"
// becomes "Adds 5". A text without the sign is left as it is.
std::string StrengthText(int kind) {
    std::string text(defences[kind].infoText);
    const size_t at = text.find('@');
    if (at != std::string::npos) text.replace(at, 1, std::to_string(defenceEffects[kind]));
    return text;
}

// `slot` says where on the wall the icon stands, while `kind` indexes the tables of defences; the
// two must not be swapped.
void DrawDefence(int slot, int kind) {
    Rect icon = RectOnWorldTarget(false, defenceLocs[slot], 40, 40);
    // The far side's icon would sit on the wall itself.
    if (slot == 0) icon.y -= 20;
    Gui::Box(icon, "", defences[kind].icon);
    const Rect badge = PinToRect(icon, 20, 20, 30, 30);
    Gui::Box(badge, "", "GoldCircle");
    // Versions count from 0, so version 0 shows as 1.
    Gui::Box(badge.Moved(-1, 0), std::to_string(defenceVersions[kind] + 1), "Font18BlackC");
    const Rect area = icon.Grown(10);
    if (Gui::Button(area)) {
        // One slot is remembered at a time, so a press on another icon moves the plate there and
        // starts its 4 seconds anew. The check below comes after this, so the plate shows in the
        // same pass as the press.
        defenceInfo = slot;
        defenceInfoTime = Time::Now() + DEFENCEINFOTIME;
    }
    if (slot != defenceInfo || Time::Now() >= defenceInfoTime) return;
    const Rect plate = PinToRect(area, 60, 0, 200, 30);
    Gui::Box(plate, "", "namePopup");
    Gui::Box(plate.Moved(10, 0), StrengthText(kind), "Font16White");
}

}  // namespace

void ShowDefenceInfo() {
    for (int slot = 0; slot < NUMDEFENCESLOTS; ++slot) {
        const int kind = defenceIndeces[slot];
        // A slot whose index lies outside the table of defences draws nothing.
        if (kind >= 0 && kind < NUMDEFENCES) DrawDefence(slot, kind);
    }
}

void SendUpgrade(PendingUpgrade target) {
    const Object* object = target.object.Get();
    // Returns before `pendingUpgrade` is touched, so a vanished object or a bad type leaves the
    // earlier request in place.
    if (!object || target.type < 0 || target.type >= NUMOBJECTTYPES) return;
    const auto& placed = placedObjects[target.type];
    const auto found = std::find(placed.begin(), placed.end(), target.object);
    const long index = found == placed.end() ? 0 : found - placed.begin();
    pendingUpgrade = target;
    // The price goes with the request so that money the server has not heard of yet is synced first.
    const auto& costs = prices.objects[pendingUpgrade.type].upgradeCosts;
    const int level = pendingUpgrade.version - 1;
    // A request for level 2 costs `costs[1]`. A level outside the list gives a price of 0 instead
    // of reading past its end.
    const int64_t cost = level >= 0 && level < static_cast<int>(costs.size()) ? costs[level] : 0;
    // The request names the object by its type and its place among the placed objects of that
    // type: type 3, third in the list, is sent as "3/2".
    SpendMoney(MONEY_UPGRADETURRET, fmt::format("{}/{}", pendingUpgrade.type, index), cost);
}

void CompleteUpgrade() {
    // Taken out and cleared in one step, so that one answer is not applied twice. Everything below
    // works from the copy.
    const PendingUpgrade done = std::exchange(pendingUpgrade, {});
    Object* object = done.object.Get();
    if (!object) return;
    UpgradeTurret(*object, done.type);
    UpgradeAnim(done.version, done.object);
    Sounds::PlaySound(Sounds::POSITIVE);
    // If the player has selected something else since asking, that selection and its panel are
    // left alone.
    if (selectedTurret != done.object) return;
    upgraderGUI = false;
    DeselectTurret();
}

// Draws one of two views of the selection, chosen by `upgraderGUI`: the popup's button sets that
// flag through `OpenPanel`, and the panel's ways out clear it.
void ShowSelectedTurret() {
    if (ShowsNothing()) return;
    const Object& object = *selectedTurret.Get();
    // The level comes back as a pair of floats, the one reached in `x` and the highest in `y`.
    const Vec2 levels = GetTurretLevel(object, selectedType);
    const Selected selected{buyables[selectedType].name, buyables[selectedType].icon, static_cast<int>(levels.x),
                            static_cast<int>(levels.y)};
    if (upgraderGUI) {
        DrawPanel(selected);
    } else {
        DrawPopup(object, selected);
    }
}

}  // namespace Passive
