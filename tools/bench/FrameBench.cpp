// What a player's machine draws: whole frames of the game at 1024 x 600, on the software renderer that a hidden window
// uses, each the game's step, the drawing and the picture read back as the window would be shown it. Beside them,
// the step alone. The frames share one game, so run them on their own:
//     lastroost-bench --benchmark_filter='Frame|Step' --benchmark_repetitions=5
// The late base is drawn on a screen of 1920 x 1080 as well, multisampled and, as a machine that cannot keep up draws
// it once it has given multisampling up, not:
//     lastroost-bench --benchmark_filter='Frame/late' --benchmark_repetitions=5
// The counters say how many zombies were on the map and in view, and which window was open (-1: none, the HUD).
// "work" is the processor time that all of the process's threads spent on a frame, the rasteriser's included: on a
// busy machine the time on the clock grows with the load, but the work stays what it was.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "app/Start.h"
#include "content/Scenes.h"
#include "drive/Driver.h"
#include "drive/ReferenceAccount.h"
#include "engine/Camera.h"
#include "engine/Devices.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/core/Camera.h"
#include "game/core/WindowState.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "platform/CurlHttp.h"
#include "platform/FilePreferences.h"
#include "platform/Graphics.h"
#include "platform/Machine.h"

namespace {

constexpr int WIDTH = 1024, HEIGHT = 600;
/// Zombies stand in a ring just outside the spikes, as a horde that has reached the base does.
constexpr float RING = 54;
constexpr int CLUSTERS = 20;

/// The window, the machine and the driver, made once: a second GL context would cost every frame after it.
struct Screen {
    std::filesystem::path folder;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<Machine> machine;
    std::unique_ptr<Driver> driver;

    Screen() {
        folder = std::filesystem::temp_directory_path() / ("roost-frame-bench-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GraphicsOptions options;
        options.mode = GraphicsOptions::Mode::Hidden;
        options.window.width = WIDTH;
        options.window.height = HEIGHT;
        std::string error;
        graphics = Graphics::Open(options, &error);
        if (!graphics) throw std::runtime_error(error);
        machine = Machine::Headless(std::make_unique<CurlHttp>(), std::make_unique<MemoryPreferences>());
        driver = std::make_unique<Driver>(*graphics, *machine, std::cout);
        driver->SetWallClock(1.8e9);
        machine->Install([this] { return driver->WallClock(); });
        Devices::fonts = &graphics->Fonts();
    }
};

Screen& TheScreen() {
    // Never freed: the game's own server and the GL context go with the process.
    static Screen* screen = new Screen;
    return *screen;
}

enum class Stage { None, BareGround, LateBase };
Stage stage = Stage::None;

void BuildBareGround() {
    Screen& screen = TheScreen();
    Scene::Clear();
    GameOptions options;
    options.dataFolder = screen.folder;
    std::string error;
    // The content is loaded as the game loads it, but only the ground is put down.
    if (!App::StartGame(options, error)) throw std::runtime_error(error);
    Scene::Clear();
    Content::BuildBareGround();
    stage = Stage::BareGround;
}

void BuildLateBase() {
    Screen& screen = TheScreen();
    Scene::Clear();
    GameOptions options;
    options.dataFolder = screen.folder;
    std::string error;
    if (stage == Stage::None && !App::StartGame(options, error)) throw std::runtime_error(error);
    if (stage == Stage::BareGround) Content::BuildHomeScene();
    const Backend::ServerSettings* server = App::OwnServerSettings();
    if (server == nullptr || !DriveAccount::StartOnReferenceBase(*screen.driver, *server, "late", {}, error)) {
        throw std::runtime_error("the late base does not load: " + error);
    }
    stage = Stage::LateBase;
}

/// Tops the zombies up to `count`, spread evenly around the ring in clusters.
void KeepZombies(int count) {
    for (int cluster = 0; Zombie::numZombies < count; cluster = (cluster + 1) % CLUSTERS) {
        const float angle = 6.2831853f * static_cast<float>(cluster) / CLUSTERS;
        const Vec3 at{RING * std::sin(angle), 0, RING * std::cos(angle)};
        ZombieSpawner::SpawnZombiesAtLoc(std::min(count - Zombie::numZombies, 5), at);
    }
}

/// How many zombies the main camera has in view: the ones the renderer cannot cull.
int ZombiesInView() {
    if (!Passive::mainCam) return 0;
    const Mat4 toClip = Passive::mainCam->ProjectionMatrix() * Passive::mainCam->ViewMatrix();
    int seen = 0;
    for (const Zombie* zombie : Zombie::Live()) {
        const glm::vec4 clip = toClip * glm::vec4(zombie->myPosition, 1);
        if (clip.w > 0 && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w) ++seen;
    }
    return seen;
}

/// One frame as the window shows it: the step, the drawing, and the pixels read back.
void WholeFrame() {
    Screen& screen = TheScreen();
    screen.driver->Step();
    screen.graphics->Render();
    benchmark::DoNotOptimize(screen.graphics->Capture());
    screen.graphics->Swap();
}

/// The window's size and whether the scene is multisampled, as a player's machine would have them.
struct Display {
    int width = WIDTH, height = HEIGHT;
    bool multisampling = true;
};

void Ready(benchmark::State& state, Stage wanted, int zombies, Display display) {
    if (wanted == Stage::BareGround && stage == Stage::LateBase) {
        state.SkipWithError("the bare ground must be measured before the base is built");
        return;
    }
    if (stage != wanted) wanted == Stage::BareGround ? BuildBareGround() : BuildLateBase();
    TheScreen().driver->Resize(display.width, display.height);
    Scene::multisampling = display.multisampling;
    if (wanted == Stage::LateBase) {
        // Whatever came before, the zombies are these.
        Passive::ClearZombies();
        KeepZombies(zombies);
    }
    // The first frames upload meshes and fill the atlases.
    for (int frame = 0; frame < 10; ++frame) WholeFrame();
}

/// The processor time of every thread of the process so far, in milliseconds.
double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Report(benchmark::State& state, double work) {
    state.counters["work"] = work / static_cast<double>(state.iterations());
    state.counters["zombies"] = Zombie::numZombies;
    state.counters["in view"] = ZombiesInView();
    state.counters["window"] = Passive::windowState;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

/// Runs `frame` over and over on the stage with that many zombies. Those the turrets killed come back between frames,
/// off the clock, so that every frame has the same crowd.
void Measure(benchmark::State& state, Stage wanted, int zombies, void (*frame)(), Display display = {}) {
    Ready(state, wanted, zombies, display);
    double work = 0;
    for (auto _ : state) {
        if (Zombie::numZombies < zombies) {
            state.PauseTiming();
            KeepZombies(zombies);
            state.ResumeTiming();
        }
        const double start = ProcessMilliseconds();
        frame();
        work += ProcessMilliseconds() - start;
    }
    Report(state, work);
}

void StepOnly() { TheScreen().driver->Step(); }

void FrameEmpty(benchmark::State& state) { Measure(state, Stage::BareGround, 0, WholeFrame); }
void FrameOnLateBase(benchmark::State& state, int zombies) { Measure(state, Stage::LateBase, zombies, WholeFrame); }
void StepOnLateBase(benchmark::State& state, int zombies) { Measure(state, Stage::LateBase, zombies, StepOnly); }
/// A large screen, with the scene multisampled (argument 1) or not (0), as a slow machine gives it up.
void LargeFrameOnLateBase(benchmark::State& state, int zombies) {
    Measure(state, Stage::LateBase, zombies, WholeFrame, {1920, 1080, state.range(0) != 0});
    state.counters["width"] = TheScreen().graphics->Width();
}

benchmark::internal::Benchmark* Measured(benchmark::internal::Benchmark* bench) {
    return bench->UseRealTime()->Unit(benchmark::kMillisecond);
}

// In this order: the bare ground is measured before the base is put down on it, and the horde, which can break
// through, comes last. A frame runs for three seconds of the machine's time; the step alone for as many game seconds
// as the frames see, ten, so that its crowd stays at the wall rather than breaking in over minutes.
const bool registered = [] {
    Measured(benchmark::RegisterBenchmark("Frame/empty", FrameEmpty))->MinTime(3);
    Measured(benchmark::RegisterBenchmark("Frame/late", FrameOnLateBase, 300))->MinTime(3);
    Measured(benchmark::RegisterBenchmark("Frame/late/1920x1080", LargeFrameOnLateBase, 300))
        ->ArgName("multisampling")
        ->Arg(1)
        ->Arg(0)
        ->MinTime(3);
    Measured(benchmark::RegisterBenchmark("Step/late", StepOnLateBase, 300))->Iterations(10 * Time::FRAME_RATE);
    Measured(benchmark::RegisterBenchmark("Frame/horde", FrameOnLateBase, Zombie::MAXZOMBIES))->MinTime(3);
    return true;
}();

}  // namespace
