/*
 * Turns a command line and the settings files into the values a program starts with. Adding the
 * options binds them to the fields of a GameOptions, parsing fills those fields, and LoadSettings
 * then reads the settings in layers, where a later layer wins. Failures go back to the caller as
 * an exit status or a line of text; nothing here ends the process.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "app/Paths.h"
#include "platform/SdlDesktop.h"

namespace {

constexpr int SMALLEST = 320;
constexpr int LARGEST = 16384;

// The whole text must be one number: from_chars skips no leading space, and the end check turns
// away "720x2" or "12a". Empty text and numbers too big for an int fail as well.
bool ReadInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    if (!ReadInt(text.substr(0, x), w) || !ReadInt(text.substr(x + 1), h)) return false;
    // The height may go down to half the smallest width: 320x160 passes, 320x159 does not. The
    // results are written after this check, so refused text leaves the caller's size as it was.
    if (w < SMALLEST || h < SMALLEST / 2 || w > LARGEST || h > LARGEST) return false;
    width = w;
    height = h;
    return true;
}

// `options` must outlive the parse, since the command keeps references to its fields.
void AddGameOptions(CLI::App& command, GameOptions& options) {
    command.add_option("--data-dir", options.dataFolder, "Where saves and preferences live")
        ->type_name("DIR")
        ->default_str(Paths::DefaultDataFolder().string());
    command.add_option("--config", options.config, "Settings that override the game's own")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    command.add_option("--server", options.server, "The game server's address; by default the game runs its own")
        ->type_name("URL")
        ->check(CLI::Validator(
            [](const std::string& url) { return IsWebLink(url) ? std::string() : "not an http or https address"; },
            ""));
    // CLI11 runs the check before this callback, so the answer of ParseSize can be dropped here.
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& size) { ParseSize(size, options.width, options.height); },
            "The window's size in points")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](const std::string& size) {
                int width = 0, height = 0;
                return ParseSize(size, width, height)
                           ? std::string()
                           : fmt::format("expected a size such as 1280x720, from {}x{} to {}x{}", SMALLEST,
                                         SMALLEST / 2, LARGEST, LARGEST);
            },
            ""));
    command.add_option("--scene", options.scene, "Plays a scene other than the game")
        ->check(CLI::IsMember({"trailer"}));
}

std::optional<int> ParseCommandLine(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it has to be caught first or --help would end
        // with status 2.
        std::fputs(command.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        std::string why = error.what();
        std::replace(why.begin(), why.end(), '\n', ' ');
        return Refuse(command.get_name(), why + " (see --help)", 2);
    }
    return std::nullopt;
}

bool LoadSettings(const GameOptions& options, Settings& settings, std::string& error) {
    std::error_code missing;
    // With an error code, exists() answers false instead of throwing, so a path that cannot be
    // examined counts as no file.
    if (std::filesystem::exists(Paths::SettingsFile(), missing) &&
        !ReadSettings(Paths::SettingsFile(), settings, error)) {
        return false;
    }
    if (!options.config.empty() && !ReadSettings(options.config, settings, error)) return false;
    if (!options.server.empty()) settings.server = options.server;
    return true;
}

int Refuse(std::string_view program, std::string_view why, int status) {
    fmt::print(stderr, "{}: {}\n", program, why);
    return status;
}
