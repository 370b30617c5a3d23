// The friend requests that other players sent: accept, decline, write back or visit.
#include <string>

#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/screens/social/SocialRows.h"
#include "game/screens/social/SocialWindows.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

// Friends, sent requests and declined ones share the MAXFRIENDS places. Incoming requests take
// none until they are accepted.
bool FriendsListFull() { return numFriends + numOutgoing + numDeclined >= MAXFRIENDS; }

void DrawRequestRow(int j) {
    const float y = ROWHEIGHT * static_cast<float>(j);
    const std::string& record = myIncoming[static_cast<size_t>(j)];
    const std::string name = GetFriendName(record);
    // The selection is an index into the list, not a player. The selected row offers the four
    // actions, while every other row is one wide touch area that selects it.
    if (selectedFriend == j) {
        RowBackground({60, y, 438, ROWHEIGHT}, "SelectedLight");
        Label({70, y + 10, 300, ROWHEIGHT}, name, "Font20WhiteBold");
        if (RowAction({270, y + 15, 40, 40}, "GreenTick", {265, y + 10, 50, 50})) {
            // The request becomes pending even when the list is full: the next pass of
            // DrawRequestsTab then explains the lack of room instead of asking. Here only the
            // error sound is added.
            acceptFriend = record;
            if (FriendsListFull()) Sounds::PlaySound(Sounds::ERROR);
        }
        if (RowAction({320, y + 15, 40, 40}, "RedCross", {315, y + 10, 50, 50})) declineFriend = record;
        if (RowAction({380, y + 20, 38, 30}, "Mail", {375, y + 15, 48, 40})) WriteTo(name, FRIENDS);
        VisitButton(430, y + 20, {425, y + 15, 66, 40}, record, false);
    } else {
        RowBackground({60, y, 438, ROWHEIGHT}, "Unselected");
        Label({70, y + 19, 300, ROWHEIGHT}, name, "Font20White");
        Label({210, y + 19, 300, ROWHEIGHT}, "wants to be friends!", "Font16GreenBoldItalic");
        if (HitButton({0, y, 500, ROWHEIGHT})) selectedFriend = j;
    }
    RankPlate({2, y, 57, ROWHEIGHT}, "OpponentColourYellow", GetFriendTitle(record));
}

}  // namespace

void DrawRequestsTab() {
    if (numIncoming == 0) Label({250, 260, 500, 70}, "No incoming friend requests!", "Font20WhiteC");
    currentWindow = Place(friendScrollWindow);  // also behind a pending panel
    // A pending record replaces the list with its panel, and a pending decline is handled before a
    // pending accept.
    if (!declineFriend.empty()) {
        // The name is copied first because ConfirmPanel empties the pending string when the
        // refusal is pressed.
        const std::string name = GetFriendName(declineFriend);
        if (ConfirmPanel(declineFriend, "OpponentColourYellow", "Decline " + name + "'s Friend Request?", "No",
                         declineFriend))
            ChangeFriendState(name, STATE_DELETE, &declineFriend);
        return;
    }
    if (!acceptFriend.empty()) {
        // Room is counted afresh in each pass, so the question appears as soon as a place is free.
        if (FriendsListFull()) {
            Label({250, 200, 500, 70}, "Your Friends List is full..", "Font20LightRedC");
            Label({250, 240, 500, 70}, "Delete a Friend to make room.", "Font20WhiteC");
            return;
        }
        const std::string name = GetFriendName(acceptFriend);
        if (ConfirmPanel(acceptFriend, "OpponentColourYellow", "Accept friendship with " + name + "?", "Not now",
                         acceptFriend))
            ChangeFriendState(name, STATE_ACCEPT, &acceptFriend);
        return;
    }
    const ScrollList list(friendScrollWindow, {100, ROWHEIGHT * MAXFRIENDS});
    // The count is capped so that a larger numIncoming cannot index past the MAXREQUESTS entries.
    for (int j = 0; j < std::min(numIncoming, MAXREQUESTS); ++j) DrawRequestRow(j);
}

}  // namespace Passive
