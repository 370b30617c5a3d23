// The inbox of the social window, newest first, and the reader that shows one message whole.
#include <fmt/format.h>

#include <ctime>
#include <string>

#include "engine/Math.h"
#include "engine/Time.h"
#include "game/core/WindowState.h"
#include "game/screens/social/SocialRows.h"
#include "game/screens/social/SocialWindows.h"
#include "game/server/SyncReply.h"
#include "game/ui/Kit.h"

namespace Passive {
namespace {

// Rows are placed at this height times their index and their touch areas are equally tall, so they
// meet without overlap.
constexpr float MESSAGEROW = 32;

}  // namespace

/// "MM/dd/hh:mm" on a twelve-hour clock, in UTC; nothing for a date that did not read.
std::string MessageDateText(double seconds) {
    // Written as a negation so that NaN fails it too. Both bounds are tested before the cast,
    // because converting a double that the integer type cannot hold is undefined.
    if (!(seconds > 0) || seconds > 253402300799.0) return "";
    const auto whole = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&whole, &parts);
    // Hours 0 and 12 both read 12, and 15 reads 3. Nothing in the text tells morning from
    // afternoon.
    const int hour = parts.tm_hour % 12 == 0 ? 12 : parts.tm_hour % 12;
    return fmt::format("{:02}/{:02}/{:02}:{:02}", parts.tm_mon + 1, parts.tm_mday, hour, parts.tm_min);
}

/// Forgets the open message on the device. One that a sync has meanwhile replaced is no longer held: the reader
/// just closes.
void DeleteOpenMessage() {
    const int count = std::min(numMessages, MAXMESSAGES);
    for (int j = 0; j < count; ++j) {
        // The message is found by its whole text, not by an index, since the list may have been
        // reordered while the reader was open.
        if (myMessages[static_cast<size_t>(j)] != selectedMessage) continue;
        const auto last = static_cast<size_t>(count - 1);
        // The last entry fills the gap and its read flag moves with it. Deleting index 1 of 5
        // copies entry 4 into place 1, empties entry 4 and leaves a count of 4. OrderMessages then
        // restores the order that the move broke, before the list is saved.
        myMessages[static_cast<size_t>(j)] = myMessages[last];
        readMessages[static_cast<size_t>(j)] = readMessages[last];
        myMessages[last].clear();
        numMessages = count - 1;
        OrderMessages();
        SaveLoad::SaveMessages();
        break;
    }
    selectedMessage.clear();
}

namespace {

std::string_view SenderPlate() {
    switch (senderClass) {
        case SLOT_OUTGOING: return "OpponentColourYellow";
        case SLOT_DECLINED: return "OpponentColourRed";
        default: return "OpponentColourGreen";
    }
}

void DrawReader() {
    const std::string& record = selectedMessage;
    DrawWindow({190, 110, 638, 400}, {.border = SILVERBORDERS, .alpha = 0.9f});
    const std::string sender = GetMessageName(record);
    Label({210, 119, 498, 40}, "From: " + sender, "Font28White");
    const int title = GetMessageTitle(record);
    // A message without a rank gets the bare question mark. RankPlate would draw the sender's
    // coloured plate under it.
    if (title == NONE)
        Picture({210, 190, 57, 72}, "QuestionMark");
    else
        RankPlate({210, 190, 57, 72}, SenderPlate(), title);
    Label({540, 120, 498, 40}, MessageDateText(GetMessageDate(record)), "Font20Grey");
    Label({280, 190, 500, 400}, GetMessageBody(record, NONE), "Font20WhiteFixed500");
    if (DecoratedButton({665, 120, 32, 32}, "RedCross")) return DeleteOpenMessage();
    if (DecoratedButton({715, 120, 32, 32}, "Reply")) {
        // `record` refers to selectedMessage and is empty after this line, so the reply uses
        // `sender`, which was copied out beforehand.
        selectedMessage.clear();
        return WriteTo(sender, FRIENDS);
    }
    if (DecoratedButton({778, 120, 32, 32}, "CloseLight")) selectedMessage.clear();
}

void DrawMessageRow(int j) {
    const auto index = static_cast<size_t>(j);
    const float y = MESSAGEROW * static_cast<float>(j);
    const std::string& record = myMessages[index];
    {
        // The whole row is faint, its texts too; an unread one glows under them.
        const ScopedTint faint(0.2f);
        Picture({2, y, 498, MESSAGEROW}, "Unselected");
        if (!readMessages[index]) {
            const ScopedTint glow(0.1f * PingPong(Time::Now(), 1) + 0.1f);
            Picture({2, y, 498, MESSAGEROW}, "ResearchAnim");
        }
        Label({10, y, 498, 40}, GetMessageName(record), "Font20White");
        Label({170, y, 498, 40}, GetMessageBody(record, 16), "Font20White");
        Label({370, y, 498, 40}, MessageDateText(GetMessageDate(record)), "Font20Grey");
        Picture({2, y, 498, MESSAGEROW}, "WindowColourBlack");
    }
    if (!HitButton({0, y, 500, MESSAGEROW})) return;
    // Only the first opening changes the flag, so opening a read message again writes nothing to
    // storage.
    if (!readMessages[index]) {
        readMessages[index] = true;
        SaveLoad::SaveMessages();
    }
    // This is a copy, so the reader keeps its text when the inbox entries move.
    selectedMessage = record;
}

}  // namespace

void DrawInboxTab() {
    if (numMessages <= 0) {
        Label({250, 260, 500, 70}, "No messages!", "Font20WhiteC");
        return;
    }
    // The reader takes the place of the list until selectedMessage is empty again. The empty-inbox
    // check comes first, so with no messages left an open one is not drawn.
    if (!selectedMessage.empty()) return DrawReader();
    const ScrollList list(friendScrollWindow, {100, 41.0f * MAXFRIENDS});
    currentWindow = list.ScreenRect();
    for (int j = 0; j < std::min(numMessages, MAXMESSAGES); ++j) DrawMessageRow(j);
}

}  // namespace Passive
