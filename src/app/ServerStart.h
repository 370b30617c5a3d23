// Starting the game's server from the game's settings: as its own program, or inside the game when no server is set.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/Settings.h"
#include "backend/Server.h"

/// The server's settings from the game's, with the prices from the price file. False, with one line in `error`, when
/// a setting the server needs is missing or the price file cannot be read.
bool ServerSettingsFrom(const Settings& settings, const std::filesystem::path& storeFolder,
                        Backend::ServerSettings& server, std::string& error);

/// Starts a server of the game's own on a free loopback port, its store in `storeFolder`. Null, with the reason in
/// `error`, on failure; the server stops when the pointer goes.
std::unique_ptr<Backend::Server> StartEmbeddedServer(const Settings& settings, const std::filesystem::path& storeFolder,
                                                     std::string& error);
