#pragma once

#include "engine/Math.h"

namespace Passive {

/// The tabs of the friends window.
enum FriendsTab : int { MYFRIENDS, MESSAGES, REQUESTS };
/// What a slot of the friends list holds.
enum FriendSlot : int { SLOT_OUTGOING, SLOT_FRIEND, SLOT_DECLINED, SLOT_EMPTY };
/// What the player does with a friend request.
enum RequestAction : int { STATE_DELETE, STATE_ACCEPT, STATE_REQUEST };

inline constexpr int MAXFRIENDS = 10;
inline constexpr int MAXREQUESTS = 10;
inline constexpr int MAXMESSAGES = 10;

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
