// lastroost-drive [SCRIPT]: plays the real game headless, from a script or standard input. See Script.cpp for the
// lines it takes.
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "app/Start.h"
#include "drive/Damage.h"
#include "drive/Driver.h"
#include "drive/FaultyHttp.h"
#include "drive/ReferenceAccount.h"
#include "engine/Devices.h"
#include "engine/Scene.h"
#include "platform/CurlHttp.h"
#include "platform/FilePreferences.h"
#include "platform/Graphics.h"
#include "platform/Machine.h"
#include "platform/MainLoop.h"

namespace {

constexpr std::string_view PROGRAM = "lastroost-drive";

/// A data folder of the run's own, gone when the run ends.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        // mkdtemp writes the folder's real name over the X's, so it needs a buffer of its own that
        // can be changed. When it fails, `path_` stays empty and there is nothing to remove.
        std::string name = (std::filesystem::temp_directory_path() / "lastroost-drive-XXXXXX").string();
        if (mkdtemp(name.data()) != nullptr) path_ = name;
    }
    ~TemporaryFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, perhaps while the other still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// An empty name means standard input, which is read to its end before anything is played: lines
// cannot be fed in while the game runs.
bool ReadScript(const std::string& file, std::string& script) {
    std::ostringstream text;
    if (file.empty()) {
        text << std::cin.rdbuf();
    } else {
        std::ifstream in(file);
        if (!in) return false;
        text << in.rdbuf();
    }
    script = text.str();
    return true;
}

double SystemClock() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// What the driver takes on its command line besides the game's own options.
struct DriveOptions {
    GameOptions game;
    std::string scriptFile;
    double clockOffset = 0;
    std::string base;
    DriveAccount::BaseChanges changes;
    // 0 kills nothing; the option itself takes positive frames alone.
    int64_t killFrame = 0;
    DriveDamage::Damage damage;
};

// CLI11 writes into `options` through references while it parses, so `options` must outlive the
// parsing of `command`.
void AddDriveOptions(CLI::App& command, DriveOptions& options) {
    AddGameOptions(command, options.game);
    command.add_option("SCRIPT", options.scriptFile, "The lines to play; standard input when there is none")
        ->check(CLI::ExistingFile);
    command.add_option("--clock-offset", options.clockOffset, "Seconds to move the wall clock on from now")
        ->type_name("SECONDS");
    command.add_option("--base", options.base, "Starts on a reference base")
        ->check(CLI::IsMember({"early", "mid", "late", "tutored"}));
    // This and the other changes to the reference base are handed on together with --base; without
    // it main does not look at them.
    command.add_flag("--no-turrets", options.changes.noTurrets,
                     "Builds the reference base with no turret but the first gun");
    command.add_option("--kill-at-frame", options.killFrame, "Kills the program with SIGKILL within that frame")
        ->type_name("FRAME")
        ->check(CLI::PositiveNumber);
    command.add_flag("--before-practice", options.changes.beforePractice,
                     "Builds the reference base with none of the battle hall's practice bases beaten yet");
    command.add_flag("--no-lab-or-hall", options.changes.noLabOrHall,
                     "Builds the reference base without its research lab and battle hall, which the shop then sells");
    command
        .add_option(
            "--battles-refill-in", options.changes.battlesRefillIn,
            "Builds the reference base with the day's refill of its battles due so many seconds after the start")
        ->type_name("SECONDS")
        ->check(CLI::PositiveNumber);
    // An optional, so that a cut to 0 characters differs from no cut at all.
    command
        .add_option("--cut-save", options.damage.cutSave,
                    "Before the game starts, cuts the device's account's save in the store to so many characters")
        ->type_name("CHARACTERS");
    command
        .add_option("--replace-save-field", options.damage.replaceSaveField,
                    "Before the game starts, replaces field N of the device's account's save in the store")
        ->type_name("N:TEXT");
    command
        .add_option("--append-to-preferences", options.damage.preferenceLine,
                    "Before the game starts, appends the line to the device's preference file")
        ->type_name("LINE");
}

/// Pictures need a renderer, though never a display; without them nothing is drawn at all.
std::unique_ptr<Graphics> OpenGraphics(const GameOptions& options, const std::vector<DriveLine>& lines,
                                       std::string& error) {
    // Set before the graphics open, and over whatever the environment holds, so that a run on a
    // desktop opens no window there.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GraphicsOptions screen;
    screen.window.width = options.width;
    screen.window.height = options.height;
    // The whole script is already parsed, so one picture anywhere in it is enough to choose the
    // renderer for the entire run.
    const bool takesPictures = std::any_of(lines.begin(), lines.end(),
                                           [](const DriveLine& line) { return line.kind == DriveLine::Kind::Shot; });
    screen.mode = takesPictures ? GraphicsOptions::Mode::Hidden : GraphicsOptions::Mode::Headless;
    return Graphics::Open(screen, &error);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App command("Plays Last Roost headless, as fast as it can, from a script or standard input.",
                     std::string(PROGRAM));
    DriveOptions drive;
    AddDriveOptions(command, drive);
    if (const std::optional<int> status = ParseCommandLine(command, argc, argv)) return *status;
    GameOptions& options = drive.game;

    std::string script, error;
    std::vector<DriveLine> lines;
    // The script is read and parsed before any folder or graphics is opened, so a line that does
    // not parse ends the run with nothing touched.
    if (!ReadScript(drive.scriptFile, script)) return Refuse(PROGRAM, fmt::format("cannot read {}", drive.scriptFile));
    if (!ParseScript(script, lines, error, std::filesystem::path(drive.scriptFile).parent_path())) {
        return Refuse(PROGRAM, error);
    }
    Settings settings;
    if (!LoadSettings(options, settings, error)) return Refuse(PROGRAM, error, 2);

    // Declared ahead of the data folder, the graphics and the machine, and so destroyed after
    // them: the files go once their users are gone.
    TemporaryFolder scratch;
    const std::unique_ptr<DataFolder> folder =
        DataFolder::Open(options.dataFolder.empty() ? scratch.Path() : options.dataFolder, error);
    if (!folder) return Refuse(PROGRAM, error);
    // The embedded server keeps its store in the same folder, so that no run touches the player's own saves.
    options.dataFolder = folder->Path();
    // This has to come after the folder is opened and before FilePreferences and the game's server
    // start on it, or they would work on the undamaged files.
    if (!DriveDamage::Apply(drive.damage, folder->Path(), error)) return Refuse(PROGRAM, error);

    const std::unique_ptr<Graphics> graphics = OpenGraphics(options, lines, error);
    if (!graphics) return Refuse(PROGRAM, error);

    // The monkey turns the network's faults on; everything else meets a sound one.
    auto network = std::make_unique<FaultyHttp>(std::make_unique<CurlHttp>());
    // Moving the unique_ptr into the machine hands over the pointer and leaves the object where it
    // is, so this reference still holds afterwards.
    FaultyHttp& faults = *network;
    const std::unique_ptr<Machine> machine =
        Machine::Headless(std::move(network), std::make_unique<FilePreferences>(folder->Path() / "preferences"));
    Driver driver(*graphics, *machine, std::cout);
    driver.SetNetwork(&faults);
    // A run on a data folder that an earlier one used goes on from that one's clock, as the server saw it.
    driver.SetWallClock(Driver::ClockAfter(folder->Path(), SystemClock()) + drive.clockOffset);
    // The notes let a later run on the same folder go on from this one's clock and check what the
    // server had acknowledged. A temporary folder takes them with it.
    driver.KeepNotesIn(folder->Path());
    driver.KeepIn(folder->Path() / "drive-kept");
    driver.KillAtFrame(drive.killFrame);
    // The game reads the driver's count of time, not the system's. It moves by one frame's length
    // per step and jumps when the player is away, so a day can pass in a moment.
    machine->Install([&driver] { return driver.WallClock(); });
    // Borrowed from `graphics`, and set before the game starts.
    Devices::fonts = &graphics->Fonts();

    if (!App::StartGame(options, error)) return Refuse(PROGRAM, error);

    if (!drive.base.empty()) {
        // Asked for after StartGame, once the game has its own server or none. A reference base
        // goes into that server's store, so a server elsewhere will not do.
        const Backend::ServerSettings* server = App::OwnServerSettings();
        if (server == nullptr) return Refuse(PROGRAM, "--base needs the game's own server, not --server");
        if (!DriveAccount::StartOnReferenceBase(driver, *server, drive.base, drive.changes, error)) {
            return Refuse(PROGRAM, error);
        }
    }

    int status = 0;
    const DriveLine* failed = nullptr;
    // PlayAll points `failed` at a line before playing it, so it can be dereferenced whenever
    // PlayAll answers false.
    if (!driver.PlayAll(lines, failed, error)) {
        status = Refuse(PROGRAM, fmt::format("{}: {}: {}", WhereIs(*failed), failed->source, error));
    }
    // A failed script leaves the same way as a finished one: requests under way get their grace
    // and the clock is noted, so the folder can be used for another run.
    std::cout.flush();
    Frame::Quit();
    MainLoop::FinishRequests(*machine, MainLoop::QUIT_GRACE_SECONDS);
    driver.WriteClock();
    Scene::Clear();
    // The fonts belong to `graphics`, which is destroyed on return, so the pointer must not
    // outlast it.
    Devices::fonts = nullptr;
    return status;
}
