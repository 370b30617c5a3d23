/*
 * Draws the research lab's window and handles its buttons in the same pass. DrawGui is the entry:
 * it paints the flying icon of a claimed research, then hands over to DrawWindow, which picks one
 * page from the shared state. A row in researchIndex brings up the running or the finished page;
 * otherwise selected decides between a row's details and the list. Taps on the list change
 * selected and title_ directly, while starting or finishing a research goes through a request to
 * the server.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Input.h"
#include "engine/Time.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Difficulty.h"
#include "game/core/Numbers.h"
#include "game/core/Pointer.h"
#include "game/core/WindowState.h"
#include "game/defences/Upgrades.h"
#include "game/defences/Walls.h"
#include "game/economy/Researcher.h"
#include "game/ui/Animations.h"
#include "game/ui/Kit.h"
#include "rules/Ids.h"

using namespace Passive;

namespace {

// The background picture fills this area, and it is also what the click-away test is measured
// against.
constexpr Rect HIT{30, 130, 512, 256};
constexpr Rect LISTVIEW{65, 250, 450, 160};

// The claimed research's icon flies from the window to the shop button.
constexpr Vec2 ICONFROM{40, 200};
constexpr Vec2 ICONTO{30, 500};
// Units a second. The way from ICONFROM to ICONTO is (-10, 300), about 300 long, so the flight
// lasts about one second.
constexpr float ICONSPEED = 300;

/// Half the width of a cost's digits, which centres it under its slot.
float CostShift(int64_t cost) {
    // A cost of 1500 has 4 digits: 4 * 4.6 = 18.4, floored to 18, and half of that is a shift of
    // 9.
    const int digits = static_cast<int>(std::to_string(cost).size());
    return std::floor(static_cast<float>(digits) * 4.6f) / 2;
}

// There is no range check here, so the index must already satisfy IsResearch.
const ResearchRow& Row(int row) { return *Researcher::upgrades[static_cast<size_t>(row)]; }

}  // namespace

void Researcher::DrawGui() {
    // Comes before the visibility test, because the icon flies on after Claim has closed the
    // window.
    DrawFlyingIcon();
    if (!interacting || shopPreview || Passive::upgraderGUI) return;
    const ScopedAnchor anchor(PANEL_ANCHOR);
    DrawWindow();
}

void Researcher::DrawWindow() {
    if (ClosedByClickAway(HIT)) return;
    Picture({0, 65, 610, 538}, "ResearcherGUIDecor");
    // The qualifier is needed: inside this class a bare DrawWindow finds the member, which takes
    // no arguments.
    Passive::DrawWindow({26, 126, 520, 264}, {.border = SILVERBORDERS});
    Picture(HIT, "ResearcherGUI");
    Label({145, 165, 512, 50}, title_, "Font30HorrorBlack");
    Picture({480, 140, 40, 40}, "Close");
    // The touch area reaches 20 units past the drawn cross on each side.
    if (HitButton({460, 120, 80, 80})) {
        // From a research's page the cross goes back to the list.
        if (selected != NONE && researchIndex == NONE) {
            selected = NONE;
            title_ = LABTITLE;
        } else {
            Interact(false);
            return;
        }
    }
    // A research under way takes precedence over selected, so neither the details nor the list
    // appear until researchIndex is NONE again.
    if (researchIndex != NONE) {
        if (finishedResearching)
            DrawFinished();
        else
            DrawRunning();
    } else if (selected != NONE) {
        DrawDetail();
    } else {
        DrawList();
    }
}

void Researcher::DrawList() {
    if (Input::SecondaryHeld()) scrollPosition.x += 5;
    currentWindow = LISTVIEW;
    if (ordered.empty()) {
        Label({30, 344, 512, 40}, "Level-Up to Research new Defences!", "Font20WhiteC");
        return;
    }
    // A row takes 155 units, 133 for its slot and 22 for the gap. Three rows need 465, more than
    // the 450 in view, so from there on the content is wider than the view.
    const ScrollList list(LISTVIEW, {static_cast<float>(ordered.size()) * XSPACE, 95});
    for (size_t i = 0; i < ordered.size(); ++i) {
        const int row = ordered[i];
        const float x = static_cast<float>(i) * XSPACE;
        const Rect slot{x, 0, 133, 95};
        Picture(slot, "ResearchSlot");
        const bool locked = IsLocked(row);
        Picture({x + 26, 7, 80, 80}, locked ? "QuestionMark" : Row(row).icon);
        if (!locked) {
            const float w = CostShift(Row(row).cost);
            Picture({x + 28 - w, 100, 32, 32}, "EnergyIcon");
            Label({x + 54 - w, 102, 133, 28}, std::to_string(Row(row).cost), "Font24Purple");
        }
        // The touchMoved test keeps a drag across a slot from opening it.
        if (!HitButton(slot) || touchMoved) continue;
        if (locked) {
            SetError(ERROR_DIFFICULTY);
        } else {
            selected = row;
            title_ = Row(row).name;
        }
    }
}

void Researcher::DrawDetail() {
    const ResearchRow& row = Row(selected);
    Picture({66, 250, 133, 95}, "ResearchSlot");
    Picture({92, 257, 80, 80}, row.icon);
    const float w = CostShift(row.cost);
    Picture({210 - w, 340, 32, 32}, "EnergyIcon");
    Label({233 - w, 336, 133, 40}, std::to_string(row.cost), "Font24Purple");
    Label({210, 250, 150, 80}, Description(selected), "Font20WhiteFixed300");
    // Returning here leaves out the duration and the button, so this page cannot request the row
    // while there is no wall.
    if (row.myTurret == LOGTHROWER && wallLevel == 0) {
        Label({310, 335, 150, 40}, "Requires Wall to Unlock", "Font20LightRedC");
        return;
    }
    // A cost of five digits or more needs room, so the hourglass and the duration move right.
    const float shift = row.cost >= 10000 ? 10 : 0;
    Picture({297 + shift, 335, 11, 32}, "hourglass");
    Label({310 + shift, 315, 150, 80}, SecsToHours(row.time), "Font20White");
    if (ServerButton({426, 335, 98, 40}, "ButtonGreen", "Research", {466, 335, 40, 40}, {406, 320, 140, 80})) {
        RequestResearch(selected);
    }
}

void Researcher::DrawRunning() {
    const ResearchRow& row = Row(researchIndex);
    const float left = readyTime - Time::Now();
    const int secs = SecondsLeft();
    // At least 1, because progress divides by it and a row's time may be 0.
    const float length = static_cast<float>(std::max(row.time, 1));
    // With 600 seconds in all and 150 left, progress is 0.75 and the bar 223.5 units wide. The
    // clamp keeps the bar inside its frame once readyTime has passed.
    const float progress = std::clamp((length - left) / length, 0.0f, 1.0f);
    Picture({50, 140, 60, 60}, row.icon);
    Label({50, 250, 160, 40}, "Researching..", "Font24White");
    Picture({50, 300, 300, 40}, "MinterProgressBarBack");
    Picture({51, 301, progress * 298, 38}, "MinterProgressBar");
    Label({50, 300, 300, 40}, SecsToHours(secs), "Font20WhiteC");
    Label({362, 280, 1024, 40}, "Finish Now", "Font20Green");
    Picture({452, 284, 30, 30}, "GemsMedium");
    Label({482, 280, 1024, 40}, std::to_string(GemsNeeded(static_cast<float>(secs))) + "?", "Font20Green");
    if (ServerButton({395, 320, 110, 40}, "ButtonGreen", "Finish!", {430, 320, 40, 40}, {375, 300, 150, 80})) {
        RequestFinish();
    }
}

void Researcher::DrawFinished() {
    Picture({40, 200, 192, 192}, "FlashGlow");
    Picture({90, 250, 80, 80}, Row(researchIndex).icon);
    Label({230, 240, 200, 40}, "Research Complete!", "Font32WhiteC");
    if (DecoratedButton({285, 310, 110, 40}, "ButtonGreen", "Claim", {265, 290, 150, 80})) Claim();
}

void Researcher::DrawFlyingIcon() {
    if (iconAnim_ == NONE || !IsResearch(iconAnim_)) return;
    const float t = Time::Now() - iconStartTime_;
    const Vec2 way = ICONTO - ICONFROM;
    const Vec2 at = ICONFROM + way / Length(way) * t * ICONSPEED;
    if (at.y > ICONTO.y - 100) Launch(ShopButtonAnim());
    // Only y decides the arrival, so ICONTO needs a larger y than ICONFROM, or the flight would
    // end as it begins.
    if (at.y > ICONTO.y) {
        iconAnim_ = NONE;
        return;
    }
    const ScopedAnchor anchor(PANEL_ANCHOR);
    const float k = std::max(3 * t, 40.0f);
    Picture({at.x, at.y, 192 - k, 192 - k}, "FlashGlow");
    Picture({at.x + 50, at.y + 50, 80 - k, 80 - k}, Row(iconAnim_).icon);
}
