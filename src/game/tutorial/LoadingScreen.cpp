// While the base comes from the server and the time away is played through: a bar, the chicken with zombies walking
// up to her, and what happened meanwhile. A defeat while away is announced here before it is shown again.
#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/Time.h"
#include "game/core/Clock.h"
#include "game/core/Numbers.h"
#include "game/economy/Presents.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/OwnBase.h"
#include "game/tutorial/Boot.h"
#include "game/ui/Kit.h"

namespace SaveLoad {
namespace {

using Passive::Label;
using Passive::Picture;

constexpr float DOTSINTERVAL = 1.5f;
constexpr int MAXICONS = 75;     ///< three rows
constexpr int ICONSPERROW = 25;  ///< icons shrink until a row is this full

void CycleDots() {
    if (Time::Now() <= changeTimer) return;
    dots += ".";
    if (dots == "...") dots = "";
    changeTimer = Time::Now() + DOTSINTERVAL;
}

void DrawTitle() {
    const Rect title{Passive::offlineDefeat ? 242.0f : 282.0f, 190, 470, 50};
    if (Passive::offlineDefeat) {
        Label(title, "Processing replay." + dots, "Font28RedBoldC");
    } else if (fastForwarding) {
        Label(title, "Loading Battle." + dots, "Font32WhiteBoldC");
    } else {
        Label(title, "Loading." + dots, "Font40WhiteBoldC");
    }
}

void DrawProgress() {
    Passive::DrawBar({360, 260, 300, 34}, static_cast<float>(loadProgress), static_cast<float>(maxProgress),
                     {.back = Passive::WINDOWLIGHTGREY,
                      .fill = Passive::BARGREEN,
                      .orientation = Passive::GROWTORIGHT,
                      .numbers = Passive::NONUMBERS,
                      .border = Passive::BROWNBORDERS,
                      .alpha = 0.9f});
    Picture({340, 290, 50, 64}, "Chicken");
    for (int i = 0; i < numLoadingZombies; ++i) Picture({640 - loadingZombies[i], 290, 33, 64}, "Zombie");
}

/// "05:03mins": the read-out, and at once the unit of the largest part.
std::string TimeAway(int seconds) {
    const char* unit = seconds > 3599 ? "hours" : seconds > 59 ? "mins" : "secs";
    return Passive::SecsToHours(seconds) + unit;
}

void DrawGotYou() {
    {
        const Passive::ScopedTurn turn(
            -30, Vec2{static_cast<float>(Passive::screenWidth) / 2, static_cast<float>(Passive::screenHeight) / 2});
        Label({0, 340, 870, 80}, "Got You!", "Font30HorrorRedC");
    }
    // The caption goes under the button, where the button does not hide it.
    Picture({620, 175, 64, 64}, "Skip");
    Label({590, 236, 128, 20}, "skip replay", "Font16WhiteC");
    const float e = Passive::extraButtonWidth;
    if (Passive::HitButton({620 - e / 2, 175 - e / 2, 64 + e, 64 + e})) killReplay = true;
}

/// The eggs laid, shrinking as they grow in number, 25 to a row.
void DrawEggs(int eggs) {
    const float f = 1 - static_cast<float>(std::min(eggs, ICONSPERROW)) / 48.6f;
    const Vec2 size{30 * f, 40 * f};
    const int shown = std::min(eggs, MAXICONS);
    for (int i = 0; i < shown; ++i) {
        const std::string* style = nullptr;
        if (Passive::offlineBonuses != 0) {
            if (i < static_cast<int>(offlineBonusIcons.size())) style = &offlineBonusIcons[i];
        } else if (i < static_cast<int>(Passive::rewards.size())) {
            style = &Passive::rewards[i].colour;
        }
        if (style == nullptr) continue;
        const float x = 330 + static_cast<float>(i % ICONSPERROW) * size.x;
        const float y = 449 + static_cast<float>(i / ICONSPERROW) * 32 * f;
        Picture({x, y, size.x, size.y}, *style);
    }
}

void DrawSummary() {
    // The seconds of the time away played through so far, until the run has its result.
    const int seconds = Passive::offlineBattleTime != 0 ? Passive::offlineBattleTime
                                                        : static_cast<int>(std::max(0.0f, fakeTime - loggedOnTime));
    Label({0, 330, 1024, 80}, TimeAway(seconds), "Font28WhiteC");
    const int killed = Passive::offlineZombiesKilled != 0 ? Passive::offlineZombiesKilled : ffZombiesKilled;
    Label({0, 360, 1024, 80}, fmt::format("Zombies Killed = {}", killed), "Font20WhiteC");
    const int eggs = Passive::offlineBonuses != 0 ? Passive::offlineBonuses : ffBonuses;
    Label({0, 390, 1024, 80}, fmt::format("Eggs Laid: {}", eggs), "Font20WhiteC");
    if (Passive::offlineDefeat) DrawGotYou();
    if (eggs >= 1) DrawEggs(eggs);
}

}  // namespace

void DrawLoadingWindow() {
    Passive::DrawWindow({320, 170, 380, fastForwarding ? 330.0f : 230.0f}, BOOTWINDOW);
    CycleDots();
    DrawTitle();
    DrawProgress();
    if (fastForwarding) DrawSummary();
}

}  // namespace SaveLoad
