/*
 * Sends friendship changes, visits and name searches to the server and carries out the answers.
 * Each request pairs a sender with a handler, which first resets the client timeout and changes
 * lists or map only when the status is PHPSuccess. A friendship change then reaches the lists and
 * the ten slots through ApplyChange, where the address of the panel's record tells which change it
 * was. A visit stores the own base before the other one is loaded over it. Records stay whole
 * strings and are split on '!' when a part is needed.
 */
#include "game/server/Friends.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/Time.h"
#include "game/battle/Opponents.h"
#include "game/core/Banners.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/core/Notifications.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/economy/Deliveries.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/ui/Animations.h"
#include "game/ui/ScrollList.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Numbers.h"
#include "rules/SecureRecord.h"
#include "rules/Text.h"

namespace Passive {
namespace {

void Post(std::string_view endpoint, std::string_view body, WWWPHP::Handler handler) {
    Launch(WWWPHP::SendRequest(Config::APP_BASE_URL + std::string(endpoint),
                               WWWPHP::DataForm(SaveLoad::RequestEnvelope(body)), std::move(handler),
                               Config::SAVE_DATA_TIMEOUT_SEC));
}

// Splits the record afresh on each call. A part that the record lacks comes back as "", so callers
// need not check its length.
std::string Field(std::string_view record, size_t index) {
    const std::vector<std::string> fields = Rules::Split(record, '!');
    return index < fields.size() ? fields[index] : "";
}

// Closes the gap and keeps the order: with a count of 3 and the first record removed, the other
// two move to places 0 and 1, place 2 is cleared and the count becomes 2. A record that is not in
// the list changes nothing, and of equal ones only the first goes.
template <size_t N>
void RemoveFromList(std::array<std::string, N>& list, int& count, const std::string& record) {
    const auto end = list.begin() + count;
    const auto found = std::find(list.begin(), end, record);
    if (found == end) return;
    std::move(found + 1, end, found);
    list[--count].clear();
}

// The slots and their types are parallel arrays, so both shift down together. The last place is
// emptied separately, since the shift leaves its old content there.
void RemoveFromSlots(const std::string& record) {
    const auto found = std::find(mySlots.begin(), mySlots.end(), record);
    if (found == mySlots.end()) return;
    for (size_t i = found - mySlots.begin(); i + 1 < mySlots.size(); ++i) {
        mySlots[i] = mySlots[i + 1];
        mySlotTypes[i] = mySlotTypes[i + 1];
    }
    mySlots.back().clear();
    mySlotTypes.back() = SLOT_EMPTY;
}

void ApplyInvite(const std::string& record) {
    const auto empty = std::find(mySlotTypes.begin(), mySlotTypes.end(), SLOT_EMPTY);
    // With no room left, the next sync's lists tell the truth; nothing here overflows.
    if (numOutgoing < MAXREQUESTS) myOutgoing[numOutgoing++] = record;
    if (empty != mySlotTypes.end()) {
        *empty = SLOT_OUTGOING;
        mySlots[empty - mySlotTypes.begin()] = record;
    }
}

void ApplyAccept(const std::string& record) {
    RemoveFromList(myIncoming, numIncoming, record);
    // The new friend goes in at the first slot that holds no friend, which keeps friends at the
    // front. With friends in 0 and 1 and an invitation in 2, the friend takes 2 and the invitation
    // moves to 3. If no slot was empty, the last entry drops out; if all ten are friends, the
    // slots stay as they are.
    const auto free =
        std::find_if(mySlotTypes.begin(), mySlotTypes.end(), [](int type) { return type != SLOT_FRIEND; });
    if (free != mySlotTypes.end()) {
        const size_t at = free - mySlotTypes.begin();
        // Runs from the back so that each entry is copied before its place is overwritten.
        for (size_t i = mySlots.size() - 1; i > at; --i) {
            mySlots[i] = mySlots[i - 1];
            mySlotTypes[i] = mySlotTypes[i - 1];
        }
        mySlots[at] = record;
        mySlotTypes[at] = SLOT_FRIEND;
    }
    if (numFriends < MAXFRIENDS) myFriends[numFriends++] = record;
}

/// Makes on the device the one change that the server has agreed to.
void ApplyChange(const std::string* pending, const std::string& record) {
    // These tests compare addresses, not text: two panels may hold equal records, and the one
    // whose Yes sent the request decides the change.
    if (pending == &inviteFriend) ApplyInvite(record);
    if (pending == &withdrawFriend) {
        RemoveFromList(myOutgoing, numOutgoing, record);
        RemoveFromSlots(record);
    }
    if (pending == &deleteFriend) {
        RemoveFromList(myFriends, numFriends, record);
        RemoveFromSlots(record);
    }
    if (pending == &acceptFriend) ApplyAccept(record);
    if (pending == &declineFriend) RemoveFromList(myIncoming, numIncoming, record);
}

}  // namespace

int GetFriendTitle(std::string_view record) {
    if (record.empty()) return NONE;
    int rank = Rules::ParseInt(Field(record, 0)).value_or(0);
    // 255 has to be caught before the subtraction, which would turn it into 155. A challenge
    // pending on rank 3 arrives as 103 and gives 3. A rank that is missing or does not parse
    // counts as 0.
    if (rank == 255) rank = 0;
    if (rank > 100) rank -= 100;
    return rank;
}

std::string GetFriendName(std::string_view record) { return Field(record, 1); }

int GetFriendGifts(std::string_view record) {
    if (record.empty()) return NONE;
    return Rules::ParseInt(Field(record, 2)).value_or(0);
}

void ChangeFriendState(std::string name, int state, std::string* pending) {
    WWWPHP::HoldBusy(7.0f);
    // The record as it stands now: the player may pick another while the server thinks.
    std::string record = pending != nullptr ? *pending : std::string();
    // The state's digit stands directly before the name: an invitation to Ann goes out as "2Ann".
    // The lambda keeps the pointer as well as the copied record, so the string behind it must
    // outlive the request, as the namespace's own panel records do.
    Post("friend.php", fmt::format("{}{}", state, name),
         [pending, record = std::move(record)](const WWWPHP::Response& response) {
             onFriend(response, pending, record);
         });
}

void onFriend(const WWWPHP::Response& response, std::string* pending, const std::string& record) {
    WWWPHP::clientTimeOut = NONE;
    loading = false;
    if (response.status == WWWPHP::State::PHPError) {
        tooManyRequests = response.data == "TooMany";
        CheckRefusal(response.data);
    }
    // A failed change stays on its panel, for Yes to be pressed again or the change refused.
    if (response.status != WWWPHP::State::PHPSuccess) return;
    tooManyRequests = false;
    windowState = FRIENDS;
    scrollPosition.y = 0;
    friendsTab = MYFRIENDS;
    selectedFriend = NONE;
    // Only the change that this request asked for: another panel left open is still waiting for its own Yes.
    if (pending == nullptr || record.empty()) return;
    ApplyChange(pending, record);
    // The panel closes only if it still asks about the record that was sent; one picked in the
    // meantime stays open.
    if (*pending == record) pending->clear();
}

// The record is taken by value because the coroutine reads it after the wait, when a caller's
// string could be gone.
Routine ViewFriend(std::string record, bool suggestedWindowOpen) {
    WWWPHP::HoldBusy(8.0f);
    co_yield Seconds(1.0f);
    observedName = GetFriendName(record);
    observedTitle = GetFriendTitle(record);
    suggestedWindow = suggestedWindowOpen;
    Post("viewmap.php", observedName, onViewFriend);
}

void onViewFriend(const WWWPHP::Response& response) {
    WWWPHP::clientTimeOut = NONE;
    if (response.status == WWWPHP::State::PHPError) CheckRefusal(response.data);
    if (response.status != WWWPHP::State::PHPSuccess) {
        observedName.clear();  // no visit began: the way back from the next battle goes to the hall
        return;
    }
    const std::string secure = SaveLoad::AESDecryptor(response.data, SaveLoad::AESDYNAMIC);
    // A base that does not read is not visited: the own one stays as it is.
    const std::optional<Rules::SecureRecord> friendsBase = Rules::ParseSecureRecord(secure, Rules::VIEWING);
    if (!friendsBase) {
        observedName.clear();
        return;
    }

    // The way back counts the time away from here.
    Arena::leftMapTime = Time::Now();
    Passive::SettleDeliveries();  // on the other base the icons would land on its balances
    // Has to come before ClearMap and Load: up to here the game state is still the own base,
    // afterwards it is the visited one.
    Arena::myData = SaveLoad::Save();
    SaveLoad::mySecureData = Rules::FormatSecureRecord(SaveLoad::SecureState());
    camFlying = false;
    observedData = secure;
    SaveLoad::ClearMap();
    loadedOtherPlayer = true;
    selectedType = NONE;
    loadedAccount = observedName;
    SaveLoad::Load(nullptr, *friendsBase, 0, Rules::VIEWING);

    reviveTimer = Time::Now();
    oldChickenPos = chickenPos;
    ClearZombies();
    broadcastMessage.clear();
    paused = true;
    windowState = OBSERVING;
    rejectify = true;
    CheckNotifications();
    Launch(FadeScreen("FadeBlack", false, 2.0f));
    extraInfo = false;
    ShowLogs();
}

void SearchFriend(std::string name, int numSearch) {
    std::vector<std::string> known;
    for (int i = 0; i < MAXFRIENDS; ++i) {
        if (mySlotTypes[i] != SLOT_EMPTY) known.push_back(GetFriendName(mySlots[i]));
    }
    for (int i = 0; i < numIncoming; ++i) known.push_back(GetFriendName(myIncoming[i]));
    // The name runs straight into the list of known names, so its length in UTF-16 units goes
    // ahead to mark where it ends. Search 1 by a player of rank 5 for Ann, with Bob and Cy known,
    // reads "1%5%3%AnnBob&Cy".
    const std::string body = fmt::format("{}%{}%{}%{}{}", numSearch, Arena::myTitle, Rules::Utf16Length(name), name,
                                         Rules::Join(known, '&'));
    WWWPHP::HoldBusy(7.0f);
    Post("search.php", body, onSearch);
}

void onSearch(const WWWPHP::Response& response) {
    WWWPHP::clientTimeOut = NONE;
    if (response.status == WWWPHP::State::PHPError) CheckSessionBroken(response.data);
    if (response.status != WWWPHP::State::PHPSuccess) return;
    const std::string text = SaveLoad::AESDecryptor(response.data, SaveLoad::AESDYNAMIC);
    const size_t hash = text.find('#');
    // Text without '#' is no search result, and the present suggestions stay.
    if (hash == std::string::npos) return;
    suggestedFriends.clear();
    for (const std::string& record : Rules::Split(std::string_view(text).substr(hash + 1), '&')) {
        if (!record.empty()) suggestedFriends.push_back(record);
    }
    // A rank before the '#' puts the searched name itself at the top. With "Ann" in the search
    // field, "7#5!Bob!2" gives "7!Ann" and then "5!Bob!2"; the made-up record has no gifts part,
    // which GetFriendGifts reads as 0. With nothing before the '#', the typed name stays in the
    // field.
    const std::string rank = text.substr(0, hash);
    if (!rank.empty()) {
        suggestedFriends.insert(suggestedFriends.begin(), rank + "!" + searchFriend);
        searchFriend.clear();
    }
    scrollPosition.y = 0;
    inviteFriend.clear(), declineFriend.clear(), acceptFriend.clear();
    windowState = SUGGESTED;
    selectedFriend = NONE;
}

void ClearFriends() {
    myFriends.fill({}), myOutgoing.fill({}), myIncoming.fill({}), myDeclined.fill({}), mySlots.fill({});
    // Zero is SLOT_OUTGOING, so the types need their own value here; the empty initializer would
    // mark every slot as an invitation.
    mySlotTypes.fill(SLOT_EMPTY);
    numFriends = numOutgoing = numIncoming = numDeclined = 0;
    suggestedFriends.clear();
}

}  // namespace Passive
