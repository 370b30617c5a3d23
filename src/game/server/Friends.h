#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "game/core/Notifications.h"
#include "game/server/Transport.h"
#include "rules/None.h"

// Friends: a record is "rank!name!gifts", handled whole. The sync reply rebuilds the lists; a friendship change
// applies itself locally until the next one does.
namespace Passive {

inline constexpr int MAXFRIENDS = 10;
inline constexpr int MAXREQUESTS = 10;

enum SlotType : int { SLOT_OUTGOING, SLOT_FRIEND, SLOT_DECLINED, SLOT_EMPTY };
enum FriendState : int { STATE_DELETE, STATE_ACCEPT, STATE_REQUEST };
enum FriendsTab : int { MYFRIENDS, MESSAGES, REQUESTS };

inline std::array<std::string, MAXFRIENDS> myFriends;
inline std::array<std::string, MAXREQUESTS> myOutgoing;
inline std::array<std::string, MAXREQUESTS> myIncoming;
inline std::array<std::string, MAXFRIENDS> myDeclined;
inline int numFriends = 0;
inline int numOutgoing = 0;
inline int numIncoming = 0;
inline int numDeclined = 0;

/// The ten places of the friends window: friends, then own invitations, then declined ones.
inline std::array<std::string, MAXFRIENDS> mySlots;
inline std::array<int, MAXFRIENDS> mySlotTypes = [] {
    std::array<int, MAXFRIENDS> types{};
    types.fill(SLOT_EMPTY);
    return types;
}();

// The records that the friends windows' confirmation panels ask about. Yes sends the change; its own success applies
// it.
inline std::string inviteFriend;
inline std::string withdrawFriend;
inline std::string deleteFriend;
inline std::string acceptFriend;
inline std::string declineFriend;

inline std::string searchFriend;  ///< the name typed in the search field
inline int friendsTab = MYFRIENDS;
inline int selectedFriend = NONE;
inline std::vector<std::string> suggestedFriends;
inline bool tooManyRequests = false;  ///< the last invitation's target holds too many already

inline std::string observedName;
inline int observedTitle = 0;
inline std::string observedData;  ///< the visited base's secure record
inline bool suggestedWindow = false;
inline bool extraInfo = false;

/// A friend record's rank: 255 is 0, and above 100 a challenge is pending on rank - 100. NONE for "".
int GetFriendTitle(std::string_view record);
std::string GetFriendName(std::string_view record);
/// NONE for "".
int GetFriendGifts(std::string_view record);

/// Asks the server for the change, which is made on the device when it agrees. `pending` is the record of the panel
/// whose Yes sent it (null when nothing waits on the answer): its success applies that record and that alone.
void ChangeFriendState(std::string name, int state, std::string* pending);
void onFriend(const WWWPHP::Response& response, std::string* pending, const std::string& record);
Routine ViewFriend(std::string record, bool suggestedWindowOpen);
void onViewFriend(const WWWPHP::Response& response);
void SearchFriend(std::string name, int numSearch);
void onSearch(const WWWPHP::Response& response);

/// Empties every list and slot, for another account.
void ClearFriends();

}  // namespace Passive
