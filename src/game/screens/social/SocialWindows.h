#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "game/server/Friends.h"
#include "game/server/Messages.h"

namespace Passive {

inline constexpr Rect friendScrollWindow{250, 170, 530, 400};
inline constexpr Rect suggestedScrollWindow{250, 147, 530, 412};

inline std::string selectedMessage;  ///< the message open in the reader; "" for the inbox list

/// Opens the friends window on its list, with nothing picked.
void OpenFriendsWindow();
/// Back to the friends window on the tab that was open, with nothing picked or waiting.
void ReturnToFriendsWindow();

/// The friends, the inbox and the incoming requests.
void DrawFriendsWindow();
void DrawInboxTab();
void DrawRequestsTab();

/// A message's date as the inbox shows it: "MM/dd/hh:mm" on a twelve-hour clock; "" for one that did not read.
std::string MessageDateText(double seconds);
/// Forgets the message open in the reader, on the device only, and closes the reader.
void DeleteOpenMessage();

/// The results of a search for a player.
void DrawSuggestedWindow();

/// The message composer.
void DrawWriteMessageWindow();
/// Opens the composer addressed to `name`, to come back to `returnTo`.
void WriteTo(std::string name, int returnTo);

/// The panel over a friend's base. False when the player has left, and the rest of the pass must not be drawn.
bool DrawObservingWindow();

}  // namespace Passive
