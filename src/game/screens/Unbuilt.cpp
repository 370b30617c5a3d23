// What the rest of the game already calls of the main screens, until they are built.
#include "engine/Unbuilt.h"

#include "game/screens/Windows.h"
#include "game/screens/hud/Layers.h"
#include "game/screens/popups/DangerPopups.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/screens/social/SocialWindows.h"

namespace Passive {

void MakeDummyReject() { Unbuilt(); }

void DrawDebugWindow() { Unbuilt(); }
void DrawAccountMakerWindow() { Unbuilt(); }
void DrawReplayWindow() { Unbuilt(); }
void DrawBattleReplayWindow() { Unbuilt(); }
void DrawPickingWindow() { Unbuilt(); }
void DrawAttackingWindow() { Unbuilt(); }
void DrawTimeOutWindow() { Unbuilt(); }
void DrawVictoryWindow() { Unbuilt(); }
void DrawOfflineBattleWindow() { Unbuilt(); }
void DrawLostPlayerWindow() { Unbuilt(); }

void DrawNewEnemyWindow() { Unbuilt(); }
void DrawGotYouWindow() { Unbuilt(); }
void DrawDifficultyWindow() { Unbuilt(); }
void DrawEnemyPopupWindow() { Unbuilt(); }
void DrawMoveChickenWindow() { Unbuilt(); }
void DrawRevivingWindow() { Unbuilt(); }

void OpenQuestsWindow() { Unbuilt(); }
void DrawQuestsWindow() { Unbuilt(); }
void OpenSpeedUpsWindow() { Unbuilt(); }
void DrawSpeedUpsWindow() { Unbuilt(); }

void OpenFriendsWindow() { Unbuilt(); }
void DrawFriendsWindow() { Unbuilt(); }
void DrawSuggestedWindow() { Unbuilt(); }
void DrawWriteMessageWindow() { Unbuilt(); }
bool DrawObservingWindow() {
    Unbuilt();
    return true;
}

}  // namespace Passive
