/*
 * Reads, sorts and sends messages between players, and filters what is typed into a name or motto.
 * The getters cut a stored record at its first two "!" marks, so the text may itself hold more of
 * them. Requests go out through Post, which enciphers the body for the current session and passes
 * the answer to the handler it was given, such as onMessage after SendMessage. myMessages and
 * readMessages run in parallel, and sorting touches just their first numMessages entries.
 */
#include "game/server/Messages.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/Friends.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"
#include "game/ui/ScrollList.h"
#include "rules/Encode.h"
#include "rules/Text.h"

namespace Passive {
namespace {

// Words that a name or motto may not hold. Their first letter goes, which leaves nothing worth reading.
constexpr std::string_view ILLEGALWORDS[] = {"fuck", "shit", "cunt"};
// "^" joins the slots of a base's secure record, which carries the motto.
constexpr std::string_view SEPARATORS = "\\\"%$&=/'*^";

void Post(std::string_view endpoint, std::string_view body, WWWPHP::Handler handler) {
    Launch(WWWPHP::SendRequest(Config::APP_BASE_URL + std::string(endpoint),
                               WWWPHP::DataForm(SaveLoad::RequestEnvelope(body)), std::move(handler),
                               Config::SAVE_DATA_TIMEOUT_SEC));
}

// Skips that many fields ended by "!": with 2, "Ann!date!hi!bye" leaves "hi!bye". A record with
// too few marks gives an empty view, so a damaged one reads as having no date or no text.
std::string_view AfterField(std::string_view record, int fields) {
    for (int i = 0; i < fields; ++i) {
        const size_t bang = record.find('!');
        if (bang == std::string_view::npos) return {};
        record.remove_prefix(bang + 1);
    }
    return record;
}

int64_t DateKey(std::string_view record) { return static_cast<int32_t>(GetMessageDate(record)); }

}  // namespace

std::string GetMessageName(std::string_view record) { return std::string(record.substr(0, record.find('!'))); }

double GetMessageDate(std::string_view record) {
    const std::string_view date = AfterField(record, 1);
    return SaveLoad::ParseServerTime(date.substr(0, date.find('!'))).value_or(0);
}

std::string GetMessageBody(std::string_view record, int limit) {
    const std::string_view text = AfterField(record, 2);
    if (limit == NONE || Rules::Utf16Length(text) <= limit) return std::string(text);
    return std::string(Rules::Utf16Left(text, limit)) + "..";
}

// Goes through all the slots without stopping, so the last one whose name matches decides. It also
// sets senderClass, which keeps its earlier value when no slot matches.
int GetMessageTitle(std::string_view record) {
    int title = NONE;
    const std::string sender = GetMessageName(record);
    for (int i = 0; i < MAXFRIENDS; ++i) {
        if (mySlotTypes[i] == SLOT_EMPTY || GetFriendName(mySlots[i]) != sender) continue;
        title = GetFriendTitle(mySlots[i]);
        senderClass = mySlotTypes[i];
    }
    return title;
}

void OrderMessages() {
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 0; i + 1 < numMessages; ++i) {
            // Equal dates count as in order: swapping them would set the flag on every pass and
            // the loop would not end. An unreadable date is 0 and sinks below later ones.
            if (DateKey(myMessages[i]) >= DateKey(myMessages[i + 1])) continue;
            std::swap(myMessages[i], myMessages[i + 1]);
            // The read flag must move with its message, or it would mark another one.
            std::swap(readMessages[i], readMessages[i + 1]);
            swapped = true;
        }
    }
}

void SendMessage(std::string name, const std::string& text) {
    // The length in UTF-16 units shows where the name ends, since no mark follows it: "Ann" goes
    // as "3%Ann" with the compressed text right behind.
    const std::string body = fmt::format("{}%{}{}", Rules::Utf16Length(name), name, Encode::Compress(text));
    WWWPHP::HoldBusy(7.0f);
    Post("message.php", body, onMessage);
}

void onMessage(const WWWPHP::Response& response) {
    WWWPHP::clientTimeOut = NONE;
    if (response.status == WWWPHP::State::PHPError) CheckRefusal(response.data);
    if (response.status != WWWPHP::State::PHPSuccess) return;
    if (loadedOtherPlayer) {
        windowState = lastWindow;
    } else {
        loading = false;
        windowState = FRIENDS;
        friendsTab = MESSAGES;
        scrollPosition.y = 0;
    }
    SetBroadcast("Message Sent!");
}

void MessageDelete() { Post("messagedelete.php", Config::proof, onMessageDelete); }

void onMessageDelete(const WWWPHP::Response& response) {
    if (response.status == WWWPHP::State::PHPError) CheckSessionBroken(response.data);
}

std::string RemoveIllegalCharacters(std::string_view text) {
    std::string kept;
    // Works byte by byte, which leaves UTF-8 letters whole because the listed marks and words are
    // all ASCII.
    for (size_t i = 0; i < text.size(); ++i) {
        if (SEPARATORS.find(text[i]) != std::string_view::npos) continue;
        const bool banned =
            std::ranges::any_of(ILLEGALWORDS, [&](std::string_view word) { return text.substr(i).starts_with(word); });
        if (banned) {
            Log("match exists");
            continue;
        }
        kept += text[i];
    }
    return kept;
}

}  // namespace Passive
