/*
 * Asks the server which e-mail address is linked to the account, and links one with a password.
 * Both coroutines wait out their own delay before sending, and the handlers lengthen that delay
 * when the server reports an error, so repeated tries slow down. The outcome lands in linkedEmail,
 * in the window state or in an error banner.
 */
#include "game/server/LinkedEmail.h"

#include "game/core/Banners.h"
#include "game/core/WindowState.h"
#include "game/server/Account.h"
#include "game/server/Config.h"
#include "game/server/RequestCipher.h"
#include "game/server/Session.h"

namespace Passive {
namespace {

// Factor for the next wait after a reported error: 2 seconds would become 2.4, then 2.88. Failures
// with another status leave the delay alone.
constexpr float BACKOFF = 1.2f;

void Post(std::string_view endpoint, std::string_view body, WWWPHP::Handler handler) {
    // Both wait for as long as the connection does: the player may be typing an address on a slow line.
    Launch(WWWPHP::SendRequest(Config::APP_BASE_URL + std::string(endpoint),
                               WWWPHP::DataForm(SaveLoad::RequestEnvelope(body)), std::move(handler), 0));
}

}  // namespace

Routine CheckLinkedEmail() {
    co_yield Seconds(checkEmailDelay);
    Post("checkemail.php", Config::proof, onCheckLinkedEmail);
}

void onCheckLinkedEmail(const WWWPHP::Response& response) {
    WWWPHP::clientTimeOut = NONE;
    if (response.status == WWWPHP::State::PHPError) {
        checkEmailDelay *= BACKOFF;
        CheckSessionBroken(response.data);
        return;
    }
    if (response.status != WWWPHP::State::PHPSuccess) return;
    // A success with an empty body means that no address is linked, so it is handled before
    // decryption.
    if (response.data.empty()) {
        windowState = SECUREACCOUNT;
        linkedEmail.clear();
        return;
    }
    const std::string email = SaveLoad::AESDecryptor(response.data, SaveLoad::AESDYNAMIC);
    // A body that decrypts to nothing is not taken as "no address": the known one and the window
    // stay.
    if (email.empty()) return;
    if (!infoScreen) windowState = SECUREACCOUNT;
    linkedEmail = email;
}

// Both strings are taken by value, since they are read only after the wait.
Routine SecureAccount(std::string email, std::string pass) {
    co_yield Seconds(secureDelay);
    Post("secureaccount.php", SaveLoad::CredentialsBody(pass, email), onSecureAccount);
}

void onSecureAccount(const WWWPHP::Response& response) {
    WWWPHP::clientTimeOut = NONE;
    if (response.status == WWWPHP::State::PHPSuccess) {
        linkedEmail = registerEmail;
        return;
    }
    if (response.status != WWWPHP::State::PHPError) return;
    secureDelay *= BACKOFF;
    if (response.data == "Duplicate") SetError(ERROR_EMAILTAKEN);
    // The server reads addresses more strictly than the form checks them.
    if (response.data == "invalid") SetError(ERROR_EMAILINVALID);
    CheckSessionBroken(response.data);
}

}  // namespace Passive
