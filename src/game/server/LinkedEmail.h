#pragma once

#include <string>

#include "engine/Routine.h"

namespace Passive {

inline std::string linkedEmail;  ///< the address that secures the account; empty for none

/// Asks the server, after a short delay, whether an address is linked. Without one, the securing window opens.
Routine CheckLinkedEmail();

}  // namespace Passive
