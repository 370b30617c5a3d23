// The HUD's place while an object is being placed: a green edge, bands that scroll the view, and the OK button.
#include "engine/Gui.h"
#include "game/core/PlacementHint.h"
#include "game/core/Pointer.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/Purchases.h"
#include "game/screens/Windows.h"
#include "game/server/Transport.h"
#include "game/ui/Kit.h"
#include "rules/Ids.h"

namespace Passive {
namespace {

/// How far past its picture the OK button takes a press, in pixels.
constexpr float OKREACH = 10;
/// And how far from the piece its touch area stays, in canvas units.
constexpr float OKGAP = 6;

void DrawFrame() {
    for (const Rect edge : {Rect{0, 0, 1024, 5}, Rect{0, 595, 1024, 50}, Rect{0, 5, 5, 1200}, Rect{1019, 5, 5, 1200}}) {
        Gui::Box(RectBuilderConstrain(edge), "", "WindowColourGreen");
    }
    Gui::Box(RectBuilderConstrain({944, 5, 75, 40}), "", "Positioning");
}

/// The band under the pointer; in a corner the band tested later wins.
void FindEdge() {
    struct Band {
        Rect area;
        int edge;
    };
    constexpr Band BANDS[] = {{{0, 0, 1024, 40}, EDGE_TOP},
                              {{0, 0, 40, 600}, EDGE_LEFT},
                              {{984, 0, 40, 600}, EDGE_RIGHT},
                              {{0, 560, 1024, 40}, EDGE_BOTTOM}};
    edgeState = NONE;
    for (const Band& band : BANDS) {
        if (Gui::IsPointerOver(RectBuilderConstrain(band.area))) edgeState = band.edge;
    }
}

void Confirm() {
    if (bought) {
        if (positioningType != BUTTRESS) waitingForServer = true;
        SpendMoney(MONEY_BUYTURRET, PurchaseInfo(), turretCost);
    } else {
        Position();
        confirmWindow = false;
    }
}

void DrawOkButton() {
    const Object* cursor = positioning.Get();
    if (cursor == nullptr) return;
    // Beside the piece and clear of it, touch area and all, but for its range ring: a press on the piece drags it and
    // never confirms it.
    Rect ok = RectBesideWorldObject(*cursor, currentRadius.Get(), 50, 50, OKREACH + OKGAP * HeightScale());
    if (choosingRot) ok.y += 30 * HeightScale();
    Gui::Box(ok, "", "ButtonOk");
    const Rect hit = ok.Grown(OKREACH);
    ShieldBaseOnScreen(hit);
    if (!canPlace || upgraderGUI) return;
    if (BusySpinner({460, 260, 80, 80}, BOXPOS)) return;
    if (Gui::Button(hit)) Confirm();
}

}  // namespace

void DrawPositioningMode() {
    DrawFrame();
    FindEdge();
    if (confirmWindow) {
        DrawOkButton();
    } else if (positioningText) {
        const ScopedTint fade(positioningTrans);
        Label({0, 140, 1024, 24}, "Choose a location", "Font24WhiteC", BOXPOS);
    }
}

}  // namespace Passive
