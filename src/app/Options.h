// What the game is told on its command line. The driver takes the same options and a few of its own.
#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/Settings.h"

struct GameOptions {
    std::filesystem::path dataFolder;  ///< Empty for the default.
    std::filesystem::path config;      ///< Settings over the game's own; empty for none.
    std::string server;                ///< Overrides the settings' server address.
    int width = 1024;                  ///< Of the window, in points.
    int height = 600;
    std::string scene;  ///< "trailer", or empty for the game itself.
};

/// "1280x720" into its two numbers; false for anything that is not a sensible window.
bool ParseSize(std::string_view text, int& width, int& height);

/// Adds the game's own options to a command line.
void AddGameOptions(CLI::App& command, GameOptions& options);

/// Parses the command line. Answers the status to end with: 0 after --help, 2 after one line about what was wrong;
/// or nothing, to go on.
std::optional<int> ParseCommandLine(CLI::App& command, int argc, char** argv);

/// The game's settings after data/settings.toml, --config and --server, or false with one line in `error`.
bool LoadSettings(const GameOptions& options, Settings& settings, std::string& error);

/// Says what stopped the program, on one line of standard error, and gives the status to end with.
int Refuse(std::string_view program, std::string_view why, int status = 1);
