// The players that the server suggests for a searched name, to invite, write to or visit.
#include <string>

#include "game/core/WindowState.h"
#include "game/screens/social/SocialRows.h"
#include "game/screens/social/SocialWindows.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

// The caller supplies y, because the notice about an unknown name can push every result down by
// one row.
void DrawResultRow(int idx, float y) {
    const std::string& record = suggestedFriends[static_cast<size_t>(idx)];
    const std::string name = GetFriendName(record);
    if (selectedFriend == idx) {
        RowBackground({60, y, 438, ROWHEIGHT}, "SelectedLight");
        Label({70, y + 10, 300, ROWHEIGHT}, name, "Font20WhiteBold");
        if (DecoratedButton({265, y + 15, 90, 40}, "ButtonGreen", "Invite", {255, y + 10, 110, 50})) {
            // The invitation keeps its own copy of the record, and a non-empty copy is what
            // switches the window from the results to the question. The flag is reset with it, so
            // that a refusal by one player is not shown for the next.
            inviteFriend = record;
            tooManyRequests = false;
        }
        if (RowAction({380, y + 20, 38, 30}, "Mail", {375, y + 15, 48, 40})) WriteTo(name, FRIENDS);
        VisitButton(430, y + 20, {425, y + 15, 66, 40}, record, true);
    } else {
        RowBackground({60, y, 438, ROWHEIGHT}, "Unselected");
        Label({70, y + 9, 300, ROWHEIGHT}, name, "Font20White");
        if (HitButton({0, y, 500, ROWHEIGHT})) selectedFriend = idx;
    }
    RankPlate({2, y, 57, ROWHEIGHT}, "OpponentColourYellow", GetFriendTitle(record));
}

void DrawResults() {
    const ScrollList list(suggestedScrollWindow, {100, ROWHEIGHT * MAXFRIENDS});
    currentWindow = list.ScreenRect();
    float start = 0;
    // The searched name is still set when no player has it.
    if (!searchFriend.empty()) {
        // The notice takes the first row, so result 0 moves from y 0 to y 72. A tap on it clears
        // the name, and the results move up again in the next pass.
        RowBackground({2, 0, 498, ROWHEIGHT}, "Unselected");
        Label({10, 10, 500, 50}, searchFriend + " doesn't exist! check spelling.", "Font20LightRedC");
        if (HitButton({0, 0, 500, ROWHEIGHT})) searchFriend.clear();
        start = ROWHEIGHT;
    }
    // The row index is also the selection index. It counts results only, so the selection stays on
    // the same player when the notice goes away.
    for (size_t idx = 0; idx < suggestedFriends.size(); ++idx)
        DrawResultRow(static_cast<int>(idx), start + ROWHEIGHT * static_cast<float>(idx));
}

void DrawInvitation() {
    const std::string name = GetFriendName(inviteFriend);
    RankPlate({430, 250, 140, 178}, "OpponentColourYellow", GetFriendTitle(inviteFriend));
    // A player with too many requests cannot be invited, so the panel offers a message in place of
    // the Yes and No buttons. The pending invitation survives WriteTo and is dropped by
    // LeaveComposer when the composer is closed.
    if (tooManyRequests) {
        Label({250, 170, 500, 70}, "Sorry " + name + " has too many Requests.", "Font20LightRedC");
        Label({370, 460, 500, 30}, "Message " + name + ":", "Font20White");
        if (RowAction({590, 460, 38, 30}, "Mail", {585, 455, 48, 40})) WriteTo(name, FRIENDS);
        return;
    }
    Label({250, 170, 500, 70}, "Invite " + name + " to be Friends?", "Font20WhiteC");
    // While a request is running neither button exists, so the invitation can be neither sent
    // again nor withdrawn.
    if (BusySpinner({460, 450, 80, 80})) return;
    const float e = extraButtonWidth;
    if (DecoratedButton({350, 460, 100, 40}, "ButtonGreen", "Yes", {350 - e / 2, 460 - e / 2, 110 + e, 40 + e}))
        ChangeFriendState(name, STATE_REQUEST, &inviteFriend);
    if (DecoratedButton({550, 460, 100, 40}, "ButtonRed", "No", {550 - e / 2, 460 - e / 2, 110 + e, 40 + e}))
        inviteFriend.clear();
}

}  // namespace

void DrawSuggestedWindow() {
    DrawWindow({250, 80, 500, 480}, {.border = SILVERBORDERS, .titleBar = TITLEBARBLACK});
    // The pass goes on after the cross is pressed, so the rest of the window is still drawn once.
    if (CloseIcon(700, 90, "CloseLight")) ReturnToFriendsWindow();
    Label({250, 90, 500, 50}, "Search friends:", "Font40WhiteC");
    // DrawResults and DrawInvitation hand over to each other through inviteFriend alone: Invite
    // fills it, and No empties it.
    if (inviteFriend.empty())
        DrawResults();
    else
        DrawInvitation();
}

}  // namespace Passive
