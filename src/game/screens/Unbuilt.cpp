// What the rest of the game already calls of the main screens, until they are built.
#include "engine/Unbuilt.h"

#include "game/screens/Windows.h"
#include "game/screens/hud/Layers.h"
#include "game/screens/popups/DangerPopups.h"
#include "game/screens/rewards/RewardWindows.h"
#include "game/screens/social/SocialWindows.h"

namespace Passive {

void DrawReplayWindow() { Unbuilt(); }
void DrawBattleReplayWindow() { Unbuilt(); }
void DrawTimeOutWindow() { Unbuilt(); }
void DrawVictoryWindow() { Unbuilt(); }
void DrawLostPlayerWindow() { Unbuilt(); }

}  // namespace Passive
