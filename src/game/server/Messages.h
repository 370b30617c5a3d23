#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/server/Transport.h"
#include "game/ui/Animations.h"

// Messages between players: a record is "sender!date!text", the text running to its end.
namespace Passive {

inline constexpr int MAXMESSAGES = 10;

inline std::array<std::string, MAXMESSAGES> myMessages;
inline std::array<bool, MAXMESSAGES> readMessages{};
inline int numMessages = 0;
inline bool newMessage = false;
inline bool newRequest = false;

inline std::string recipient;  ///< the writer's
inline std::string message;
inline int senderClass = 0;  ///< the slot type of the sender that GetMessageTitle found

std::string GetMessageName(std::string_view record);
/// Seconds since 1970; 0 for a date that does not read.
double GetMessageDate(std::string_view record);
/// The text, cut to `limit` characters and ".." when longer; whole for NONE.
std::string GetMessageBody(std::string_view record, int limit);
/// The sender's rank from the friend slots, or NONE.
int GetMessageTitle(std::string_view record);

/// Newest first; messages of the same second keep their order.
void OrderMessages();

void SendMessage(std::string name, const std::string& text);
void onMessage(const WWWPHP::Response& response);
/// Tells the server that its messages have arrived.
void MessageDelete();
void onMessageDelete(const WWWPHP::Response& response);

/// What a name or motto field keeps of the typed text.
std::string RemoveIllegalCharacters(std::string_view text);

}  // namespace Passive
