// lastroost: the game, in a window on the desktop.
#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <filesystem>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "app/Start.h"
#include "engine/Devices.h"
#include "engine/Scene.h"
#include "engine/Skin.h"
#include "platform/Graphics.h"
#include "platform/Machine.h"
#include "platform/MainLoop.h"
#include "platform/SdlDesktop.h"

namespace {

constexpr std::string_view PROGRAM = "lastroost";

double SystemClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// A game started from the desktop has no terminal to read: why it cannot start is said in a window as well, with
/// the folder where it keeps the player's saves when that is where it failed.
int CannotStart(const std::string& why, const std::filesystem::path& folder = {}) {
    const int status = Refuse(PROGRAM, why);
    std::string text = fmt::format("The game could not start: {}.", why);
    if (!folder.empty()) {
        text += fmt::format("\n\nIt keeps your saves in {}, and needs to write there, with room to spare on its disk.",
                            folder.string());
    }
    ShowErrorBox("Last Roost cannot start", text);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Last Roost: keep the zombies from the chicken.", std::string(PROGRAM));
    GameOptions options;
    AddGameOptions(command, options);
    if (const std::optional<int> status = ParseCommandLine(command, argc, argv)) return *status;

    std::string error;
    Settings settings;
    if (!LoadSettings(options, settings, error)) return Refuse(PROGRAM, error, 2);
    const std::filesystem::path data = options.dataFolder.empty() ? Paths::DefaultDataFolder() : options.dataFolder;
    const std::unique_ptr<DataFolder> folder = DataFolder::Open(data, error);
    if (!folder) return CannotStart(error, data);

    GraphicsOptions screen;
    screen.window.width = options.width;
    screen.window.height = options.height;
    const std::unique_ptr<Graphics> graphics = Graphics::Open(screen, &error);
    if (!graphics) return CannotStart(error);

    std::unique_ptr<Machine> machine;
    bool started = false;
    try {
        machine = Machine::OnDesktop(folder->Path());
        machine->Install(&SystemClock);
        Devices::fonts = &graphics->Fonts();
        started = App::StartGame(options, error);
    } catch (const std::exception& fault) {
        // A disk that fails under the store or the preferences may throw on its way.
        error = fault.what();
    }
    if (!started) {
        Devices::fonts = nullptr;
        return CannotStart(error, data);
    }
    if (const Style* icon = Skin::Find("AppIcon"); icon != nullptr && icon->picture) graphics->ShowIcon(icon->picture);
    MainLoop::Run(*graphics, *machine);

    Scene::Clear();
    Devices::fonts = nullptr;
    return 0;
}
