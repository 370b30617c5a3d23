// The controller's interface pass: the layers that are always on, and the HUD or one window between them.
#include "game/screens/MainScreen.h"

#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/persistence/LoadState.h"
#include "game/screens/Windows.h"
#include "game/screens/hud/HelpArrow.h"
#include "game/screens/hud/Layers.h"
#include "game/screens/popups/DangerPopups.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/screens/social/SocialWindows.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"

namespace Passive {
namespace {

bool passEnded = false;

void DrawObserving() {
    if (!DrawObservingWindow()) EndPass();
}

/// The window chain, in the order in which the window state is tested.
struct ChainLink {
    int window;
    void (*draw)();
};
constexpr ChainLink WINDOWCHAIN[] = {
    {NONE, DrawMainHud},
    {QUESTS, DrawQuestsWindow},
    {WALL, DrawWallWindow},
    {GOLDMENU, DrawFastCashWindow},
    {SPEEDUPS, DrawSpeedUpsWindow},
    {REWARDS, DrawEggsWindow},
    {REPLAY, DrawReplayWindow},
    {BATTLEREPLAY, DrawBattleReplayWindow},
    {NEWENEMY, DrawNewEnemyWindow},
    {GOTYOU, DrawGotYouWindow},
    {DIFFICULTY, DrawDifficultyWindow},
    {SECUREACCOUNT, DrawSecureAccountWindow},
    {DEBUG, DrawDebugWindow},
    {MENU, DrawMenuWindow},
    {LIKEUS, DrawLikeUsWindow},
    {FIVESTARS, DrawFiveStarsWindow},
    {SUPPORT, DrawSupportWindow},
    {SHOP, DrawShopWindow},
    {MOVECHICKEN, DrawMoveChickenWindow},
    {PICKING, DrawPickingWindow},
    {ATTACKING, DrawAttackingWindow},
    {OBSERVING, DrawObserving},
    {TIMEOUT, DrawTimeOutWindow},
    {VICTORY, DrawVictoryWindow},
    {OFFLINEBATTLE, DrawOfflineBattleWindow},
    {ACCOUNTMAKER, DrawAccountMakerWindow},
    {REVIVING, DrawRevivingWindow},
    {DEBUGWARNING, DrawSaveWarningWindow},
    {SESSIONBROKEN, DrawSessionBrokenWindow},
    {DISCONNECTED, DrawDisconnectedWindow},
    {DISKFULL, DrawDiskFullWindow},
    {LOSTPLAYER, DrawLostPlayerWindow},
    {ENEMYPOPUP, DrawEnemyPopupWindow},
    {FLYINGSTART, DrawFlyingStartWindow},
    {FRIENDS, DrawFriendsWindow},
    {SUGGESTED, DrawSuggestedWindow},
    {WRITEMESSAGE, DrawWriteMessageWindow},
    {OFFERS, DrawOffersWindow},
};

/// Draws the one window that the state read at the start names, even if drawing it changes the state.
void DrawWindowChain() {
    const int shown = windowState;
    for (const ChainLink& link : WINDOWCHAIN) {
        if (link.window != shown) continue;
        link.draw();
        return;
    }
}

/// Last of the pass, so that the news lies over every window: the confirmations of the hall's and the buildings' own
/// windows are read while those windows are open.
void DrawBottomLayers() {
    DrawNotificationToast();
    DrawErrorBanner();
    DrawBroadcast();
}

}  // namespace

void EndPass() { passEnded = true; }

void DrawMainScreen() {
    // The boot and account screens draw themselves until a base is loaded.
    if (SaveLoad::loadState != SaveLoad::LOADED) return;
    passEnded = false;
    if (loading) {
        DrawLoadingText();
        if (windowState == ATTACKING) DrawAttackingWindow();
        return;
    }
    DrawTopLayers();
    if (Objectives::canCompleteQuests && !UpdateHelpArrow()) return;
    DrawWindowChain();
    if (passEnded) return;
    DrawBottomLayers();
    // Last, so that the tutorial's arrow lies over every window.
    Objectives::ShowGUIArrow();
}

}  // namespace Passive
