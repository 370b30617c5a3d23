// What both the game and the driver do once the machine is ready: load the content and build the first scene.
#pragma once

#include <string>

#include "app/Options.h"

namespace App {

/// False, with the reason, when the game cannot start.
bool StartGame(const GameOptions& options, std::string& error);

}  // namespace App
