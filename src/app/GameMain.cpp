// lastroost: the game, in a window on the desktop.
#include <chrono>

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

namespace {

constexpr std::string_view PROGRAM = "lastroost";

double SystemClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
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
    const std::unique_ptr<DataFolder> folder =
        DataFolder::Open(options.dataFolder.empty() ? Paths::DefaultDataFolder() : options.dataFolder, error);
    if (!folder) return Refuse(PROGRAM, error);

    GraphicsOptions screen;
    screen.window.width = options.width;
    screen.window.height = options.height;
    const std::unique_ptr<Graphics> graphics = Graphics::Open(screen, &error);
    if (!graphics) return Refuse(PROGRAM, error);

    const std::unique_ptr<Machine> machine = Machine::OnDesktop(folder->Path());
    machine->Install(&SystemClock);
    Devices::fonts = &graphics->Fonts();

    if (!App::StartGame(options, error)) return Refuse(PROGRAM, error);
    if (const Style* icon = Skin::Find("AppIcon"); icon != nullptr && icon->picture) graphics->ShowIcon(icon->picture);
    MainLoop::Run(*graphics, *machine);

    Scene::Clear();
    Devices::fonts = nullptr;
    return 0;
}
