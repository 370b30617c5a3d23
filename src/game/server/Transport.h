#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "rules/None.h"

// The one way to the game server: a form posted to an endpoint, and one answer for it, always.
namespace WWWPHP {

enum class State : int { Timeout, Fail, PHPError, PHPSuccess };

struct Response {
    std::string data;  ///< what followed the first colon, or what went wrong
    State status = State::Fail;
};

using Handler = std::function<void(const Response&)>;

/// The form's text field "Data"; the transport adds the file field "binary". Without data the field is left out.
struct Form {
    bool hasData = false;
    std::string data;
};

inline Form DataForm(std::string data) { return {true, std::move(data)}; }

inline constexpr std::string_view TIMEDOUT = "Request timed out";
inline constexpr std::string_view UNEXPECTED = "Unexpected response from php";
inline constexpr std::string_view PLAINHTTP = "Plain http is only for this machine";

/// While a request that spends, syncs or logs in is in flight, until when, in whole seconds of the game's clock;
/// NONE when the client is idle. Buttons that would send another show a spinner instead.
inline int clientTimeOut = NONE;

/// Whether such a request is in flight.
inline bool IsBusy() { return clientTimeOut != NONE; }

/// Sets the busy marker `margin` seconds ahead of now, cut to whole seconds.
void HoldBusy(float margin);

/// The send routine: posts the form and calls the handler exactly once, with the reply or with what went wrong. A
/// timeout of 0 waits for as long as the connection does.
Routine SendRequest(std::string url, Form form, Handler handler, uint32_t timeoutSec);

/// Splits a reply at its first colon. False when the word before it is not exactly "SUCCESS" or "ERROR".
bool ParsePHPResponse(std::string_view reply, std::string& word, std::string& data);

/// Frees the busy marker once its time has passed, even when no reply ever comes. Once a frame.
void BusyUpdate();

/// Whether a request may go to that address: https anywhere, plain http only to this machine unless allowed.
bool AddressAllowed(std::string_view url, bool allowPlainHttp);

}  // namespace WWWPHP
