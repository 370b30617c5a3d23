#pragma once

#include <string>

#include "engine/Routine.h"
#include "game/server/Transport.h"

// Securing the account with an address and a password, with which it can be logged in to elsewhere.
namespace Passive {

inline std::string linkedEmail;  ///< the address that secures the account; empty for none
inline std::string registerEmail;
inline std::string registerPass;
inline float checkEmailDelay = 0.5f;
inline float secureDelay = 2.0f;

/// Asks the server, after a short delay, whether an address is linked. Without one, the securing window opens.
Routine CheckLinkedEmail();
void onCheckLinkedEmail(const WWWPHP::Response& response);

/// Links an address and a password to the account, after a delay that grows with every refusal.
Routine SecureAccount(std::string email, std::string pass);
void onSecureAccount(const WWWPHP::Response& response);

}  // namespace Passive
