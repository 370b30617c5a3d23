#pragma once

// The drawers of the windows that the window chain selects by `windowState`, beside those declared with their
// families (shop, popups, rewards, social). Each draws its window for one pass.
namespace Passive {

/// The HUD over the base while no window is open.
void DrawMainHud();
/// The HUD's place while an object is being placed.
void DrawPositioningMode();

void DrawShopWindow();
void DrawWallWindow();
void DrawFastCashWindow();

void DrawSaveWarningWindow();
void DrawSessionBrokenWindow();
void DrawDisconnectedWindow();
void DrawDiskFullWindow();

void DrawMenuWindow();
void DrawLikeUsWindow();
void DrawFiveStarsWindow();
void DrawSupportWindow();
void DrawSecureAccountWindow();
void DrawDebugWindow();
void DrawAccountMakerWindow();
void DrawReplayWindow();
void DrawBattleReplayWindow();
void DrawPickingWindow();
void DrawAttackingWindow();
void DrawTimeOutWindow();
void DrawVictoryWindow();
void DrawOfflineBattleWindow();
void DrawLostPlayerWindow();

}  // namespace Passive
