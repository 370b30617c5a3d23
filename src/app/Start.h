// What both the game and the driver do once the machine is ready: reach the server, load the content and build the
// first scene.
#pragma once

#include <string>

#include "app/Options.h"
#include "backend/Server.h"

namespace App {

/// False, with the reason, when the game cannot start. With no server set, starts the game's own on loopback.
bool StartGame(const GameOptions& options, std::string& error);

/// The settings of the server that StartGame started inside the game; null when the game joins another.
const Backend::ServerSettings* OwnServerSettings();

}  // namespace App
