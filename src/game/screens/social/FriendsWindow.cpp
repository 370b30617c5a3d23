// The social window: its frame, its information page, the tab bar and the friends list with its search row.
#include <algorithm>
#include <string>

#include "engine/Math.h"
#include "engine/TextLayout.h"
#include "engine/Time.h"
#include "game/core/Sounds.h"
#include "game/core/WindowState.h"
#include "game/screens/MainScreen.h"
#include "game/screens/social/SocialRows.h"
#include "game/screens/social/SocialWindows.h"
#include "game/server/Transport.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

// The area that counts as inside the window for DrawFrame's outside-press test. It begins at y 40,
// well above the drawn window at 116, so that presses on the title and on the info and close icons
// do not count as outside.
constexpr Rect FRAME{250, 40, 500, 520};

// Put together at run time, so that the number shown follows MAXFRIENDS, the same limit that sets
// how many rows the list draws.
const std::string ADDINGFRIENDS =
    "If you know the Account Name of a friend, you can add them to make friends. Check with your friend that the "
    "spelling and CaSe SeNsItIvItY is correct else you may add someone else! \n\n If you want to make new friends you "
    "can search for anything EG 'Bob' and a list of suggestions will appear. \n\nYou can have up to " +
    std::to_string(MAXFRIENDS) +
    " Friends so choose your Friends carefully. Active players make great Friends as they provide a steady supply of "
    "Golden Eggs.";

constexpr const char* GOLDENEGGS =
    "There is a 1/100 probability of earning a Golden Egg for you and ALL of your Friends when you open regular Eggs. "
    "Golden Eggs are equal in value to a Level 10 Playtime Bonus reward. Special Offers in the Shop may also contain "
    "Golden Eggs for you and your Friends.";

// Drops the picked row and every half-finished action. A non-empty string here is itself the
// state: deleteFriend and withdrawFriend, for instance, keep a confirmation up in place of the
// list. The loop goes over pointers so that it clears the shared strings and not copies. The open
// tab is left to the caller.
void ClearPending() {
    selectedFriend = NONE;
    for (std::string* pending : {&inviteFriend, &searchFriend, &deleteFriend, &declineFriend, &acceptFriend,
                                 &selectedMessage, &withdrawFriend})
        pending->clear();
}

void CloseFriends() {
    infoScreen = false;
    windowState = NONE;
}

void DrawFrame() {
    if (ClickedOutside(FRAME)) CloseFriends();
    // Runs from 0 to 1 in the first second after opening, then stays at 1 while the arms grow out
    // from behind the window. The left arm's x falls as its width rises, so its right edge stays
    // at 370: at t = 0.5 it starts at 196.5 and is 173.5 wide.
    const float t = std::min(Time::Now() - openWindowTime, 1.0f);
    Picture({335 - 277 * t, 150 - 145.5f * t, 35 + 277 * t, 277 * t}, "ZombieArmsLeft");
    Picture({655, 150 - 145.5f * t, 9 + 291 * t, 291 * t}, "ZombieArmsRight");
    DrawWindow({251, 116, 498, 454});
    DrawTombStone({246, 116, 505, 448});
    const float e = extraButtonWidth;
    if (!infoScreen && DecoratedButton({650, 72, 32, 32}, "ButtonInfo", "", {650 - e, 62 - e / 2, 32 + e, 32 + e}))
        infoScreen = true;
    // Steps back one level: from the information page to the tabs, and from the tabs out of the
    // window. A press outside the frame leaves both at once through CloseFriends.
    if (CloseIcon(700, 72)) {
        if (infoScreen)
            infoScreen = false;
        else
            windowState = NONE;
    }
    Label({348, 55, 500, 50}, "Social", "Font50HorrorLightGreen");
}

void DrawInfoPage() {
    Label({280, 140, 40, 30}, "Adding Friends:", "Font20WhiteBold");
    Label({280, 170, 300, 200}, ADDINGFRIENDS, "Font16WhiteFixed440");
    Label({280, 390, 40, 30}, "Golden Eggs:", "Font20WhiteBold");
    Label({280, 420, 300, 200}, GOLDENEGGS, "Font16WhiteFixed440");
}

// Looks at no more than MAXMESSAGES flags, even when numMessages is higher, and is false when
// there are no messages.
bool AnyUnread() {
    for (int i = 0; i < std::min(numMessages, MAXMESSAGES); ++i)
        if (!readMessages[static_cast<size_t>(i)]) return true;
    return false;
}

/// A tab of the bar; `pulse` is the strength of its glow, 0 for none. True in the pass of its press.
bool Tab(float x, std::string_view label, bool open, float pulse) {
    const Rect rect{x, 115, 166, 55};
    Picture(rect, open ? "SelectedLight" : "UnSelected");
    if (pulse > 0) {
        // With PingPong between 0 and 1, a pulse of 0.4 swings the tint between 0.2 and 0.6, so
        // the glow never fades out wholly. The tint ends with this block, before the label is
        // drawn.
        const ScopedTint glow(pulse * PingPong(Time::Now(), 1) + 0.2f);
        Picture(rect, "ResearchAnim");
    }
    Label({x + 10, 120, 166, 55}, label, open ? "Font20WhiteBold" : "Font20GreyBold");
    return HitButton(rect);
}

// The open tab can be pressed too, which serves as a way out of a confirmation: the pending
// removal is cleared and the list comes back.
void DrawMyFriendsTabButton() {
    if (!Tab(252, "My Friends", friendsTab == MYFRIENDS, 0)) return;
    friendsTab = MYFRIENDS;
    deleteFriend.clear();
    withdrawFriend.clear();
    selectedFriend = NONE;
}

void DrawMessagesTabButton() {
    const bool open = friendsTab == MESSAGES;
    // Unread messages glow only while another tab is open. Opening the tab does not mark them as
    // read here, so the glow returns on leaving if some are still unread.
    if (!Tab(417, "Messages", open, !open && AnyUnread() ? 0.4f : 0)) return;
    friendsTab = MESSAGES;
    selectedMessage.clear();
}

void DrawRequestsTabButton() {
    if (!Tab(582, "Requests", friendsTab == REQUESTS, newRequest ? 0.6f : 0)) return;
    newRequest = false;
    friendsTab = REQUESTS;
    scrollPosition.y = 0;
    declineFriend.clear();
    acceptFriend.clear();
    selectedFriend = NONE;
}

void DrawRowActions(int slot, float y, const std::string& record) {
    const std::string name = GetFriendName(record);
    const bool friendRow = mySlotTypes[static_cast<size_t>(slot)] == SLOT_FRIEND;
    if (RowAction({320, y + 20, 38, 30}, "Mail", {315, y + 15, 48, 40})) WriteTo(name, FRIENDS);
    // A friend's spinner stands a unit left of a sent request's.
    VisitButton(370, y + 20, friendRow ? Rect{365, y + 15, 66, 40} : Rect{365, y + 15, 85, 50}, record, false,
                friendRow ? 12 : 13);
    // Nothing is sent yet. Storing the record makes DrawMyFriendsTab show its confirmation instead
    // of the list from the next pass on.
    if (RowAction({440, y + 15, 40, 40}, "RedCross", {435, y + 10, 50, 50})) {
        if (friendRow)
            deleteFriend = record;
        else
            withdrawFriend = record;
    }
}

void DrawSearchRow(float y) {
    RowBackground({2, y, 496, ROWHEIGHT}, "SelectedLight");
    Label({50, y + 19, 58, 32}, "Enter name:", "Font18GreyItalic");
    Picture({150, y + 12, 120, 40}, "namePopup");
    TextEntry({150, y + 17, 120, 40}, searchFriend, 12);
    // An empty field ends the row here, before the spinner is even asked for, so a search always
    // has some text.
    if (searchFriend.empty() || BusySpinner({317, y + 15, 36, 36})) return;
    const Rect button{290, y + 15, 90, 36};
    // The press is kept until the label has been drawn over the blank button; only then does the
    // search start.
    const bool pressed = DecoratedButton(button, "ButtonGreen");
    Label(button, "Search", "Font16BlackC");
    if (pressed) SearchFriend(searchFriend, 10);
}

void DrawDeclinedRow(int slot, float y, const std::string& record) {
    const std::string name = GetFriendName(record);
    {
        const ScopedTint faint(0.2f);
        Picture({60, y, 438, ROWHEIGHT}, "Unselected");
        Picture({2, y, 438, ROWHEIGHT}, "WindowColourBlack");
    }
    Label({70, y + 10, 300, ROWHEIGHT}, name, "Font20Grey");
    // Strikes the name out at a rough 11 units a character, so 8 characters get a line of 88.
    // Counting characters and not bytes keeps the line from running too long on accented names.
    Picture({70, y + 23, 11.0f * static_cast<float>(Utf8::CountCharacters(name)), 20}, "RedLine");
    Label({250, y + 10, 300, ROWHEIGHT}, "Declined", "Font18RedItalic");
    if (HitButton({0, y, 500, ROWHEIGHT})) {
        // The name was copied above, and only the slot's type changes below, because `record`
        // refers to the slot's own text and the rank plate still reads it. The next pass draws the
        // row as a free one.
        ChangeFriendState(name, STATE_DELETE, nullptr);
        // Gone at once: the server need not be waited for to forget a refusal.
        mySlotTypes[static_cast<size_t>(slot)] = SLOT_EMPTY;
    }
    RankPlate({2, y, 57, ROWHEIGHT}, "OpponentColourRed", GetFriendTitle(record));
}

// Declined and empty slots are dealt with first, so that the code after them can count on a name.
// Any kind left that is not SLOT_FRIEND is drawn as a sent request. As selectedFriend holds a
// single slot, picking one row closes the other.
void DrawFriendRow(int slot, float y) {
    const std::string& record = mySlots[static_cast<size_t>(slot)];
    const int kind = mySlotTypes[static_cast<size_t>(slot)];
    const bool selected = selectedFriend == slot;
    if (kind == SLOT_DECLINED) return DrawDeclinedRow(slot, y, record);
    if (kind == SLOT_EMPTY) {
        if (selected) return DrawSearchRow(y);
        {
            const ScopedTint faint(0.2f);
            Label({50, y + 16, 58, 32}, "Add a Friend here..", "Font18GreyItalic");
            Picture({2, y, 496, ROWHEIGHT}, "Unselected");
            Picture({2, y, 496, ROWHEIGHT}, "WindowColourBlack");
        }
        // `selected` was read at the top, so the search row takes this row's place in the next
        // pass.
        if (HitButton({0, y, 500, ROWHEIGHT})) selectedFriend = slot;
        return;
    }
    const std::string name = GetFriendName(record);
    if (selected) {
        RowBackground({60, y, 438, ROWHEIGHT}, "SelectedLight");
        Label({70, y + 10, 300, ROWHEIGHT}, name, "Font20WhiteBold");
        DrawRowActions(slot, y, record);
    } else if (kind == SLOT_FRIEND) {
        RowBackground({60, y, 438, ROWHEIGHT}, "Unselected");
        Label({70, y + 9, 300, ROWHEIGHT}, name, "Font20White");
        if (HitButton({0, y, 500, ROWHEIGHT})) selectedFriend = slot;
    } else {
        {
            const ScopedTint faint(0.2f);
            Picture({60, y, 438, ROWHEIGHT}, "Unselected");
            Picture({60, y, 438, ROWHEIGHT}, "WindowColourBlack");
        }
        Label({70, y + 9, 300, ROWHEIGHT}, name, "Font20Grey");
        Label({250, y + 9, 300, ROWHEIGHT}, "Request sent..", "Font18YellowItalic");
        if (HitButton({0, y, 500, ROWHEIGHT})) selectedFriend = slot;
    }
    RankPlate({2, y, 57, ROWHEIGHT}, kind == SLOT_FRIEND ? "OpponentColourGreen" : "OpponentColourYellow",
              GetFriendTitle(record));
}

// A pending removal comes before a pending withdrawal, and either one replaces the whole list, so
// no row can be pressed behind the question.
void DrawMyFriendsTab() {
    if (!deleteFriend.empty()) {
        if (ConfirmPanel(deleteFriend, "OpponentColourGreen",
                         "End Friendship with " + GetFriendName(deleteFriend) + "?", "No", deleteFriend))
            ChangeFriendState(GetFriendName(deleteFriend), STATE_DELETE, &deleteFriend);
        return;
    }
    if (!withdrawFriend.empty()) {
        if (ConfirmPanel(withdrawFriend, "OpponentColourYellow",
                         "Cancel request to " + GetFriendName(withdrawFriend) + "?", "No", withdrawFriend))
            ChangeFriendState(GetFriendName(withdrawFriend), STATE_DELETE, &withdrawFriend);
        return;
    }
    const ScrollList list(friendScrollWindow, {100, 81.0f * MAXFRIENDS});
    currentWindow = list.ScreenRect();
    // Every slot gets a row, free ones included, so the list's length does not depend on the
    // number of friends.
    for (int slot = 0; slot < MAXFRIENDS; ++slot) DrawFriendRow(slot, ROWHEIGHT * static_cast<float>(slot));
}

}  // namespace

void OpenFriendsWindow() {
    OpenWindow(FRIENDS);
    scrollPosition.y = 0;
    friendsTab = MYFRIENDS;
    ClearPending();
}

// Unlike OpenFriendsWindow, this keeps the tab that was open before.
void ReturnToFriendsWindow() {
    OpenWindow(FRIENDS);
    scrollPosition.y = 0;
    ClearPending();
}

void DrawFriendsWindow() {
    // Read once for the whole pass, so that the frame and the three tab buttons are shown or
    // hidden together even if a tab's content changes selectedMessage midway.
    const bool reading = !selectedMessage.empty();
    if (!reading) DrawFrame();
    if (infoScreen) {
        DrawInfoPage();
        EndPass();
        return;
    }
    // Each tab's button follows its own content, so that a later tab's content lies over the buttons before it.
    if (friendsTab == MYFRIENDS) DrawMyFriendsTab();
    // A press changes friendsTab at once, and the tests below see it. Going from Messages to My
    // Friends, this pass draws neither content; the next one draws the friends list.
    if (!reading) DrawMyFriendsTabButton();
    if (friendsTab == MESSAGES) DrawInboxTab();
    if (!reading) DrawMessagesTabButton();
    if (friendsTab == REQUESTS) DrawRequestsTab();
    if (!reading) DrawRequestsTabButton();
}

}  // namespace Passive
