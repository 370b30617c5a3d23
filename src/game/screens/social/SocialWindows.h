#pragma once

namespace Passive {

/// Opens the friends window on its list, with nothing picked.
void OpenFriendsWindow();

/// The friends, the inbox and the incoming requests.
void DrawFriendsWindow();

/// The results of a search for a player.
void DrawSuggestedWindow();

/// The message composer.
void DrawWriteMessageWindow();

/// The panel over a friend's base. False when the player has left, and the rest of the pass must not be drawn.
bool DrawObservingWindow();

}  // namespace Passive
