#pragma once

#include "engine/Math.h"
#include "game/server/Friends.h"
#include "game/server/Messages.h"

namespace Passive {

inline constexpr Rect friendScrollWindow{250, 170, 530, 400};
inline constexpr Rect suggestedScrollWindow{250, 147, 530, 412};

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
