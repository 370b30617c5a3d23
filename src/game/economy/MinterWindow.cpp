/*
 * Draws the minter's window and handles its buttons in the same pass. An idle minter shows one
 * card per size, and a press goes to ChooseMint. A running mint shows a progress bar, a finished
 * one the Collect button. Closing the window or refilling returns at once, so nothing further is
 * drawn from a state that has just changed.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "engine/Time.h"
#include "game/core/Numbers.h"
#include "game/economy/Minter.h"
#include "game/ui/Kit.h"

using namespace Passive;

namespace {

constexpr Rect HIT{30, 130, 512, 256};
constexpr float ARMSTART = 380;

struct SizeCard {
    float x;
    const char* style;
};
// Indexed by Minter::Size, so the order must stay small, medium, big.
constexpr std::array<SizeCard, Minter::NUMSIZES> CARDS{{{66, "SmallCash"}, {226, "MediumCash"}, {380, "BigCash"}}};

}  // namespace

void Minter::DrawGui() {
    if (!IsWindowShown()) return;
    const ScopedAnchor anchor(PANEL_ANCHOR);
    // Declared outside the block because the click-away test below still needs the arm's box.
    std::optional<Arm> arm;
    if (CanRefillAll()) {
        arm.emplace(ARMSTART);
        if (arm->Draw("Refill All")) {
            RefillAll();
            return;
        }
    }
    if (ClosedByClickAway(HIT, arm ? arm->box : Rect{})) return;

    DrawWindow({26, 126, 520, 264}, {.corners = CUTCORNERS});
    Picture(HIT, "MinterGUI");
    Picture({-4, 320, 601, 132}, "MinterGUIDecor");
    // Centred, so that the insignia of a minter that has been upgraded leaves the title clear.
    Label({30, 165, 512, 40}, "Minter", "Font70HorrorBlackC");
    if (version >= 1) Picture({40, 138, 83, 83}, "MinterInsignia" + std::to_string(version));
    if (ClosedByCross("Close")) return;

    if (mintIndex == NONE) {
        for (int size = SMALL; size < NUMSIZES; ++size) {
            const SizeCard& card = CARDS[static_cast<size_t>(size)];
            const Rect rect{card.x, 250, 133, 95};
            const bool pressed = PlainButton(rect, card.style);
            Label({card.x, 250, 133, 40}, "$" + std::to_string(Cash(size)), "Font28YellowC");
            Label({card.x, 350, 133, 30}, GetHours(MINTTIMES[static_cast<size_t>(size)]), "Font20WhiteBoldC");
            // Still pressable under the veil, so that the player hears why.
            if ((size == MEDIUM && version == 0) || (size == BIG && version <= 1))
                FadedPicture(rect, "QuestionMark", 0.9f);
            if (pressed) ChooseMint(size);
        }
        return;
    }

    // Read before Collect can run, so the last label still has its numbers in the pass that
    // empties the minter.
    const int amount = Cash(mintIndex);
    const float length = static_cast<float>(MINTTIMES[static_cast<size_t>(mintIndex)]);
    // A medium mint with 1800 of its 7200 seconds left gives 0.75, and a bar 223.5 wide. The clamp
    // holds it at 1 once readyTime has passed.
    const float progress = std::clamp((length - (readyTime - Time::Now())) / length, 0.0f, 1.0f);
    // Truncates, so 0.999 of 500 still shows 499.
    const int minted = std::clamp(static_cast<int>(static_cast<float>(amount) * progress), 0, amount);
    if (finishedMinting) {
        if (ServerButton({235, 270, 100, 40}, "ButtonGreen", "Collect", {260, 270, 40, 40}, {215, 250, 140, 80})) {
            Collect();
        }
    } else {
        Picture({130, 270, 300, 40}, "MinterProgressBarBack");
        Picture({131, 271, 298 * progress, 38}, "MinterProgressBar");
        Label({130, 270, 300, 40}, SecsToHours(static_cast<int>(readyTime - Time::Now())), "Font20WhiteC");
    }
    Picture({130, 320, 40, 40}, "DollarSign");
    Label({172, 330, 300, 40}, "Minted: " + std::to_string(minted) + "/" + std::to_string(amount), "Font28Yellow");
}
