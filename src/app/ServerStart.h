// The server's settings from the game's: for its own program, and for the server inside the game when no server is set.
#pragma once

#include <filesystem>
#include <string>

#include "app/Settings.h"
#include "backend/Server.h"

/// The server's settings from the game's, with the prices from the price file. False, with one line in `error`, when
/// a setting the server needs is missing or the price file cannot be read.
bool ServerSettingsFrom(const Settings& settings, const std::filesystem::path& storeFolder,
                        Backend::ServerSettings& server, std::string& error);
