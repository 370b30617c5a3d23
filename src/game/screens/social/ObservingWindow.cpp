// A friend's base: a yellow edge round the screen and a panel at the top left with the friend's emblem, name,
// difficulty and golden eggs sent, a letter to write to them, and a drop-down with their record. Taps on the
// pictures explain them in a small tip.
#include <algorithm>
#include <string>

#include "engine/Input.h"
#include "engine/TextLayout.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Opponents.h"
#include "game/battle/Titles.h"
#include "game/core/Difficulty.h"
#include "game/core/Notifications.h"
#include "game/core/WindowState.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Upgrades.h"
#include "game/economy/Gifts.h"
#include "game/screens/social/SocialWindows.h"
#include "game/server/Friends.h"
#include "game/server/Messages.h"
#include "game/server/Sync.h"
#include "game/ui/Kit.h"
#include "game/ui/UpgradePanel.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/BattleRules.h"

namespace Passive {
namespace {

constexpr float LEFTEDGE = 0.005f;
constexpr float OPENRATE = 6;        ///< The drop-down and the tip open in a sixth of a second.
constexpr float TIPSTAYS = 0.4f;     ///< A tip ignores releases for this long.
constexpr float NAMELETTER = 18;     ///< Roughly, for placing the letter after the name.
constexpr float NOSYNCSECONDS = 10;  ///< A visit sends no periodic sync.

float extraInfoTime = 0;
std::string clickInfo;  ///< The tip on show; empty for none.
Vec2 clickInfoLoc{};
float clickInfoTime = 0;

/// "(rank) name". A rank that came from another player is only shown by name when it is one that exists.
std::string RankText(int rank) {
    std::string text = "(" + std::to_string(rank) + ")";
    if (rank >= 0 && rank <= Rules::MAXTITLE) text += " " + std::string(Arena::titles[static_cast<size_t>(rank)].name);
    return text;
}

void ShowTip(std::string text, Vec2 at) {
    clickInfo = std::move(text);
    clickInfoLoc = at;
    clickInfoTime = Time::Now();
}

/// The panel's own cross: its touch area is the icon grown by 10 pixels, not by the usual margin.
bool PanelClose(Rect icon) {
    Picture(icon, "CloseLight");
    const Rect area = Grown(Place(icon), 10, 10);
    ShieldBaseOnScreen(area);
    return Gui::Button(area, "", "");
}

void DrawCounts() {
    Picture({108, 65, 56, 56}, "ZombieDifficulty");
    if (HitButton({108, 65, 56, 56})) ShowTip(observedName + "'s Zombie Difficulty.", {115, 120});
    Label({156, 90, 200, 34}, "x" + std::to_string(difficulty), "Font20HorrorRed");
    Picture({215, 57, 50, 67}, "EggGold");
    if (HitButton({215, 57, 60, 80})) ShowTip("Number of Golden Eggs sent.", {200, 120});
    Label({265, 90, 200, 34}, "x" + std::to_string(totalGifts),
          totalGifts >= 1000 ? "Font20WhiteBold" : "Font24WhiteBold");
}

void DrawMailButton() {
    const Rect mail{NAMELETTER * static_cast<float>(Utf8::CountCharacters(observedName)) + 140, 15, 38, 30};
    Picture(mail, "Mail");
    const Rect area = Grown(Place(mail), 10, 10);
    ShieldBaseOnScreen(area);
    if (!Gui::Button(area, "", "")) return;
    recipient = observedName;
    windowState = WRITEMESSAGE;
    lastWindow = OBSERVING;
    message.clear();
}

void DrawRecordRow(float y, std::string_view label, Rect labelRect, std::string_view labelStyle,
                   const std::string& value) {
    Label(labelRect, label, labelStyle);
    Picture({190, y, 240, 36}, "namePopup");
    Label({200, y, 40, 40}, value, "Font18White");
}

void DrawDropDown() {
    const float c = std::min((Time::Now() - extraInfoTime) * OPENRATE, 1.0f);
    DrawWindow({0, 140, 455, 220 * c}, {.alpha = 0.5f});
    if (c < 1) return;
    DrawRecordRow(140, "Rank:", {40, 140, 40, 45}, "Font20White", RankText(observedTitle));
    DrawRecordRow(180, "Best Rank:", {40, 180, 40, 45}, "Font20White", RankText(Arena::bestTitle));
    DrawRecordRow(220, "Wins: ", {40, 220, 425, 45}, "Font20white", std::to_string(Arena::numWins));
    DrawRecordRow(260, "Zombies Killed: ", {40, 260, 425, 45}, "Font20white", FormatCommas(zombiesKilled));
    DrawRecordRow(300, "Motto: ", {40, 300, 425, 45}, "Font20white", Arena::myMotto);
}

void DrawTip() {
    if (clickInfo.empty()) return;
    const float since = Time::Now() - clickInfoTime;
    if (since >= TIPSTAYS && Input::Released()) {
        clickInfo.clear();
        return;
    }
    const float c = std::min(since * OPENRATE, 1.0f);
    DrawWindow({clickInfoLoc.x, clickInfoLoc.y, 260 * c, 30}, {.colour = WINDOWBLACK, .alpha = 0.3f});
    if (c >= 1) Label({clickInfoLoc.x + 10, clickInfoLoc.y, 220, 30}, clickInfo, "Font16GreyItalic");
}

}  // namespace

bool DrawObservingWindow() {
    ShowDefenceInfo();
    ShowSelectedTurret();
    syncTimer = Time::Now() + NOSYNCSECONDS;
    const ScopedAnchor left(LEFTEDGE);
    DrawWindow({0, 0, 455, 140}, {.alpha = 0.5f});
    DrawScreenFrame("WindowColourYellow", "EyeSpy");
    if (PanelClose({410, 15, 30, 30})) {
        DeselectTurret();
        notification = NONE;
        BackToArena(false, false, false);
        return false;
    }
    Arena::DrawChicken({5, 5, 100, 127}, LEFTEDGE, observedTitle, true);
    Label({120, 0, 300, 60}, observedName, "Font28White");
    DrawCounts();
    DrawMailButton();
    if (DecoratedButton({360, 77, 40, 40}, "ButtonInfo", "", {350, 67, 60, 60})) {
        extraInfo = !extraInfo;
        extraInfoTime = Time::Now();
    }
    if (extraInfo) DrawDropDown();
    DrawTip();
    return true;
}

}  // namespace Passive
