#pragma once

// The windows that tell the player about the threat to the base, and about the chicken.
namespace Passive {

/// A hollow frame round the model of a kind of zombie that has just started to come.
void DrawNewEnemyWindow();

/// The zombies have caught the chicken.
void DrawGotYouWindow();

/// The difficulty and the time to its next step, or the page about the zombies.
void DrawDifficultyWindow();

/// The rival's greeting in the intro.
void DrawEnemyPopupWindow();

/// The white frame and the player's badge, while the chicken waits to be sent somewhere.
void DrawMoveChickenWindow();

/// The knocked-out chicken's wait, and the ways to cut it short.
void DrawRevivingWindow();

}  // namespace Passive
