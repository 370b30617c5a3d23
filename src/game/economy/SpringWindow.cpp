/*
 * Draws the spring's window and takes its two collect buttons. The "Collect All" arm comes first,
 * because its box counts as part of the window in the click-away test. The water column, its
 * number and the button's place then all follow from one reading of the fill.
 */
#include <cmath>
#include <optional>

#include "game/core/Numbers.h"
#include "game/economy/Spring.h"
#include "game/ui/Kit.h"
#include "rules/Numbers.h"

using namespace Passive;

namespace {

constexpr Rect HIT{230, 130, 300, 362};
constexpr float ARMSTART = 360;
/// The column of water is this tall when the spring is full; its foot is at `COLUMNFOOT`.
constexpr float COLUMNHEIGHT = 221;
constexpr float COLUMNFOOT = 484;

// Rounds down, so 2.999 becomes 2.99 and not 3.
std::string TwoDecimals(float mana) {
    const float hundredths = std::floor(mana * 100);
    std::string text = Rules::FormatFloat(hundredths / 100);
    return text;
}

}  // namespace

void Spring::DrawGui() {
    if (!IsWindowShown()) return;
    const ScopedAnchor anchor(PANEL_ANCHOR);
    // Outlives the block below, because the click-away test needs the arm's box.
    std::optional<Arm> arm;
    if (CanCollectAll()) {
        arm.emplace(ARMSTART);
        if (arm->Draw("Collect All")) CollectAll();
    }
    if (ClosedByClickAway(HIT, arm ? arm->box : Rect{})) return;

    Picture({160, 150, 440, 405}, "SpringGUIDecor");
    DrawWindow({226, 126, 308, 370}, {.border = SILVERBORDERS});
    Picture(HIT, "SpringGUI");
    Label({230, 165, 300, 50}, "Spring", "Font50HorrorBlack");
    if (ClosedByCross("CloseLight")) return;

    Picture({230, 395, 96, 96}, "Mana");
    const float fill = Fill();
    const float held = ManaHeld();
    const float column = COLUMNHEIGHT * fill;
    // The foot stays fixed while the top moves: half full, the column is 110.5 tall and starts at
    // 373.5.
    Picture({334, COLUMNFOOT - column, 97, column}, "SpringBar");
    if (const int secs = SecondsToFull(); secs >= 1) Label({332, 226, 100, 40}, SecsToHours(secs), "Font16WhiteC");
    // A lower column has no room for the number.
    if (column > 30) Label({330, 465 - column / 2, 100, 40}, TwoDecimals(held), "Font20DarkBlueC");
    // At a column of 100 the water's top is at 384 and the button at 335, above it. At 200 the top
    // is at 284 and the button at 295, just inside.
    if (held >= 1) {
        // The button rides on the water, and sits inside the column once there is room.
        const float y =
            495 - static_cast<float>(column < 170 ? static_cast<int>(column + 60) : static_cast<int>(column));
        // Widens the last rectangle by half of this on each side, so it stays centred on the
        // button.
        const float e = extraButtonWidth;
        if (ServerButton({337, y, 90, 35}, "ButtonGreen", "Collect", {370, y, 35, 35},
                         {337 - e / 2, y - e / 2, 90 + e, 35 + e})) {
            Collect();
        }
    }
    Label({470, 250, 1024, 40}, std::to_string(HoursWorking()) + "h", "Font28White");
    Picture({440, 264, 55, 218}, "SpringGUIMeasurements");
}
