// The HUD over the base while no window is open: balances, the row of buttons, the pause group, the difficulty
// meter, the selected object's panel, the quest bar and the energy tube.
#include <array>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/core/Balances.h"
#include "game/core/Banners.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/Numbers.h"
#include "game/core/QuestTable.h"
#include "game/core/Selection.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Walls.h"
#include "game/economy/Presents.h"
#include "game/economy/Quests.h"
#include "game/economy/SpeedUps.h"
#include "game/screens/Windows.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/screens/social/SocialWindows.h"
#include "game/server/Account.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/ui/Animations.h"
#include "game/ui/Celebrations.h"
#include "game/ui/CurrencyBars.h"
#include "game/ui/DifficultyMeter.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/Kit.h"
#include "game/ui/UpgradePanel.h"

namespace Passive {
namespace {

constexpr float ROWTOP = 540;  ///< of a button's picture, before it hops
constexpr float HITTOP = 530;  ///< the row's touch areas reach a little higher, and are not enlarged
constexpr float ROWSIZE = 56;
constexpr float ROWSTEP = 60;

/// Leaves the tutorial's arrow and the quest help behind, as every button of the row does.
void LeaveHelp() {
    Objectives::GUIArrow = false;
    helpState = NONE;
}

/// One button of the row: its picture at its hop, and an exact touch area under it.
bool RowButton(float x, std::string_view picture, float bob) {
    Picture({x, ROWTOP - bob, ROWSIZE, ROWSIZE}, picture);
    return HitButton({x, HITTOP, ROWSIZE, 66});
}

/// Rays behind a button that has news; a button without news rests on the row.
void NewsRays(bool news, ButtonBob& bob, float x, float raysTop) {
    if (!news) {
        bob.y = 0;
        return;
    }
    DrawRays(GLOWANIMGOLD, {x - 2, raysTop - bob.y, 60, 30});
}

bool HasSpeedUps() {
    return num15MSpeeds > 0 || num30MSpeeds > 0 || num1HSpeeds > 0 || num3HSpeeds > 0 || num6HSpeeds > 0 ||
           num12HSpeeds > 0 || num24HSpeeds > 0;
}

void OpenShop() {
    OpenWindow(SHOP);
    StartListSlide();
    selectedShop = NONE;
    if (helpState == HELP_SHOP) helpState = HELP_SHOPITEM;
}

void OpenWall() {
    OpenWindow(WALL);
    wallUpdated = false;
    wallUpgrader = wallLevel == 0;
}

/// The row along the bottom left. A button that is not shown leaves no gap.
void DrawButtonRow() {
    const ScopedAnchor left(LEFT_ANCHOR);
    Picture({5, ROWTOP, ROWSIZE, ROWSIZE}, "ButtonMenu");
    // A log-in from the menu would leave the intro's slow motion running: the menu waits for the lessons.
    if (HitButton({5, HITTOP, ROWSIZE, 66}) && !Objectives::IntroPlaying()) {
        OpenWindow(MENU);
        LeaveHelp();
    }
    float x = 65;
    if (Objectives::canSeeShop) {
        Picture({63, ROWTOP, ROWSIZE, ROWSIZE}, "ButtonShop");
        if (shopButtonAnim != NONE) FadedPicture({65, ROWTOP, ROWSIZE, ROWSIZE}, "ButtonShopBright", shopButtonAnim);
        if (HitButton({65, HITTOP, ROWSIZE, 66})) OpenShop();
        x = 125;
    }
    if (Objectives::canCompleteQuests) {
        if (questComplete) DrawRays(GLOWANIMGOLD, {x - 2, ROWTOP - questButton.y, 60, 30});
        if (RowButton(x, "ButtonQuest", questButton.y)) {
            OpenQuestsWindow();
            LeaveHelp();
        }
        x += ROWSTEP;
    }
    if (Objectives::canBuyWall) {
        NewsRays(wallUpdated, wallButton, x, 550);
        if (RowButton(x, canRepairWall ? "ButtonWallCracked" : "ButtonWall", wallButton.y)) OpenWall();
        x += ROWSTEP;
    }
    // Friends come with a name in the battle hall.
    if (!Arena::myName.empty()) {
        NewsRays(friendUpdated, friendButton, x, 550);
        const float bob = friendButton.y;
        const bool pressed = RowButton(x, "ButtonFriends", bob);
        if (newRequest) {
            Picture({x + 20, 530 - bob, 28, 28}, "Button+Green");
        } else if (newMessage) {
            Picture({x + 20, 536 - bob, 28, 22}, "Mail");
        }
        if (pressed) {
            friendUpdated = false;
            newMessage = false;
            OpenFriendsWindow();
            LeaveHelp();
        }
        x += ROWSTEP;
    }
    if (HasSpeedUps() || Objectives::canSeeSpeeds) {
        NewsRays(speedsUpdated, speedsButton, x, 550);
        if (RowButton(x, "ButtonSpeeds", speedsButton.y)) {
            speedsButton.y = 0;
            speedsUpdated = false;
            OpenSpeedUpsWindow();
            LeaveHelp();
        }
    }
}

/// A "!" over every object that the new difficulty lets the player upgrade, until one is selected.
void DrawUpgradeMarks() {
    if (upgradesShown || selectedType != NONE) return;
    for (const Vec3& point : upgradableTurrets) Gui::Box(RectOnWorldTarget(false, point, 20, 40), "", "Exclamation");
}

constexpr Rect PAUSEBUTTON{480, 10, 64, 64};
constexpr Rect EGGBUTTON{300, 10, 64, 64};

std::string EggStyle() { return currentReward ? currentReward->colour : "Egg1"; }

/// The egg is laid by the interface's clock, which a catch-up does not move on, as the egg window counts it too.
int SecondsToEgg() { return nextRewardTime == NONE ? 0 : static_cast<int>(nextRewardTime - Time::Now()); }

void DrawRunningGroup() {
    Picture(PAUSEBUTTON, "Pause");
    ShieldBase(PAUSEBUTTON);
    if (Objectives::canSeePlayTime) Label({0, 70, 1024, 20}, "Playtime = " + SecsToHours(playTime), "Font18GreenC");
    if (Objectives::canSeeBonus) {
        if (!animatingPresent) eggScale = 1 + PingPong(Time::Now() * 50, 15) / 180;
        const float s = eggScale;
        if (!rewards.empty()) Picture({322 - 25 * s, 50 - 62 * s, 70 * s, 101 * s}, "EggGlow");
        Picture({333 - 25 * s, 72 - 62 * s, 50 * s, 67 * s}, EggStyle());
        Label({300, 70, 64, 20}, SecsToHours(SecondsToEgg()), "Font18WhiteC");
        if (HitButton(Enlarged(EGGBUTTON))) OpenEggsWindow();
    }
    if (HitButton(Enlarged(PAUSEBUTTON))) {
        Pause(true);
        Sounds::StopAudio();
        Objectives::forceShowPause = false;
    }
}

void DrawPausedGroup() {
    {
        const ScopedTint glow(PingPong(Time::Now(), 2));
        Picture(PAUSEBUTTON, reviveTimer == NONE ? "PlayLight" : "PlayRed");
    }
    if (Objectives::canSeePlayTime) Label({0, 70, 1024, 20}, "Time Frozen", "Font18RedC");
    if (Objectives::canSeeBonus) {
        if (!rewards.empty()) Picture({298, -15, 70, 101}, "EggGlow");
        Picture({308, 5, 50, 67}, EggStyle());
        Label({300, 70, 64, 20}, SecsToHours(SecondsToEgg()), "Font18RedC");
        if (HitButton(Enlarged(EGGBUTTON))) OpenEggsWindow();
    }
    Picture(PAUSEBUTTON, "Play");
    ShieldBase(PAUSEBUTTON);
    if (HitButton(Enlarged(PAUSEBUTTON))) {
        // A caught chicken has to be revived before the base can go on.
        if (reviveTimer != NONE) {
            SelectChicken(true);
        } else {
            Pause(false);
            Sounds::PlaySound(Sounds::ACTION);
        }
    }
}

void DrawPauseGroup() {
    if (!Objectives::canPause) return;
    const ScopedVertical top(TOP_EDGE);
    if (!paused || Objectives::forceShowPause) {
        DrawRunningGroup();
    } else {
        DrawPausedGroup();
    }
}

bool QuestBarHidden() {
    return finishedQuests || questComplete || helpState != NONE || upgraderGUI || selectedType != NONE || isPositioning;
}

/// The "Help" button of the quest bar; its touch area sits a little higher than its picture.
bool QuestHelpButton() {
    const float e = extraButtonWidth;
    return DecoratedButton({410, 503, 80, 35}, "ButtonYellow", "Help", {410 - e / 2, 500 - e / 2, 80 + e, 35 + e},
                           BOXPOS);
}

void DrawQuestBar() {
    if (!Objectives::canCompleteQuests || QuestBarHidden()) return;
    const ScopedVertical bottom(BOTTOM_EDGE);
    if (currentQuest == QLEVELUP) {
        Label({500, 490, 400, 64}, "Level-Up for more Quests!", "Font20WhiteBold", BOXPOS);
        if (QuestHelpButton()) SetError(ERROR_LEVELUPTIP);
        return;
    }
    if (currentQuest < 0 || currentQuest >= static_cast<int>(quests.size())) return;
    const float now = Time::Now();
    const float alpha = now >= questFlashEnd ? 1 : 1 - 0.8f * PingPong(now, 1);
    bool help = false;
    {
        const ScopedTint flash(alpha);
        if (questTitle.empty()) questTitle = GetQuestTitle(currentQuest);
        Label({500, 490, 400, 64}, questTitle, "Font24WhiteBold", BOXPOS);
        const float e = extraButtonWidth;
        ShieldBaseOnScreen(RectBuilder({410 - e / 2, 503 - e / 2, 80 + e, 35 + e}));
        help = QuestHelpButton();
    }
    if (help) StartQuestHelp();
}

}  // namespace

void DrawMainHud() {
    if (isPositioning) {
        DrawPositioningMode();
    } else {
        if (showMana && !upgraderGUI) {
            ShowManaBar();
        } else {
            ShowMoneyBar();
        }
        ShowGemBar();
        if (!interacting) {
            DrawButtonRow();
            DrawUpgradeMarks();
            DrawPauseGroup();
        }
    }
    ShowSelectedTurret();
    // Over the selected object's name, which follows it up the screen.
    if (!isPositioning && !interacting) ShowDifficulty();
    ShowUpgradeFlash();
    DrawQuestBar();
    if (infoScreen) ShowZombieInfo();
    // The battle hall's window covers the tube.
    if (!Arena::interacting) ShowEnergyBar();
}

}  // namespace Passive
