// The nest of eggs: the time to the next one, the play-time bonus, and each egg to open or put away.
#include <algorithm>
#include <string>

#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "game/battle/Titles.h"
#include "game/core/Clock.h"
#include "game/core/Numbers.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/economy/Earnings.h"
#include "game/economy/Presents.h"
#include "game/economy/Researcher.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/server/Sync.h"
#include "game/ui/CurrencyBars.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

constexpr Rect FRAME{310, 70, 360, 420};
constexpr Rect LISTVIEW{320, 165, 340, 250};
constexpr float ROW = 60;
constexpr float ARMSLIDE = 1;         ///< seconds that the arm takes to reach in
constexpr float OPENALLGUARD = 0.5f;  ///< its button does nothing before then
constexpr float PULSERANGE = 15;

struct RewardLook {
    std::string_view icon;
    std::string_view style;
};

RewardLook Look(const Present& egg) {
    switch (egg.type) {
        case REWARDGEMS: return {"GemsMedium", "Font24Purple"};
        case REWARDMONEY: return {"DollarSign", "Font24Yellow"};
        case REWARDENERGY: return {"EnergyIcon", "Font24Purple"};
        case REWARDPOTION: return {"RevivalPotion", "Font24Blue"};
        case REWARDMANA: return {"Mana", "Font24Blue"};
        case REWARDGIFT: return {"EggGold", "Font24Yellow"};
        default: return {SpeedUpIcon(egg.value), "Font24Green"};
    }
}

bool FromFriend(const Present& egg) { return !egg.gifterName.empty(); }

/// A friend's egg carries the rank emblem of the friend who sent it.
void DrawSender(const Present& egg, float y) {
    if (FromFriend(egg)) Arena::DrawChicken({58, y + 2, 47, 60}, CurrentAnchor(), egg.gifterTitle, false);
}

std::string ShutPicture(const Present& egg) { return FromFriend(egg) ? "EggGold" : egg.colour; }
std::string OpenPicture(const Present& egg) { return ShutPicture(egg) + "Open"; }

void CloseEggs() {
    ClearRewards();
    windowState = NONE;
    Sounds::PlaySound(Sounds::INTERACT);
    if (presentTally.openedRewards > 0) SyncWithServer();
}

bool AnyShut() {
    return std::any_of(rewards.begin(), rewards.end(), [](const Present& egg) { return !egg.opened; });
}

/// The zombie arm with "Open All", which reaches in while some egg is still shut. Gives its rectangle on screen.
Rect DrawOpenAllArm() {
    if (!canOpenAll || rewards.size() <= 1 || !AnyShut()) return Place({0, 0, 0, 0});
    const float t = std::min(Time::Now() - openWindowTime, ARMSLIDE);
    const Rect arm{480 + 150 * t, 200 - 60 * t, 200, 111};
    Picture(arm, "ZombieArm");
    const Rect button{570 + 150 * t, 230 - 60 * t, 100, 40};
    const Rect area{560 + 150 * t, 220 - 60 * t, 120, 60};
    if (DecoratedButton(button, "ButtonPurple", "Open All", area) && t > OPENALLGUARD) OpenAllRewards();
    return Place(arm);
}

void DrawCounters() {
    const float now = Time::Now();
    Label({340, 90, 360, 50}, "Next Egg: " + SecsToHours(static_cast<int>(nextRewardTime - now)), "Font28HorrorBlack");
    Label({310, 135, 360, 50}, "Eggs = " + std::to_string(rewards.size()), "Font20WhiteBoldC");
    Label({310, 405, 360, 50}, "Playtime Bonus " + std::to_string(playTimeBonus) + "!", "Font20DarkGreenBoldC");
    const std::string next =
        playTimeBonus < NUMBONUSLEVELS
            ? "Bonus increases in: " + SecsToHours(bonusLevels[static_cast<size_t>(playTimeBonus)] - playTime)
            : std::string("Max Bonus!");
    Label({310, 440, 360, 50}, next, "Font16WhiteC");
}

/// A shut egg pulses, each on its own beat, until it is tapped open.
bool DrawShutEgg(const Present& egg, int row, float y) {
    const float p = 1 + PingPong((static_cast<float>(row) + Time::Now()) * 50, PULSERANGE) / 180;
    Picture({135 - 25 * p, y + 10, 45 * p, 60 * p}, ShutPicture(egg));
    DrawSender(egg, y);
    const std::string caption = FromFriend(egg) ? egg.gifterName : "Level " + std::to_string(egg.level);
    Label({170, y + 10, 50, 50}, caption, "Font16White");
    return HitButton({85, y + 10, 160, 60});
}

/// An open egg shows what it gave, until it is tapped away.
bool DrawOpenEgg(const Present& egg, float y) {
    Picture({80, y + 15, 100, 50}, OpenPicture(egg));
    DrawSender(egg, y);
    const RewardLook look = Look(egg);
    if (egg.type == REWARDGIFT) {
        Picture({115, y + 5, 40, 53}, look.icon);
    } else {
        Picture({115, y + 15, 40, 40}, look.icon);
    }
    const int shown = egg.type == REWARDTIME ? 1 : egg.value;
    Label({175, y + 15, 200, 40}, std::to_string(shown), look.style);
    return HitButton({85, y + 10, 160, 60});
}

void DrawEggList() {
    const int rows = static_cast<int>(rewards.size());
    int tapped = NONE;
    {
        const ScrollList list(LISTVIEW, {220, ROW * static_cast<float>(rows) + 10});
        currentWindow = list.ScreenRect();
        SlideList(scrollPosition.y, 2 * (ROW * static_cast<float>(rows) - currentWindow.height));
        for (int row = 0; row < rows; ++row) {
            const Present& egg = rewards[static_cast<size_t>(row)];
            const float y = ROW * static_cast<float>(row);
            const bool pressed = egg.opened ? DrawOpenEgg(egg, y) : DrawShutEgg(egg, row, y);
            if (pressed) tapped = row;
        }
    }
    // Acted on once every row is drawn: opening a golden egg, or putting one away, moves the rest.
    if (tapped == NONE) return;
    const auto index = static_cast<size_t>(tapped);
    if (!rewards[index].opened) {
        OpenReward(index);
        return;
    }
    rewards.erase(rewards.begin() + tapped);
    if (rewards.empty()) Destroy(presentHalo);
}

}  // namespace

void OpenEggsWindow() {
    OpenWindow(REWARDS);
    StartListSlide();
}

void DrawEggsWindow() {
    ShowMoneyBar();
    ShowGemBar();
    ShowEnergyBar();
    const Rect arm = DrawOpenAllArm();
    if (ClickedOutside(FRAME) && !arm.Contains(Gui::Pointer())) {
        CloseEggs();
        return;
    }
    Picture({230, 0, 505, 550}, "EggNestGUI");
    if (CloseIcon(620, 100)) {
        CloseEggs();
        return;
    }
    DrawCounters();
    if (rewards.empty()) {
        Label({385, 190, 360, 200}, "Increase PlayTime Bonus for higher level Eggs!", "Font20WhiteFixed200");
        return;
    }
    DrawEggList();
}

}  // namespace Passive
