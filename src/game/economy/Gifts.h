#pragma once

#include <string>
#include <string_view>
#include <vector>

// Golden eggs between friends.
namespace Passive {

inline int totalGifts = 0;  ///< eggs sent so far, counted per friend
inline int numFriends = 0;

/// The eggs that friends have sent, as the last sync reply listed them, one friend record ("title!name!gifts") each.
/// They become eggs of the player's once the server confirms that it has cleared them.
inline std::vector<std::string> newGifts;

/// The parts of a friend record; an empty or short record has an empty name and rank 0.
std::string GetFriendName(std::string_view record);
int GetFriendTitle(std::string_view record);

/// Sends golden eggs to every friend; the sender keeps one of each.
void ShareGifts(int numGifts);

/// Asks the server to clear the gifts in `newGifts`. They become eggs when it confirms.
void DeleteGifts();

/// What the server said to DeleteGifts, as the transport has read it.
enum class GiftsReply {
    Confirmed,  ///< deciphered to the confirmation that the server and the game agree on
    BadData,    ///< the session is no longer valid
    Other,      ///< failed, timed out, or anything else: the gifts stay listed
};

void onDeleteGifts(GiftsReply reply);

void ResetGifts();

}  // namespace Passive
