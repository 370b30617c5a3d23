// The rank emblem: the chicken dressed for her rank, layer over layer, with the rank's number on its plate.
#include <string>

#include "engine/Gui.h"
#include "game/battle/Titles.h"
#include "game/ui/Layout.h"

namespace Arena {
namespace {

/// The server sends rank 0 as 255, and a rank under challenge 100 higher.
int MapRank(int title) {
    if (title == 255) return 0;
    if (title > 100) return title - 100;
    return title;
}

/// The number's style follows the plate's size, so that it fills the plate on every emblem.
std::string_view NumberStyle(float plateWidth) {
    if (plateWidth < 15) return "Font10WhiteC";
    if (plateWidth < 25) return "Font14WhiteC";
    if (plateWidth <= 30) return "Font16WhiteC";
    return "Font18WhiteC";
}

}  // namespace

void DrawChicken(Rect rect, float anchor, int title, bool showNum) {
    const int rank = MapRank(title);
    if (rank < 0 || rank > Rules::MAXTITLE) return;
    const std::vector<std::string_view>& layers = titles[static_cast<size_t>(rank)].graphics;
    // The last layer is the number plate, which goes with the number.
    const size_t shown = showNum ? layers.size() : layers.size() - 1;
    const Rect screen = Passive::Place(rect, anchor);
    for (size_t i = 0; i < shown; ++i) Gui::Box(screen, "", layers[i]);
    if (!showNum) return;
    const float plateWidth = rect.width / 5;
    const float plateHeight = rect.height / 6;
    const Rect plate{rect.x, rect.y - plateHeight / 10, plateWidth, plateHeight};
    Gui::Box(Passive::Place(plate, anchor), std::to_string(rank), NumberStyle(plateWidth));
}

}  // namespace Arena
