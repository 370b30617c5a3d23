/*
 * Takes in the social part of a server reply and keeps the inbox and the seen requests on the
 * device. ProcessSync parses the whole text before it touches the shared Passive tables, so a
 * malformed reply changes nothing; then it rebuilds friends, requests, slots and gifts, files the
 * messages and, if need be, tells the server whether there is room for friends. Seen names and
 * messages are stored per account, so the right account must be in use before a load or save.
 */
#include "game/server/SyncReply.h"

#include <algorithm>
#include <optional>

#include "game/persistence/LocalStore.h"
#include "game/server/Config.h"
#include "game/server/Messages.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "rules/Cipher.h"
#include "rules/Encode.h"
#include "rules/Numbers.h"
#include "rules/SaveRecord.h"
#include "rules/Text.h"

namespace SaveLoad {
namespace {

constexpr int NUMSECTIONS = 5;

struct Message {
    std::string record;  ///< with its text decoded
    std::string stored;  ///< with its text as it came, in Base64, which holds no "#"
};

struct SyncData {
    std::vector<std::string> friends, outgoing, incoming, declined;
    std::vector<Message> messages;
};

std::vector<std::string> Entries(const std::string& section) {
    if (section.empty()) return {};
    return Rules::Split(section, '#');
}

// A number, then a field that is not empty; with gifts also a count of 0 or more. "7!x" passes
// only without gifts, "7!x!2" either way; a count that is no number becomes -1 and fails.
bool IsRecord(const std::string& record, bool withGifts) {
    const std::vector<std::string> fields = Rules::Split(record, '!');
    if (fields.size() < 2 || !Rules::ParseInt(fields[0]) || fields[1].empty()) return false;
    return !withGifts || (fields.size() >= 3 && Rules::ParseInt(fields[2]).value_or(-1) >= 0);
}

// A message stored or sent: sender, date and the Base64 of its text.
std::optional<Message> ReadMessage(std::string_view entry) {
    std::string_view rest = entry;
    const auto sender = Rules::TakeUntil(rest, '!');
    const auto date = Rules::TakeUntil(rest, '!');
    if (!sender || !date || sender->empty()) return std::nullopt;
    // All that follows the second "!" is the text. If it does not decode, a reply is refused as a
    // whole, while a stored inbox loses just this message.
    const std::optional<std::string> text = Rules::Base64Decode(rest);
    if (!text) return std::nullopt;
    std::string head = std::string(*sender) + "!" + std::string(*date) + "!";
    return Message{head + Encode::Decompress(*text), head + std::string(rest)};
}

// Encodes the text again, so that a "#" typed in it cannot split the entry when the inbox is read
// back. Gives "" for a record without two "!".
std::string StoredForm(const std::string& record) {
    std::string_view rest = record;
    const auto sender = Rules::TakeUntil(rest, '!');
    const auto date = Rules::TakeUntil(rest, '!');
    if (!sender || !date) return {};
    return std::string(*sender) + "!" + std::string(*date) + "!" + Rules::Base64Encode(rest);
}

// The server keeps within the tables; a reply that does not is not applied at all.
std::optional<SyncData> ParseSyncData(std::string_view text) {
    const std::vector<std::string> sections = Rules::Split(text, '%');
    if (sections.size() < NUMSECTIONS) return std::nullopt;
    SyncData parsed;
    parsed.friends = Entries(sections[0]);
    parsed.outgoing = Entries(sections[1]);
    parsed.incoming = Entries(sections[2]);
    parsed.declined = Entries(sections[3]);
    for (const std::string& entry : Entries(sections[4])) {
        std::optional<Message> message = ReadMessage(entry);
        if (!message) return std::nullopt;
        parsed.messages.push_back(std::move(*message));
    }
    // Friends, outgoing and declined share one row of MAXFRIENDS slots in ProcessSync, so their
    // sum must fit; incoming requests are limited on their own.
    const size_t slots = parsed.friends.size() + parsed.outgoing.size() + parsed.declined.size();
    if (slots > Passive::MAXFRIENDS || parsed.incoming.size() > Passive::MAXREQUESTS) return std::nullopt;
    for (const std::string& record : parsed.friends) {
        if (!IsRecord(record, true)) return std::nullopt;
    }
    for (const auto* list : {&parsed.outgoing, &parsed.incoming, &parsed.declined}) {
        for (const std::string& record : *list) {
            if (!IsRecord(record, false)) return std::nullopt;
        }
    }
    return parsed;
}

// Needs the entries to fit the table, which the limits in ParseSyncData are there for. Rows past
// the new count keep their old text, so read only the first `count`.
template <size_t N>
void Fill(std::array<std::string, N>& table, int& count, const std::vector<std::string>& entries) {
    count = static_cast<int>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) table[i] = entries[i];
}

// Skips a message whose whole record is in the inbox already, so one sent twice does not turn
// unread again. `k` is its place in the reply: with a full inbox, message 0 overwrites the last
// row and message 1 the row before it, not each other.
void FileMessage(const Message& message, int k) {
    using namespace Passive;
    for (int i = 0; i < numMessages; ++i) {
        if (myMessages[i] == message.record) return;
    }
    friendUpdated = newMessage = true;
    int place = numMessages;
    if (numMessages < MAXMESSAGES) {
        ++numMessages;
    } else {
        // The inbox is newest first: a full one gives up its oldest, from the end backwards.
        place = std::max(0, MAXMESSAGES - 1 - k);
    }
    myMessages[place] = message.record;
    readMessages[place] = false;
}

// A "1" with a place free, or a "0" with none, sends nothing. An empty `accepting` matches
// neither, so the flag goes out. It reads numFriends, so the friends must be filled in first.
void SendAcceptingFlag(std::string_view accepting) {
    if (accepting != "1" && Passive::numFriends < Passive::MAXFRIENDS) {
        SetAcceptingFlag(1);
    } else if (accepting != "0" && Passive::numFriends == Passive::MAXFRIENDS) {
        SetAcceptingFlag(0);
    }
}

}  // namespace

void ProcessSync(std::string_view accepting, std::string_view syncData) {
    using namespace Passive;
    if (syncData.empty()) return;
    const std::optional<SyncData> parsed = ParseSyncData(syncData);
    if (!parsed) return;

    Fill(myFriends, numFriends, parsed->friends);
    Fill(myOutgoing, numOutgoing, parsed->outgoing);
    Fill(myIncoming, numIncoming, parsed->incoming);
    Fill(myDeclined, numDeclined, parsed->declined);
    newGifts.clear();
    // Slots are packed as friends, outgoing, declined: 2 friends and 1 outgoing take slots 0 to 2,
    // and the rest are emptied so that no old entry lingers.
    int slot = 0;
    for (const std::string& record : parsed->friends) {
        // No more eggs than the list of presents can keep, whatever count another player's record claims.
        const size_t room =
            static_cast<size_t>(Rules::MAXSAVEDREWARDS) - std::min(newGifts.size(), size_t{Rules::MAXSAVEDREWARDS});
        const size_t gifts = std::min(static_cast<size_t>(std::max(GetFriendGifts(record), 0)), room);
        newGifts.insert(newGifts.end(), gifts, record);
        mySlots[slot] = record;
        mySlotTypes[slot++] = SLOT_FRIEND;
    }
    for (const std::string& record : parsed->outgoing) {
        mySlots[slot] = record;
        mySlotTypes[slot++] = SLOT_OUTGOING;
    }
    for (const std::string& record : parsed->declined) {
        mySlots[slot] = record;
        mySlotTypes[slot++] = SLOT_DECLINED;
    }
    for (; slot < MAXFRIENDS; ++slot) {
        mySlots[slot].clear();
        mySlotTypes[slot] = SLOT_EMPTY;
    }
    // Must come before SaveIncomingRequests, which puts these same names into localRequests; the
    // other way round, each would be found there as seen.
    for (const std::string& record : parsed->incoming) CheckIfNewRequest(GetFriendName(record));
    SaveIncomingRequests();

    for (size_t k = 0; k < parsed->messages.size(); ++k) FileMessage(parsed->messages[k], static_cast<int>(k));
    if (!parsed->messages.empty()) {
        MessageDelete();
        OrderMessages();
        SaveMessages();
    }
    SendAcceptingFlag(accepting);
}

// A name not in localRequests raises the flags; one that is there still does so while the player
// has fewer than 6 friends.
void CheckIfNewRequest(std::string_view someGuy) {
    bool isNew = true;
    for (const std::string& seen : localRequests) {
        if (seen == someGuy) isNew = Passive::numFriends < 6;
    }
    if (isNew) Passive::friendUpdated = Passive::newRequest = true;
}

void SaveIncomingRequests() {
    std::vector<std::string> names;
    names.reserve(Passive::numIncoming);
    for (int i = 0; i < Passive::numIncoming; ++i) names.push_back(Passive::GetFriendName(Passive::myIncoming[i]));
    // Places past the last name are blanked, so a request that went away counts as new if it comes
    // back.
    for (size_t i = 0; i < localRequests.size(); ++i) localRequests[i] = i < names.size() ? names[i] : "";
    SaveLocal(FRIENDREQUESTS + AccountInUse(), Rules::Join(names, '#'));
}

void LoadIncomingRequests() {
    const std::string stored = LoadLocal(FRIENDREQUESTS + AccountInUse());
    // Nothing stored leaves localRequests as it is, so another account's names have to be cleared
    // beforehand.
    if (stored.empty()) return;
    const std::vector<std::string> names = Rules::Split(stored, '#');
    for (size_t i = 0; i < localRequests.size(); ++i) localRequests[i] = i < names.size() ? names[i] : "";
}

void SaveMessages() {
    std::vector<std::string> entries;
    entries.reserve(Passive::numMessages);
    for (int i = 0; i < Passive::numMessages; ++i) {
        entries.push_back(StoredForm(Passive::myMessages[i]) + (Passive::readMessages[i] ? "/1" : "/0"));
    }
    SaveLocal(MESSAGEINBOX + AccountInUse(), Encode::Encrypt(Rules::Join(entries, '#')));
}

// With nothing stored, or something that does not decrypt, the inbox in memory stays; past those
// checks it is replaced.
void LoadMessages() {
    const std::string stored = LoadLocal(MESSAGEINBOX + AccountInUse());
    if (stored.empty()) return;
    const std::string text = Encode::Decrypt(stored);
    if (text == Encode::FAIL) return;
    Passive::numMessages = 0;
    if (text.empty()) return;
    for (const std::string& entry : Rules::Split(text, '#')) {
        if (entry.size() < 2 || Passive::numMessages >= Passive::MAXMESSAGES) continue;
        // The last two characters are the read mark, "/0" or "/1", cut off by position because
        // Base64 text can hold a "/" too.
        const std::optional<Message> message = ReadMessage(std::string_view(entry).substr(0, entry.size() - 2));
        if (!message) continue;
        const bool read = entry.back() != '0';
        Passive::myMessages[Passive::numMessages] = message->record;
        Passive::readMessages[Passive::numMessages++] = read;
        if (!read) Passive::friendUpdated = Passive::newMessage = true;
    }
}

void SetAcceptingFlag(int accepting) {
    if (Passive::updatingSession) return;
    Launch(WWWPHP::SendRequest(Config::APP_BASE_URL + "setacceptingflag.php",
                               WWWPHP::DataForm(RequestEnvelope(std::to_string(accepting))), onSetAcceptingFlag,
                               Config::LOAD_DATA_TIMEOUT_SEC));
}

void onSetAcceptingFlag(const WWWPHP::Response& response) {
    if (response.status == WWWPHP::State::PHPError) Passive::CheckSessionBroken(response.data);
}

// Clears memory only: what is stored under the account's keys stays for its next load.
void ClearInbox() {
    Passive::numMessages = 0;
    Passive::myMessages.fill({});
    Passive::readMessages.fill(false);
    Passive::newMessage = Passive::newRequest = Passive::friendUpdated = false;
    localRequests.fill({});
    Passive::newGifts.clear();
    Passive::ClearFriends();
}

}  // namespace SaveLoad
